// Parses a table's JSON text straight into typed rows, driven by the row class's descriptor
// table, without building a JSON tree first (this is the cost of loading the game data).
// Members without a field are ignored; an absent member leaves the field at its default; a null
// element of the table is skipped with a log line; anything else that does not fit is an error
// naming the row and the column.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/FieldDescriptor.h"
#include "engine/Log.h"
#include "engine/Result.h"

namespace Tamsel::DataControl {

// Parse runs the JSON parser with a Handler that receives each token as a call. Scalars arrive in
// Value and opening brackets in StartStructured; `depth`, `field`, `skip` and `collecting` decide
// what a token means at that point. A callback that returns false stops the parse, and the message
// in `error` becomes the result, so rows read before an error are not returned.
template <DescribedRow Row>
class RowReader {
public:
    /// The rows of the table text, in file order.
    static Engine::Result<std::vector<Row>> Parse(std::string_view json) {
        Handler handler;
        const bool ok = nlohmann::json::sax_parse(json.begin(), json.end(), &handler);
        if (!ok || !handler.error.empty()) {
            return Engine::Error{handler.error.empty() ? std::string("the table is not valid JSON")
                                                       : handler.error};
        }
        if (!handler.sawTable)
            return Engine::Error{"the table is not a JSON array"};
        // The move is explicit because a member of a local object is not moved by a plain return.
        return std::move(handler.rows);
    }

private:
    // Both markers are negative, so `field >= 0` means a real position in Fields. ID needs its own
    // marker because it is bound to `row.ID` and not through a descriptor.
    static constexpr int ID_FIELD = -1;
    static constexpr int NO_FIELD = -2;
    static constexpr std::size_t FIELD_COUNT = RowTraits<Row>::Fields.size();

    static int FieldIndex(std::string_view key, int expected) {
        // Members usually come in descriptor order, so try the next field before hashing.
        if (expected >= 0 && static_cast<std::size_t>(expected) < FIELD_COUNT &&
            RowTraits<Row>::Fields[expected].Column.Name == key) {
            return expected;
        }
        // Built once per row class, when a key first misses the guess. It stores views of the
        // column names, so their characters must outlive it. "ID" goes in first and emplace keeps
        // the first entry, so a descriptor of that name could not replace it.
        static const std::unordered_map<std::string_view, int> index = [] {
            std::unordered_map<std::string_view, int> m;
            m.emplace("ID", ID_FIELD);
            for (std::size_t i = 0; i < FIELD_COUNT; ++i) {
                m.emplace(RowTraits<Row>::Fields[i].Column.Name, static_cast<int>(i));
            }
            return m;
        }();
        auto it = index.find(key);
        return it == index.end() ? NO_FIELD : it->second;
    }

    // The lower-case callbacks have the names and signatures that nlohmann's SAX interface calls;
    // renaming one breaks the build.
    struct Handler {
        using json = nlohmann::json;
        std::vector<Row> rows;
        std::string error;
        bool sawTable = false;

        int depth = 0;            // 0 outside, 1 in the table, 2 in a row
        int skip = 0;             // nesting inside a value that is being ignored
        bool collecting = false;  // inside the JSON array of a JSON-array field
        // Counts the table's elements from 1, null ones included, so a number in a message matches
        // the element's place in the file.
        std::size_t rowIndex = 0;
        int field = NO_FIELD;
        int nextField = 0;
        bool inRow = false;
        Row row{};
        std::vector<JsonCell> elements;
        // Holds the strings that `elements` points into. A deque leaves existing strings in place
        // as it grows; a vector would move them and break the views of short strings stored inside
        // the string object.
        std::deque<std::string> elementText;

        std::string Where() const {
            std::string where = std::string("row ") + std::to_string(rowIndex);
            if (field == ID_FIELD)
                where += ", column 'ID'";
            else if (field >= 0)
                where += std::string(", column '") +
                         std::string(RowTraits<Row>::Fields[field].Column.Name) + "'";
            return where;
        }
        // Keeps the first message, and adds the place from the current `field`, so call it before
        // `field` is reset.
        bool Fail(const std::string& message) {
            if (error.empty())
                error = Where() + ": " + message;
            return false;
        }

        // The order of the tests matters: an ignored value must have no effect, and an array's
        // element must be stored before `depth` would send it to Bind as a whole field.
        bool Value(const JsonCell& cell) {
            if (skip > 0)
                return true;
            if (collecting) {
                if (cell.kind == JsonCell::Kind::String) {
                    // The parser may reuse its string buffer after this call, so the text is
                    // copied and the cell's view is pointed at the copy.
                    elementText.emplace_back(cell.text);
                    JsonCell copy = cell;
                    copy.text = elementText.back();
                    elements.push_back(copy);
                } else {
                    elements.push_back(cell);
                }
                return true;
            }
            if (depth == 0)
                return Fail("the table is not a JSON array");
            if (depth == 1) {
                ++rowIndex;
                if (cell.kind == JsonCell::Kind::Null) {
                    Engine::Log::Warning(std::string("'") + std::string(RowTraits<Row>::Name) +
                                         std::string("' row ") + std::to_string(rowIndex) +
                                         " is null; skipped");
                    return true;
                }
                return Fail(std::string("expected a row object, got ") + cell.KindName());
            }
            return Bind(cell);
        }

