// A sheet as the row-class generator reads it: rows of cells, each cell's text. Sheets come from
// a local export of the design spreadsheet, either JSON (an array of rows, or an object with a
// "values" array, as the spreadsheet service returns it) or CSV.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Result.h"

namespace Tamsel::Zqv {

using SheetData = std::vector<std::vector<std::string>>;

/// Reads a sheet export by its extension (.json or .csv).
Engine::Result<SheetData> ReadSheetFile(const std::filesystem::path& path);
/// Cells of a JSON export: strings as they are, numbers in their JSON text, booleans as True or
/// False, null as empty.
Engine::Result<SheetData> ParseSheetJson(std::string_view text);
/// RFC 4180 CSV: quoted cells may hold commas, line breaks and doubled quotes.
Engine::Result<SheetData> ParseSheetCsv(std::string_view text);

}  // namespace Tamsel::Zqv
