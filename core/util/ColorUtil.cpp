/*
 * Turns a colour text into four channels from 0 to 1. A leading '#' selects the hexadecimal
 * reading, and any other text is looked up by name. TryParseHtmlString reports failure as an empty
 * optional, while HexToColor builds on it and puts a log line and white in its place.
 */
#include "core/util/ColorUtil.h"

#include <array>
#include <cctype>
#include <string>

#include "core/system/Debug.h"

namespace Quillmoor::Common {
namespace {

struct NamedColor {
    const char* name;
    unsigned rgb;
};

// Packed as 0xRRGGBB. Names must be lower case here, because the lookup lowers only the input
// text.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xff0000},       {"cyan", 0x00ffff},    {"blue", 0x0000ff},   {"darkblue", 0x0000a0},
    {"lightblue", 0xadd8e6}, {"purple", 0x800080},  {"yellow", 0xffff00}, {"lime", 0x00ff00},
    {"fuchsia", 0xff00ff},   {"white", 0xffffff},   {"silver", 0xc0c0c0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xffa500},  {"brown", 0xa52a2a},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00ffff},      {"magenta", 0xff00ff},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

float Channel(unsigned byte) {
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

std::optional<Engine::Color> ColorUtil::TryParseHtmlString(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    // Hex digits without the '#' are treated as a name, so "ff0000" is rejected.
    if (text.front() != '#') {
        std::string lower;
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // bytes above 0x7f can be where char is signed.
        for (char c : text)
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        for (const auto& named : kNamedColors) {
            if (lower == named.name) {
                return Engine::Color(Channel((named.rgb >> 16) & 0xff),
                                     Channel((named.rgb >> 8) & 0xff), Channel(named.rgb & 0xff),
                                     1.0f);
            }
        }
        return std::nullopt;
    }
    std::string_view digits = text.substr(1);
    std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    // Alpha is preset to 255, so the forms with three channels come out opaque.
    std::array<unsigned, 4> bytes{0, 0, 0, 255};
    bool shortForm = n == 3 || n == 4;
    std::size_t channels = (n == 3 || n == 6) ? 3 : 4;
    for (std::size_t i = 0; i < channels; ++i) {
        if (shortForm) {
            int d = HexDigit(digits[i]);
            if (d < 0)
                return std::nullopt;
            // Multiplying by 17 repeats the digit: 8 becomes 136 (0x88) and f becomes 255 (0xff).
            bytes[i] = static_cast<unsigned>(d * 17);
        } else {
            int hi = HexDigit(digits[2 * i]);
            int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            bytes[i] = static_cast<unsigned>(hi * 16 + lo);
        }
    }
    return Engine::Color(Channel(bytes[0]), Channel(bytes[1]), Channel(bytes[2]),
                         Channel(bytes[3]));
}

Engine::Color ColorUtil::HexToColor(std::string_view hex) {
    if (auto color = TryParseHtmlString(hex))
        return *color;
    Debug::Log(std::string("유효하지 않은 색상 코드: ") + std::string(hex));
    return Engine::Color::White();
}

}  // namespace Quillmoor::Common
