// Checks the game's content across its tables, after every table has passed its own checks:
// every id a row names exists in the table it names (skills, buffs, projectiles, tiles, wave
// groups, characters, items, levels, grades, texts, tutorial groups), enumerations hold values
// the game acts on, the data manager's stage index finds each stage's first wave, the common
// settings the game reads are there with usable values, and the ids the game's code names have
// the rows it expects. A problem names the table, the row and the column.
//
// The checks need the whole content: a folder without some of the game's tables (a sample, a
// test fixture) is reported as not checked, with the missing tables named.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "tools/lib/SheetPacker.h"
#include "tools/lib/SheetValidator.h"

namespace Quillmoor::Tools {

struct ContentReport {
    std::vector<SheetProblem> Problems;
    /// Tables of the game the folder does not have; the cross-table checks did not run.
    std::vector<std::string> MissingTables;
};

class ContentValidator {
public:
    /// The cross-table problems of a folder's tables, each of which is valid on its own.
    static ContentReport Validate(std::span<const SheetSource> sources);
};

}  // namespace Quillmoor::Tools
