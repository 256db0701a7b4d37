/*
 * Turns one parsed JSON value into a typed field and reports a mismatch as a message. The overload
 * of ReadCell or ReadEnumCell chosen by the caller switches on the cell's kind, takes the member
 * that kind uses, and converts it or goes through Fail, which sets the error and returns false.
 * Text cells for numeric fields all pass through ParseWhole, so they share one rule for spaces, a
 * leading plus and trailing characters. No state is kept between calls. FloatToJsonNumber serves
 * the other direction, from a float field to a JSON number.
 */
#include "core/data/JsonCell.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Tamsel::DataControl {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Accepts the text only if the number uses all of it: " +12 " gives 12, while "12abc" and, for an
// integer, "1.0" are refused. The plus is removed by hand because from_chars does not take one.
// Use `out` only after true: "12abc" has already stored 12 when the end check fails. A value too
// large for T also returns false, through `ec`.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Returns false so that a caller can set the message and leave in one statement.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Folds only A to Z, independent of the locale; other bytes, such as those of UTF-8 letters, must
// match exactly.
bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

const char* JsonCell::KindName() const {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return "a boolean";
        case Kind::Integer:
        case Kind::Unsigned:
            return "an integer";
        case Kind::Float:
            return "a fractional number";
        case Kind::String:
            return "a string";
        case Kind::Structured:
            return "an object or array";
    }
    return "a value";
}

// A number outside 32 bits leaves the switch by `break` and gets the shared message at the end;
// the other mismatches return their own. Thus 2147483648 "does not fit", while 1.5 is reported as
// not being an integer.
bool ReadCell(const JsonCell& cell, std::int32_t& out, std::string& error) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    switch (cell.kind) {
        case JsonCell::Kind::Integer:
            if (cell.integer < lo || cell.integer > hi)
                break;
            out = static_cast<std::int32_t>(cell.integer);
            return true;
        case JsonCell::Kind::Unsigned:
            // Only the upper limit needs a test, as an unsigned value cannot lie below `lo`. The
            // cast keeps both sides of the comparison 64-bit unsigned.
            if (cell.unsignedInteger > static_cast<std::uint64_t>(hi))
                break;
            out = static_cast<std::int32_t>(cell.unsignedInteger);
            return true;
        case JsonCell::Kind::Float:
            // The range is tested before the cast below, since converting a double that does not
            // fit an int32 is undefined. 3.0 passes and 3.5 does not; NaN fails the first test
            // because it is unequal to itself, and infinity fails the range test.
            if (std::trunc(cell.number) != cell.number || cell.number < lo || cell.number > hi) {
                return Fail(error, std::string("expected an integer, got ") +
                                       std::string(cell.text.empty() ? "a fraction" : cell.text));
            }
            out = static_cast<std::int32_t>(cell.number);
            return true;
        case JsonCell::Kind::String:
            if (ParseWhole(cell.text, out))
                return true;
            return Fail(error, std::string("expected an integer, got the text \"") +
                                   std::string(cell.text) + "\"");
        default:
            return Fail(error, std::string("expected an integer, got ") + cell.KindName());
    }
    return Fail(error, "the number does not fit in a 32-bit integer");
}

// Integers above 2^53 may be rounded here, as a double cannot hold each of them exactly.
bool ReadCell(const JsonCell& cell, double& out, std::string& error) {
    switch (cell.kind) {
        case JsonCell::Kind::Integer:
            out = static_cast<double>(cell.integer);
            return true;
        case JsonCell::Kind::Unsigned:
            out = static_cast<double>(cell.unsignedInteger);
            return true;
        case JsonCell::Kind::Float:
            out = cell.number;
            return true;
        case JsonCell::Kind::String:
            if (ParseWhole(cell.text, out))
                return true;
            return Fail(error, std::string("expected a number, got the text \"") +
                                   std::string(cell.text) + "\"");
        default:
            return Fail(error, std::string("expected a number, got ") + cell.KindName());
    }
}