        // With NO_FIELD neither branch runs, so an unknown member's scalar is dropped and counts
        // as success. A null for an array field binds an empty span, the same as `[]`.
        bool Bind(const JsonCell& cell) {
            std::string message;
            bool ok = true;
            if (field == ID_FIELD) {
                ok = Detail::ScalarCodec<decltype(row.ID)>::Read(cell, row.ID, message);
            } else if (field >= 0) {
                const auto& f = RowTraits<Row>::Fields[field];
                if (f.Column.Shape == CellShape::JsonArray) {
                    if (cell.kind != JsonCell::Kind::Null)
                        return Fail(std::string("expected an array, got ") + cell.KindName());
                    ok = f.Bind(row, {}, message);
                } else {
                    ok = f.Bind(row, std::span<const JsonCell>(&cell, 1), message);
                }
            }
            if (!ok)
                return Fail(message);
            field = NO_FIELD;
            return true;
        }

        bool null() { return Value(JsonCell::Null()); }
        bool boolean(bool v) { return Value(JsonCell::Boolean(v)); }
        bool number_integer(json::number_integer_t v) { return Value(JsonCell::Integer(v)); }
        // The parser sends integers without a minus sign here and negative ones to number_integer,
        // so a plain 5 is an Unsigned cell.
        bool number_unsigned(json::number_unsigned_t v) { return Value(JsonCell::Unsigned(v)); }
        bool number_float(json::number_float_t v, const json::string_t& raw) {
            return Value(JsonCell::Float(v, raw));
        }
        bool string(json::string_t& v) { return Value(JsonCell::String(v)); }
        bool binary(json::binary_t&) { return Value(JsonCell::Structured()); }

        bool StartStructured(bool isArray) {
            if (skip > 0) {
                ++skip;
                return true;
            }
            if (collecting)
                return Fail("expected an array of plain values");
            if (depth == 0) {
                if (!isArray)
                    return Fail("the table is not a JSON array");
                depth = 1;
                sawTable = true;
                return true;
            }
            if (depth == 1) {
                ++rowIndex;
                if (isArray)
                    return Fail("expected a row object, got an array");
                depth = 2;
                inRow = true;
                // A fresh row each time: the last one was moved from, and absent members must show
                // their defaults, not the previous row's values.
                row = Row{};
                field = NO_FIELD;
                nextField = 0;
                return true;
            }
            // A member's value.
            if (field == NO_FIELD) {
                // Starts at 1 for this bracket. For an unknown member `{"a":[1]}` the inner array
                // raises it to 2, and the two closing brackets bring it back to 0.
                skip = 1;
                return true;
            }
            if (isArray && field >= 0 &&
                RowTraits<Row>::Fields[field].Column.Shape == CellShape::JsonArray) {
                collecting = true;
                elements.clear();
                elementText.clear();
                return true;
            }
            return Fail(isArray ? "expected a plain value, got an array"
                                : "expected a plain value, got an object");
        }

        bool start_object(std::size_t) { return StartStructured(false); }
        bool start_array(std::size_t) { return StartStructured(true); }

        bool end_object() {
            if (skip > 0) {
                --skip;
                return true;
            }
            // An object inside a row is either skipped or an error, so an end that gets here
            // closes the row itself.
            if (depth == 2) {
                rows.push_back(std::move(row));
                inRow = false;
                depth = 1;
            }
            return true;
        }
        bool end_array() {
            if (skip > 0) {
                --skip;
                return true;
            }
            if (collecting) {
                collecting = false;
                std::string message;
                // `field` still names the array's column here, which both the descriptor look-up
                // and a failure message need.
                if (!RowTraits<Row>::Fields[field].Bind(row, elements, message))
                    return Fail(message);
                field = NO_FIELD;
                return true;
            }
            if (depth == 1)
                depth = 0;
            return true;
        }
        bool key(json::string_t& k) {
            if (skip > 0 || depth != 2)
                return true;
            field = FieldIndex(k, nextField);
            // An unknown key or ID leaves the guess alone. For ID, A, extra, B the guess stays 0
            // after ID, becomes 1 after A, survives the extra key and matches B directly.
            nextField = field >= 0 ? field + 1 : nextField;
            return true;
        }
        bool parse_error(std::size_t position, const std::string&,
                         const nlohmann::detail::exception& e) {
            if (error.empty())
                error = std::string("invalid JSON at byte ") + std::to_string(position) + ": " +
                        e.what();
            return false;
        }
    };
};

}  // namespace Tamsel::DataControl
