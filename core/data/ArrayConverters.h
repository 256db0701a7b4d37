// Converters between array fields of rows and their table cells. A cell holds one JSON string in
// brace form, "{1, 2, 3}"; reading takes every match of the element's pattern from left to right
// and ignores everything between matches (braces, commas, other characters):
//
//   int     digits (no sign: "{-3, 4}" reads as 3, 4; the packer rejects such cells)
//   float   -?digits(.digits)?        double  [-+]?digits(.digits)?
//   bool    the words true, false, 1, 0 (any case)
//   string  words of Unicode letters, digits and '_' ("{fire ball}" reads as fire, ball)
//
// A JSON token that is not a string reads as null (nullopt); the string converter gives an empty
// array instead. Writing gives "{" + elements joined by ", " + "}".
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/EnumInfo.h"
#include "engine/Result.h"

namespace Tamsel::Zqv {

namespace Detail {
Engine::Result<std::vector<std::int32_t>> ParseIntCell(std::string_view text);
Engine::Result<std::vector<float>> ParseFloatCell(std::string_view text);
Engine::Result<std::vector<double>> ParseDoubleCell(std::string_view text);
std::vector<bool> ParseBoolCell(std::string_view text);
std::vector<std::string> ParseWordCell(std::string_view text);
Engine::Result<std::vector<std::int32_t>> ParseEnumCell(std::string_view text,
                                                        const DataControl::EnumInfo& info);
std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string JoinCell(const std::vector<std::string>& items);

template <class Converter>
Engine::Result<std::optional<typename Converter::Value>> ReadToken(const nlohmann::json& token) {
    using Out = std::optional<typename Converter::Value>;
    if (!token.is_string())
        return Out{};
    auto parsed = Converter::Parse(token.get_ref<const std::string&>());
    if (!parsed)
        return Engine::Error{parsed.Error()};
    return Out{std::move(parsed).Value()};
}
}  // namespace Detail

struct StringToIntArrayConverter {
    using Element = std::int32_t;
    using Value = std::vector<std::int32_t>;
    /// Fails only when a number does not fit in 32 bits or uses digits of another script.
    static Engine::Result<Value> Parse(std::string_view text) { return Detail::ParseIntCell(text); }
    static Engine::Result<std::optional<Value>> ReadJson(const nlohmann::json& token) {
        return Detail::ReadToken<StringToIntArrayConverter>(token);
    }
    static std::string Write(const Value& values);
};

struct StringToFloatArrayConverter {
    using Element = float;
    using Value = std::vector<float>;
    static Engine::Result<Value> Parse(std::string_view text) {
        return Detail::ParseFloatCell(text);
    }
    static Engine::Result<std::optional<Value>> ReadJson(const nlohmann::json& token) {
        return Detail::ReadToken<StringToFloatArrayConverter>(token);
    }
    /// Fixed notation, so a written cell always reads back ("1E-05" would read as 1 and 5).
    static std::string Write(const Value& values);
};

struct StringToDoubleArrayConverter {
    using Element = double;
    using Value = std::vector<double>;
    static Engine::Result<Value> Parse(std::string_view text) {
        return Detail::ParseDoubleCell(text);
    }
    static Engine::Result<std::optional<Value>> ReadJson(const nlohmann::json& token) {
        return Detail::ReadToken<StringToDoubleArrayConverter>(token);
    }
    static std::string Write(const Value& values);
};

struct StringToBoolArrayConverter {
    using Element = bool;
    using Value = std::vector<bool>;
    static Engine::Result<Value> Parse(std::string_view text) {
        return Detail::ParseBoolCell(text);
    }
    static Engine::Result<std::optional<Value>> ReadJson(const nlohmann::json& token) {
        return Detail::ReadToken<StringToBoolArrayConverter>(token);
    }
    static std::string Write(const Value& values);
};

struct StringToStringArrayConverter {
    using Element = std::string;
    using Value = std::vector<std::string>;
    static Engine::Result<Value> Parse(std::string_view text) {
        return Detail::ParseWordCell(text);
    }
    /// Unlike the others, a token that is not a string gives an empty array.
    static Engine::Result<std::optional<Value>> ReadJson(const nlohmann::json& token) {
        if (!token.is_string())
            return std::optional<Value>{Value{}};
        return Detail::ReadToken<StringToStringArrayConverter>(token);
    }
    /// Each element in double quotation marks, which the word pattern skips again.
    static std::string Write(const Value& values);
};

/// Words of the cell, each a member name (exact, else in any case) or a member number.
template <DataControl::DataEnum E>
struct StringToEnumArrayConverter {
    using Element = E;
    using Value = std::vector<E>;
    static Engine::Result<Value> Parse(std::string_view text) {
        auto numbers = Detail::ParseEnumCell(text, DescribeEnum(E{}));
        if (!numbers)
            return Engine::Error{numbers.Error()};
        Value values;
        values.reserve(numbers->size());
        for (std::int32_t n : *numbers)
            values.push_back(static_cast<E>(n));
        return values;
    }
    static Engine::Result<std::optional<Value>> ReadJson(const nlohmann::json& token) {
        return Detail::ReadToken<StringToEnumArrayConverter>(token);
    }
    static std::string Write(const Value& values) {
        const auto& info = DescribeEnum(E{});
        std::vector<std::string> items;
        items.reserve(values.size());
        for (E v : values) {
            const auto n = static_cast<std::int32_t>(v);
            items.push_back(info.Contains(n) ? std::string(info.NameOf(n)) : std::to_string(n));
        }
        return Detail::JoinCell(items);
    }
};

}  // namespace Tamsel::Zqv