bool ReadCell(const JsonCell& cell, float& out, std::string& error) {
    // Text is parsed straight to a float instead of through the double overload, so it is rounded
    // once, not twice. Text beyond the float range, such as "1e39", fails in ParseWhole and gets
    // the text message.
    if (cell.kind == JsonCell::Kind::String) {
        if (ParseWhole(cell.text, out))
            return true;
        return Fail(error, std::string("expected a number, got the text \"") +
                               std::string(cell.text) + "\"");
    }
    double d = 0;
    if (!ReadCell(cell, d, error))
        return false;
    // Converting a double beyond a float is undefined.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return Fail(error, "the number " +
                               (cell.text.empty() ? std::to_string(d) : std::string(cell.text)) +
                               " is out of the range of a float");
    }
    out = static_cast<float>(d);
    return true;
}

// Any non-zero integer is true, but text must be a word: "TRUE" is accepted, "1" is not. A
// fractional number is refused even when it is 0.0.
bool ReadCell(const JsonCell& cell, bool& out, std::string& error) {
    switch (cell.kind) {
        case JsonCell::Kind::Boolean:
            out = cell.boolean;
            return true;
        case JsonCell::Kind::Integer:
            out = cell.integer != 0;
            return true;
        case JsonCell::Kind::Unsigned:
            out = cell.unsignedInteger != 0;
            return true;
        case JsonCell::Kind::String: {
            std::string_view t = Trim(cell.text);
            if (IEquals(t, "true")) {
                out = true;
                return true;
            }
            if (IEquals(t, "false")) {
                out = false;
                return true;
            }
            return Fail(error, std::string("expected true or false, got the text \"") +
                                   std::string(cell.text) + "\"");
        }
        default:
            return Fail(error, std::string("expected true or false, got ") + cell.KindName());
    }
}

bool ReadCell(const JsonCell& cell, std::string& out, std::string& error) {
    switch (cell.kind) {
        case JsonCell::Kind::Null:
            out.clear();
            return true;
        case JsonCell::Kind::String:
            out.assign(cell.text);
            return true;
        case JsonCell::Kind::Integer:
            out = std::to_string(cell.integer);
            return true;
        case JsonCell::Kind::Unsigned:
            out = std::to_string(cell.unsignedInteger);
            return true;
        case JsonCell::Kind::Float:
            // Uses the number's own text instead of formatting the double, so 1.10 stays "1.10". A
            // Float cell made without its raw text therefore gives an empty string.
            out.assign(cell.text);
            return true;
        case JsonCell::Kind::Boolean:
            out = cell.boolean ? "True" : "False";
            return true;
        default:
            return Fail(error, std::string("expected a text, got ") + cell.KindName());
    }
}

// Text is tried as an exact name, then as a name in any letter case, then as a number. With
// GradeType, "rare" gives 2 and so does "2". Numbers are not checked against the member list, only
// against 32 bits.
bool ReadEnumCell(const JsonCell& cell, const EnumInfo& info, std::int32_t& out,
                  std::string& error) {
    switch (cell.kind) {
        case JsonCell::Kind::Integer:
        case JsonCell::Kind::Unsigned:
            return ReadCell(cell, out, error);
        case JsonCell::Kind::String: {
            std::string_view t = Trim(cell.text);
            if (auto v = info.ValueOf(t)) {
                out = *v;
                return true;
            }
            for (std::size_t i = 0; i < info.Members.size(); ++i) {
                if (IEquals(info.Members[i], t)) {
                    // The position in Members is the enum value, so that list must keep the
                    // numbering order.
                    out = static_cast<std::int32_t>(i);
                    return true;
                }
            }
            if (ParseWhole(t, out))
                return true;
            return Fail(error, std::string("\"") + std::string(cell.text) +
                                   std::string("\" is not a value of ") + std::string(info.Name));
        }
        default:
            return Fail(error, std::string("expected a ") + std::string(info.Name) +
                                   " value, got " + cell.KindName());
    }
}

// Goes through the shortest text that reads back as the same float, then parses that text as a
// double: 1.1f becomes "1.1" and then 1.1. A direct cast would show the float's extra digits.
// Infinity and NaN return early, unchanged.
double FloatToJsonNumber(float value) {
    if (!std::isfinite(value))
        return static_cast<double>(value);
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double d = value;
    if (ec == std::errc())
        std::from_chars(buffer, ptr, d);
    return d;
}

}  // namespace Tamsel::DataControl
