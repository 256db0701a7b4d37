/*
 * Checks the text of one table against the columns its row class declares and collects the
 * problems. ValidateTable looks up the class, parses the text and walks the rows, taking the ID
 * first and then the other members by the shape of their column. The helpers that check a value
 * return an empty string when it is good and a message otherwise; ValidateTable adds the file,
 * row, ID and column. A problem with the table as a whole ends the check at once, while a bad cell
 * does not stop the cells after it.
 */
#include "tools/lib/SheetValidator.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "core/data/ArrayConverters.h"

namespace Quillmoor::Tools {
namespace {

using Tamsel::DataControl::CellElement;
using Tamsel::DataControl::CellShape;
using Tamsel::DataControl::ColumnInfo;
using Tamsel::DataControl::EnumInfo;
using Json = nlohmann::ordered_json;

// Returns a view into the same text, so it lives only as long as that text. Blanks alone give an
// empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Folds only A to Z; other bytes, such as those of accented letters, must match exactly.
bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The article is part of the text because callers append it straight after "found ".
const char* Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a fractional number";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "a value";
    }
}

// The number shown is the member's position in the list, so Red and Blue give "Red 0, Blue 1".
std::string Known(const EnumInfo& info) {
    std::string out;
    for (std::size_t i = 0; i < info.Members.size(); ++i) {
        out +=
            (i ? ", " : "") + std::string(info.Members[i]) + std::string(" ") + std::to_string(i);
    }
    return out.empty() ? "none" : out;
}

