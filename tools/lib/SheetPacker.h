// Moves sheet tables between their authored form (data/sheets/<RowClass>.json, plain JSON) and
// the packed assets the game reads (<RowClass>.bytes). Packing checks every table first and
// writes nothing unless all pass; the output folder then holds exactly the packed tables.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/BytesController.h"
#include "core/data/RowRegistry.h"
#include "engine/Result.h"
#include "tools/lib/SheetValidator.h"

namespace Quillmoor::Tools {

/// One authored table: its name (the stem of its file) and its text.
struct SheetSource {
    std::string Name;
    std::filesystem::path Path;
    std::string Text;
};

/// What a check of a folder found. The cross-table checks run only over a folder with every
/// table of the game; otherwise MissingTables names the tables it lacks.
struct ValidationReport {
    std::vector<SheetProblem> Problems;
    std::vector<std::string> MissingTables;
};

struct PackReport {
    std::vector<SheetProblem> Problems;
    std::vector<std::string> MissingTables;  // the cross-table checks did not run
    std::vector<std::string> Written;        // tables whose packed file changed
    std::vector<std::string> Unchanged;      // tables whose packed file was already up to date
    std::vector<std::string> Removed;        // packed files without a table any more
};

class SheetPacker {
public:
    explicit SheetPacker(const Tamsel::DataControl::RowRegistry& registry =
                             Tamsel::DataControl::RowRegistry::Default());

    /// Every *.json file of the folder, by name; other files are left alone.
    static Engine::Result<std::vector<SheetSource>> ReadFolder(const std::filesystem::path& folder);

    /// The problems of every table of the folder, then those across its tables.
    Engine::Result<ValidationReport> Validate(const std::filesystem::path& sheets) const;

    /// Checks sources already read: each table, then, when all pass, the tables together.
    ValidationReport Check(const std::vector<SheetSource>& sources) const;

    /// Checks, then packs every table into `out` with `key`. With problems nothing is written
    /// and the report lists them.
    Engine::Result<PackReport> Pack(const std::filesystem::path& sheets,
                                    const std::filesystem::path& out,
                                    const Tamsel::Zqv::BytesController::Key& key) const;

    /// Decodes every packed table of `packed` into indented JSON files in `out`; returns the names.
    static Engine::Result<std::vector<std::string>> Unpack(
        const std::filesystem::path& packed, const std::filesystem::path& out,
        const Tamsel::Zqv::BytesController::Key& key);

    /// The text that is packed for a table: compact, key order and values as authored.
    static std::string PackedText(const std::string& authored);

private:
    const Tamsel::DataControl::RowRegistry& _registry;
};

}  // namespace Quillmoor::Tools
