/*
 * Reads a sheet export into rows of cell text, with the parser chosen by file extension. Both
 * parsers give the same shape, and rows keep the length they have in the export, with no padding.
 * Failures come back as errors, to which ReadSheetFile adds the file name when a parser raised
 * them.
 */
#include "tools/lib/SheetData.h"

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"

namespace Tamsel::Zqv {
namespace {

// Arrays and objects do not get here, as ParseSheetJson refuses them first; what falls through to
// dump is a number.
std::string CellText(const nlohmann::json& cell) {
    if (cell.is_string())
        return cell.get<std::string>();
    if (cell.is_null())
        return "";
    if (cell.is_boolean())
        return cell.get<bool>() ? "True" : "False";
    return cell.dump();
}

}  // namespace

Engine::Result<SheetData> ParseSheetJson(std::string_view text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded())
        return Engine::Error{"the sheet is not valid JSON"};
    // The assignment takes its argument by value, so the inner array is copied before the object
    // around it is replaced.
    if (doc.is_object() && doc.contains("values"))
        doc = doc["values"];
    if (!doc.is_array())
        return Engine::Error{"the sheet is not an array of rows"};
    SheetData sheet;
    for (std::size_t r = 0; r < doc.size(); ++r) {
        const auto& row = doc[r];
        if (!row.is_array()) {
            return Engine::Error{std::string("row ") + std::to_string(r + 1) +
                                 " of the sheet is not an array of cells"};
        }
        std::vector<std::string> cells;
        for (const auto& cell : row) {
            if (cell.is_structured()) {
                return Engine::Error{std::string("row ") + std::to_string(r + 1) +
                                     " holds a cell that is not a plain value"};
            }
            cells.push_back(CellText(cell));
        }
        sheet.push_back(std::move(cells));
    }
    return sheet;
}

Engine::Result<SheetData> ParseSheetCsv(std::string_view text) {
    // A UTF-8 byte order mark would otherwise become part of the first cell.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    SheetData sheet;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    // Set by a comma or a quote, so that an empty last cell still counts: "a," gives two cells,
    // while a blank line gives a row with none.
    bool rowHasContent = false;
    std::size_t i = 0;
    const auto endRow = [&] {
        if (rowHasContent || !cell.empty())
            row.push_back(std::move(cell));
        sheet.push_back(std::move(row));
        row.clear();
        cell.clear();
        rowHasContent = false;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one quote and does not close the cell.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell.push_back('"');
                    i += 2;
                    continue;
                }
                quoted = false;
            } else {
                cell.push_back(c);
            }
            ++i;
            continue;
        }
        if (c == '"') {
            quoted = true;
            rowHasContent = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            rowHasContent = true;
        } else if (c == '\n' || c == '\r') {
            endRow();
            // A carriage return ends a row by itself; the line feed after it is skipped, or it
            // would add an empty row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            cell.push_back(c);
        }
        ++i;
    }
    if (quoted)
        return Engine::Error{"the sheet ends inside a quoted cell"};
    // Closes a last row that has no line break; text that ends in one gets no extra row.
    if (rowHasContent || !cell.empty())
        endRow();
    return sheet;
}

Engine::Result<SheetData> ReadSheetFile(const std::filesystem::path& path) {
    auto text = Engine::AtomicFile::Read(path);
    if (!text)
        return Engine::Error{text.Error()};
    // The comparison is case-sensitive, so ".CSV" is refused.
    const std::string extension = path.extension().string();
    auto sheet =
        extension == ".csv" ? ParseSheetCsv(*text)
        : extension == ".json"
            ? ParseSheetJson(*text)
            : Engine::Result<SheetData>(Engine::Error{"a sheet export is a .json or .csv file"});
    if (!sheet)
        return Engine::Error{path.filename().string() + ": " + sheet.Error()};
    return sheet;
}

}  // namespace Tamsel::Zqv