// The unsigned case must come first, because is_number_integer is also true for unsigned values.
// Read as a signed 64-bit number, 18446744073709551615 would turn into -1 and seem to fit.
bool FitsInt32(const Json& v) {
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        return n >= std::numeric_limits<std::int32_t>::min() &&
               n <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

// An integer the game can compute with (within MAX_INT_CELL), else why not.
std::string CheckIntRange(std::int64_t value, const std::string& text) {
    // Both ends are allowed. Callers make sure the value fits in 32 bits first, so it arrives here
    // without loss.
    if (value >= -Tamsel::DataControl::MAX_INT_CELL && value <= Tamsel::DataControl::MAX_INT_CELL)
        return "";
    return "the integer " + text + " is outside -" +
           std::to_string(Tamsel::DataControl::MAX_INT_CELL) + " to " +
           std::to_string(Tamsel::DataControl::MAX_INT_CELL) +
           ", beyond what the game computes with";
}

// A column may hold the member's number or its name. A number written as 1.0 is stored as a
// fraction and gets the last message.
std::string CheckEnumValue(const EnumInfo& info, const Json& value) {
    if (value.is_number_integer()) {
        // The fit is tested before the cast, since 4294967297 would narrow to 1 and could match a
        // member.
        if (FitsInt32(value) && info.Contains(static_cast<std::int32_t>(value.get<std::int64_t>())))
            return "";
        return std::string("unknown ") + std::string(info.Name) + " value " + value.dump() +
               " (known: " + Known(info) + ")";
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (info.ValueOf(text))
            return "";
        return std::string("unknown ") + std::string(info.Name) + " value \"" + text +
               "\" (known: " + Known(info) + ")";
    }
    return std::string("expected a ") + std::string(info.Name) + " name or number, found " +
           Describe(value);
}

// A scalar cell of the element type; null is allowed only where the reader takes it.
std::string CheckScalar(const ColumnInfo& column, const Json& value, bool nullAllowed) {
    // A String takes null anywhere. The other element types take it only inside a JSON array,
    // where ValidateTable passes true.
    if (value.is_null()) {
        return nullAllowed || column.Element == CellElement::String
                   ? ""
                   : std::string("expected a value, found null");
    }
    switch (column.Element) {
        case CellElement::Int:
            // The stored type decides, so 5.0 is refused although its value is whole.
            if (!value.is_number_integer())
                return std::string("expected an integer, found ") + Describe(value);
            if (!FitsInt32(value))
                return "the integer " + value.dump() + " does not fit in 32 bits";
            return CheckIntRange(value.get<std::int64_t>(), value.dump());
        case CellElement::Float:
        case CellElement::Double: {
            if (!value.is_number())
                return std::string("expected a number, found ") + Describe(value);
            // Integers count as numbers here as well. Only a Float is held to a range: 1e39 is
            // refused there but passes as a Double.
            const double d = value.get<double>();
            if (column.Element == CellElement::Float &&
                std::fabs(d) > std::numeric_limits<float>::max()) {
                return "the number " + value.dump() + " is out of the range of a float";
            }
            return "";
        }
        case CellElement::Bool:
            return value.is_boolean()
                       ? ""
                       : std::string("expected true or false, found ") + Describe(value);
        case CellElement::String:
            return value.is_string() ? ""
                                     : std::string("expected a text, found ") + Describe(value);
        case CellElement::Enum:
            // A column with enum elements must have its Enum pointer set; it is dereferenced here
            // without a test.
            return CheckEnumValue(*column.Enum, value);
    }
    return "";
}

// Empty text is not a number, which is what makes IsPlainNumber refuse "5." and ".5".
bool AllDigits(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// sign? digits (. digits)?
bool IsPlainNumber(std::string_view s, std::string_view signs) {
    // At most one sign is removed, and only one the caller allows, so "-1.5" passes while "--1"
    // and "1e3" do not. In "1.2.3" the part after the first dot still holds a dot and fails.
    if (!s.empty() && signs.find(s.front()) != std::string_view::npos)
        s.remove_prefix(1);
    const std::size_t dot = s.find('.');
    if (dot == std::string_view::npos)
        return AllDigits(s);
    return AllDigits(s.substr(0, dot)) && AllDigits(s.substr(dot + 1));
}

// Expects an element that is trimmed and not empty, as CheckBraceCell hands it over. It judges the
// text by what the array reader would make of it, not only by whether it looks like a value.
std::string CheckBraceElement(const ColumnInfo& column, std::string_view e) {
    const std::string quoted = std::string("'") + std::string(e) + "'";
    switch (column.Element) {
        case CellElement::Int: {
            // Comes before the digit test, which would refuse "-5" too but without telling that
            // the sign would be lost.
            if (!e.empty() && e.front() == '-' && AllDigits(e.substr(1))) {
                return std::string("negative number ") + std::string(e) +
                       std::string(" in an integer array cell; the reader would read it as ") +
                       std::string(e.substr(1));
            }
            if (!AllDigits(e))
                return quoted + " is not a whole number";
            std::int32_t v = 0;
            // Digits alone do not make a valid integer: 2147483648 passes AllDigits and is caught
            // here as out of range.
            auto [ptr, ec] = std::from_chars(e.data(), e.data() + e.size(), v);
            if (ec != std::errc() || ptr != e.data() + e.size())
                return quoted + " does not fit in 32 bits";
            return CheckIntRange(v, std::string(e));
        }
        case CellElement::Float:
        case CellElement::Double: {
            const bool isFloat = column.Element == CellElement::Float;
            // A Float element may start with a minus only, a Double with either sign, so "+1.5"
            // passes in one and fails in the other.
            if (!IsPlainNumber(e, isFloat ? "-" : "-+")) {
                return quoted +
                       " is not a plain decimal number (digits with an optional sign and fraction)";
            }
            std::string_view digits = e.front() == '+' ? e.substr(1) : e;
            if (isFloat) {
                float f = 0;
                // Only the range is left to test, as IsPlainNumber has already settled the form;
                // hence the end pointer is not looked at.
                auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), f);
                if (ec != std::errc())
                    return quoted + " is out of the range of a float";
            }
            return "";
        }
        case CellElement::Bool:
            // The words match in any case, so "TRUE" passes; of the numbers only 1 and 0 do.
            if (IEquals(e, "true") || IEquals(e, "false") || e == "1" || e == "0")
                return "";
            return quoted + " is not true, false, 1 or 0";
        case CellElement::String: {
            // One pair of surrounding quotes is dropped before the test. The element is then split
            // by ParseWordCell and passes only when a single word comes back equal to it, so a
            // word that lost characters on the way is refused as well.
            std::string_view word = e;
            if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
                word = word.substr(1, word.size() - 2);
            const auto words = Tamsel::Zqv::Detail::ParseWordCell(word);
            if (words.size() == 1 && words[0] == word)
                return "";
            if (words.empty())
                return quoted + " holds no word";
            return quoted + std::string(" would be read as ") + std::to_string(words.size()) +
                   " words (only letters, digits and '_' make a word)";
        }
        case CellElement::Enum: {
            // A name is tried first, then a number. The number must use up the whole element, so
            // "1x" does not pass as 1.
            if (column.Enum->ValueOf(e))
                return "";
            std::int32_t v = 0;
            auto [ptr, ec] = std::from_chars(e.data(), e.data() + e.size(), v);
            if (ec == std::errc() && ptr == e.data() + e.size() && column.Enum->Contains(v))
                return "";
            return std::string("unknown ") + std::string(column.Enum->Name) + " value " + quoted +
                   " (known: " + Known(*column.Enum) + ")";
        }
    }
    return "";
}

}  // namespace

