/*
 * Counts and cuts UTF-8 text by code point. Both walks advance by CharLength, which returns at
 * least 1, so they end on malformed input too.
 */
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// Length in bytes of the character starting at text[i]; 1 for a malformed sequence.
std::size_t CharLength(std::string_view text, std::size_t i) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
    // stray continuation byte matches no case and gets 0.
    std::size_t n = byte < 0x80           ? 1
                    : (byte >> 5) == 0x6  ? 2
                    : (byte >> 4) == 0xE  ? 3
                    : (byte >> 3) == 0x1E ? 4
                                          : 0;
    if (n == 0 || i + n > text.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
            return 1;
    }
    return n;
}

}  // namespace

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
        ++count;
    return count;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n)
        i += CharLength(text, i);
    // The cut never splits a well-formed character; the view shares the caller's storage.
    return text.substr(0, i);
}

std::size_t Text::CharacterCount() const {
    return Utf8::Length(_text);
}

}  // namespace Engine
