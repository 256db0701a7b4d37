// Checks that every tile map the tile table names has its field file: a wave whose TileMap has
// no data/fields/<key>.json gets no floor, and its units cannot walk. The fields folder is the
// sibling of the sheets folder (data/sheets -> data/fields); a sheets folder without one (a
// sample) is not checked.
#pragma once
#include <filesystem>
#include <vector>

#include "tools/lib/SheetValidator.h"

namespace Quillmoor::Tools {

class FieldFileCheck {
public:
    /// A problem per TileData row whose TileMap has no field file; none when the sheets folder
    /// has no TileData.json or no sibling fields folder.
    static std::vector<SheetProblem> Check(const std::filesystem::path& sheets);
};

}  // namespace Quillmoor::Tools
