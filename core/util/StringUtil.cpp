#include "core/util/StringUtil.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

namespace Quillmoor::Common {
namespace {

// Formats `value` with one decimal. The value is first reduced to `significantDigits`
// decimal digits (15 for a double, 7 for a float, as the screens' number format does), then
// rounded half away from zero at the first decimal.
std::string FormatOneDecimal(double value, int significantDigits) {
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, value);
    std::string_view text(buffer);
    bool negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    std::size_t e = text.find('e');
    int exponent = std::stoi(std::string(text.substr(e + 1)));
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits.push_back(c);
    }
    if (digits.find_first_not_of('0') == std::string::npos)
        exponent = 0;

    // Place the digits on a fixed grid: `integerDigits` before the point, one after.
    int integerDigits = exponent + 1;
    std::string grid;
    if (integerDigits <= 0) {
        grid.assign(static_cast<std::size_t>(1 - integerDigits), '0');
        grid += digits;
        integerDigits = 1;
    } else {
        grid = digits;
        if (static_cast<int>(grid.size()) < integerDigits + 2) {
            grid.append(static_cast<std::size_t>(integerDigits + 2 - static_cast<int>(grid.size())),
                        '0');
        }
    }
    int kept = integerDigits + 1;
    std::string result = grid.substr(0, static_cast<std::size_t>(kept));
    if (grid[static_cast<std::size_t>(kept)] >= '5') {
        int i = kept - 1;
        while (i >= 0 && result[static_cast<std::size_t>(i)] == '9') {
            result[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++result[static_cast<std::size_t>(i)];
        } else {
            result.insert(result.begin(), '1');
            ++integerDigits;
        }
    }
    // Strip leading zeros of the integer part, keeping one.
    std::size_t lead = 0;
    while (lead + 1 < static_cast<std::size_t>(integerDigits) && result[lead] == '0')
        ++lead;
    std::string out = result.substr(lead, static_cast<std::size_t>(integerDigits) - lead);
    out += '.';
    out += result.back();
    bool zero = out.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + out : out;
}

}  // namespace

std::string StringUtil::ConvertToComma(int value) {
    std::int64_t magnitude = value;
    bool negative = magnitude < 0;
    if (negative)
        magnitude = -magnitude;
    std::string digits = std::to_string(magnitude);
    std::string out;
    int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return negative ? "-" + out : out;
}

std::string StringUtil::ConvertToCompressed(float value) {
    if (!std::isfinite(value))
        return "0";
    if (value >= 1000000.0f)
        return FormatOneDecimal(static_cast<double>(value) / 1000000.0, 15) + "M";
    if (value >= 1000.0f)
        return FormatOneDecimal(static_cast<double>(value) / 1000.0, 15) + "K";
    // Out-of-range values saturate rather than overflow the conversion.
    double truncated = std::trunc(static_cast<double>(value));
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    if (truncated < kMin)
        truncated = kMin;
    return std::to_string(static_cast<std::int32_t>(truncated));
}

std::string StringUtil::ConvertToFloatingValue(float value) {
    return FormatOneDecimal(static_cast<double>(value), 7);
}

}  // namespace Quillmoor::Common