std::string SheetProblem::ToString() const {
    // Row 0 stands for the whole table, and the ID is then left out. A full line reads:
    // TileData.json: row 3 (ID 7), column 'TileMap': message.
    std::string out = Table;
    if (Row > 0) {
        out += std::string(": row ") + std::to_string(Row);
        if (!Id.empty())
            out += " (ID " + Id + ")";
    }
    if (!Column.empty())
        out += (Row > 0 ? ", column '" : ": column '") + Column + "'";
    out += ": " + Message;
    return out;
}

// The registry is held by reference and must outlive the validator.
SheetValidator::SheetValidator(const Tamsel::DataControl::RowRegistry& registry)
    : _registry(registry) {}

std::string SheetValidator::CheckBraceCell(const ColumnInfo& column, std::string_view text) {
    const std::string_view cell = Trim(text);
    // The length test guards front and back against empty text, and leaves room for both braces in
    // the cut below.
    if (cell.size() < 2 || cell.front() != '{' || cell.back() != '}') {
        return std::string("expected a brace-form text such as \"{1, 2}\", found \"") +
               std::string(text) + "\"";
    }
    const std::string_view inner = Trim(cell.substr(1, cell.size() - 2));
    // "{}" and "{ }" are valid empty arrays.
    if (inner.empty())
        return "";
    std::size_t start = 0;
    // For "{1, 2}" the inner text is "1, 2": the comma at 1 gives "1", the search resumes at 2,
    // and the rest gives "2". In "{1,}" the search resumes at the end of the text, which yields an
    // empty element and so a problem. The first problem ends the cell. Commas split even between
    // quotes.
    for (;;) {
        const std::size_t comma = inner.find(',', start);
        const std::string_view element = Trim(inner.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (element.empty())
            return std::string("empty element in \"") + std::string(text) + "\"";
        if (std::string problem = CheckBraceElement(column, element); !problem.empty())
            return problem;
        if (comma == std::string_view::npos)
            return "";
        start = comma + 1;
    }
}

std::vector<SheetProblem> SheetValidator::ValidateTable(std::string_view name,
                                                        std::string_view jsonText) const {
    const std::string file = std::string(name) + ".json";
    std::vector<SheetProblem> problems;
    // Used for problems that make looking at rows pointless; it records row 0 and hands back the
    // list for an immediate return.
    const auto tableProblem = [&](std::string message) {
        problems.push_back({file, 0, "", "", std::move(message)});
        return problems;
    };
    const Tamsel::DataControl::RowClassInfo* info = _registry.Find(name);
    if (info == nullptr)
        return tableProblem(std::string("no row class is named ") + std::string(name));

    Json table;
    // The row class may rewrite the text first, so the checks and the row numbers apply to the
    // result of ModifyJson. It runs inside the try so that an exception from it is reported like a
    // parse failure.
    try {
        table = Json::parse(info->ModifyJson(std::string(jsonText)));
    } catch (const std::exception& e) {
        return tableProblem(std::string("not valid JSON: ") + e.what());
    }
    if (!table.is_array())
        return tableProblem("the table is not a JSON array of rows");

    // The pointers lead into the column list of the row class, which must stay unchanged during
    // the check.
    std::map<std::string, const ColumnInfo*, std::less<>> columns;
    for (const ColumnInfo& c : info->Columns)
        columns.emplace(std::string(c.Name), &c);
    // Holds only IDs that passed the checks before it, under their text, with the row that used
    // them first.
    std::map<std::string, std::size_t> firstRowOfId;

    for (std::size_t r = 0; r < table.size(); ++r) {
        const Json& row = table[r];
        const std::size_t rowNumber = r + 1;
        if (!row.is_object()) {
            problems.push_back({file, rowNumber, "", "",
                                std::string("expected a row object, found ") + Describe(row)});
            continue;
        }
        std::string id;
        auto idIt = row.find("ID");
        // A text ID is kept without quotes; any other value keeps its JSON text, so a bad ID can
        // still be shown in the row's problems.
        if (idIt != row.end())
            id = idIt->is_string() ? idIt->get<std::string>() : idIt->dump();
        const auto add = [&](std::string column, std::string message) {
            problems.push_back({file, rowNumber, id, std::move(column), std::move(message)});
        };

        // The chain stops at the first match, so a row gets at most one ID problem. Its order
        // matters: the type and 32-bit tests must come before the value is read for the range
        // test, and only a good ID is entered for the duplicate test. If rows 1, 4 and 6 share an
        // ID, both 4 and 6 name row 1.
        if (idIt == row.end()) {
            add("", "the row has no ID");
        } else if (info->KeyType == Tamsel::DataControl::RowKeyType::String &&
                   (!idIt->is_string() || id.empty())) {
            add("ID",
                std::string("expected a non-empty text ID, found ") + std::string(Describe(*idIt)));
        } else if (info->KeyType == Tamsel::DataControl::RowKeyType::Int &&
                   (!idIt->is_number_integer() || !FitsInt32(*idIt))) {
            add("ID",
                std::string("expected a 32-bit integer ID, found ") + std::string(Describe(*idIt)));
        } else if (std::string range = info->KeyType == Tamsel::DataControl::RowKeyType::Int
                                           ? CheckIntRange(idIt->get<std::int64_t>(), id)
                                           : "";
                   !range.empty()) {
            add("ID", range);
        } else if (auto [it, added] = firstRowOfId.emplace(id, rowNumber); !added) {
            add("ID", "duplicate ID " + id + std::string(" (first in row ") +
                          std::to_string(it->second) + ")");
        }

        // Walks the members the row has, in their written order; a declared column that the row
        // leaves out is not reported.
        for (const auto& [member, value] : row.items()) {
            if (member == "ID")
                continue;
            auto column = columns.find(member);
            if (column == columns.end()) {
                std::string message = "unknown column";
                // Offers a column whose name differs only in case, so "tilemap" leads to
                // 'TileMap'.
                for (const auto& [known, _] : columns) {
                    if (IEquals(known, member))
                        message += " (did you mean '" + known + "'?)";
                }
                add(member, message);
                continue;
            }
            const ColumnInfo& c = *column->second;
            std::string problem;
            // Null is a problem for a scalar cell, unless it is a String, but is accepted in place
            // of either kind of array.
            switch (c.Shape) {
                case CellShape::Scalar:
                    problem = CheckScalar(c, value, false);
                    break;
                case CellShape::BraceArray:
                    if (value.is_string())
                        problem = CheckBraceCell(c, value.get_ref<const std::string&>());
                    else if (!value.is_null())
                        problem =
                            std::string("expected a brace-form text such as \"{1, 2}\", found ") +
                            std::string(Describe(value));
                    break;
                case CellShape::JsonArray:
                    if (value.is_array()) {
                        // Stops at the first bad element, as a cell reports one problem at most.
                        for (const Json& element : value) {
                            problem = CheckScalar(c, element, true);
                            if (!problem.empty())
                                break;
                        }
                    } else if (!value.is_null()) {
                        problem = std::string("expected an array, found ") + Describe(value);
                    }
                    break;
            }
            if (!problem.empty())
                add(member, problem);
        }
    }
    return problems;
}

}  // namespace Quillmoor::Tools
