// One JSON value as the table reader sees it, and the rules that turn it into a field's value.
// The rules follow what the shipped tables were read with: numbers may come as numeric text,
// a whole float fits an integer field, an enumeration takes its number or its name, and a null
// only fits text and array fields.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/EnumInfo.h"

namespace Tamsel::DataControl {

struct JsonCell {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Structured };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0;
    /// The string's contents, or the number's text for floats.
    std::string_view text;

    static JsonCell Null() { return {}; }
    static JsonCell Boolean(bool b) {
        JsonCell c;
        c.kind = Kind::Boolean;
        c.boolean = b;
        return c;
    }
    static JsonCell Integer(std::int64_t v) {
        JsonCell c;
        c.kind = Kind::Integer;
        c.integer = v;
        return c;
    }
    static JsonCell Unsigned(std::uint64_t v) {
        JsonCell c;
        c.kind = Kind::Unsigned;
        c.unsignedInteger = v;
        return c;
    }
    static JsonCell Float(double v, std::string_view raw = {}) {
        JsonCell c;
        c.kind = Kind::Float;
        c.number = v;
        c.text = raw;
        return c;
    }
    static JsonCell String(std::string_view s) {
        JsonCell c;
        c.kind = Kind::String;
        c.text = s;
        return c;
    }
    static JsonCell Structured() {
        JsonCell c;
        c.kind = Kind::Structured;
        return c;
    }

    /// "a string", "a number", ... for messages.
    const char* KindName() const;
};

/// The largest magnitude of an integer cell the game computes with. Ids, counts and amounts
/// stay far below it, so a sum of a few of them (a stage's first wave id, a price) fits in 32
/// bits; the table packer refuses cells beyond it.
inline constexpr std::int64_t MAX_INT_CELL = 1'000'000'000;

/// Each returns false with `error` set when the value does not fit the field.
bool ReadCell(const JsonCell& cell, std::int32_t& out, std::string& error);
bool ReadCell(const JsonCell& cell, float& out, std::string& error);
bool ReadCell(const JsonCell& cell, double& out, std::string& error);
bool ReadCell(const JsonCell& cell, bool& out, std::string& error);
bool ReadCell(const JsonCell& cell, std::string& out, std::string& error);
/// A member number (kept even when outside the list) or a member name.
bool ReadEnumCell(const JsonCell& cell, const EnumInfo& info, std::int32_t& out,
                  std::string& error);

/// A float as the JSON number with the same shortest text (1.1f is written 1.1, not 1.100000023).
double FloatToJsonNumber(float value);

}  // namespace Tamsel::DataControl
