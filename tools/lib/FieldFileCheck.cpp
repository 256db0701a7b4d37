/*
 * Reports each row of the tile table whose map key has no file in the fields folder. The table is
 * parsed once and walked row by row, and rows without a usable key are passed over. An empty
 * result therefore also covers inputs the check does not apply to.
 */
#include "tools/lib/FieldFileCheck.h"

#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"

namespace Quillmoor::Tools {

std::vector<SheetProblem> FieldFileCheck::Check(const std::filesystem::path& sheets) {
    std::vector<SheetProblem> problems;
    const auto fields = sheets.parent_path() / "fields";
    const auto tiles = sheets / "TileData.json";
    std::error_code error;
    if (!std::filesystem::is_directory(fields, error) ||
        !std::filesystem::is_regular_file(tiles, error))
        return problems;
    auto text = Engine::AtomicFile::Read(tiles);
    if (!text)
        return problems;  // the table's own checks report a file that does not read
    // Parsing without exceptions gives a discarded value on bad JSON, which is not an array and so
    // ends here too.
    const auto rows = nlohmann::json::parse(*text, nullptr, false);
    if (!rows.is_array())
        return problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (!row.is_object())
            continue;
        const auto map = row.find("TileMap");
        if (map == row.end() || !map->is_string() || map->get<std::string>().empty())
            continue;
        const std::string key = map->get<std::string>();
        if (std::filesystem::is_regular_file(fields / (key + ".json"), error))
            continue;
        const auto id = row.find("ID");
        // Rows count from 1, as 0 in a SheetProblem stands for the whole table.
        problems.push_back({"TileData.json", i + 1, id == row.end() ? std::string() : id->dump(),
                            "TileMap", "no field file fields/" + key + ".json"});
    }
    return problems;
}

}  // namespace Quillmoor::Tools
