/*
 * Decodes, checks, repairs and writes UTF-8, and sorts code points into word characters and
 * digits. DecodeNext is the core: the validity check and the repair both walk the text with it,
 * relying on it to move forward by at least one byte per call. Character classes take a quick path
 * for ASCII and ask ICU for the rest.
 */
#include "core/data/UnicodeText.h"

#include <unicode/uchar.h>

namespace Tamsel::Zqv::Unicode {
namespace {

// Continuation bytes have the top bits 10, which is the range 0x80 to 0xBF.
bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

// The caller must keep `pos` below the text's size, because the first byte is read without a
// check.
char32_t DecodeNext(std::string_view text, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    std::size_t length = 0;
    char32_t c = 0;
    // The allowed range of the second byte keeps out overlong forms and surrogates.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out as lead bytes because they could only start overlong forms of
    // ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0;
        if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90;
        // A higher second byte would pass U+10FFFF, the last code point.
        if (b0 == 0xF4)
            high = 0x8F;
    } else {
        // A stray continuation byte or an impossible lead byte is skipped alone, so decoding
        // resumes at the very next byte.
        ++pos;
        return REPLACEMENT_CHARACTER;
    }
    std::size_t i = 1;
    for (; i < length; ++i) {
        if (pos + i >= text.size())
            break;
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (i == 1 ? (b < low || b > high) : !IsContinuation(b))
            break;
        // Each further byte adds six bits: ED 95 9C starts as 0xD, becomes 0x355 and ends as
        // U+D55C.
        c = (c << 6) | (b & 0x3F);
    }
    if (i < length) {
        // In E2 82 41 the first two bytes are consumed and 41 is left to be read as 'A' by the
        // next call.
        pos += i;  // the valid prefix becomes one replacement character
        return REPLACEMENT_CHARACTER;
    }
    pos += length;
    return c;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t c = DecodeNext(text, pos);
        // U+FFFD may also be written properly in the text, so only the consumed bytes tell a real
        // one from a decoding failure.
        if (c == REPLACEMENT_CHARACTER && text.substr(start, pos - start) != "\xEF\xBF\xBD") {
            return false;
        }
    }
    return true;
}

std::string ReplaceInvalidUtf8(std::string text) {
    if (IsValidUtf8(text))
        return text;
    std::string out;
    // The result can outgrow the input, since one bad byte turns into the three bytes of U+FFFD;
    // the extra 16 leave room for a few of these.
    out.reserve(text.size() + 16);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = DecodeNext(text, pos);
        if (c == REPLACEMENT_CHARACTER) {
            AppendUtf8(out, c);
        } else {
            out.append(text, start, pos - start);
        }
    }
    return out;
}

// Writes one to four bytes by the size of `c`; U+00E9 becomes C3 A9. The value is not checked, so
// the caller must pass a code point up to U+10FFFF that is not a surrogate.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsWordCharacter(char32_t c) {
    if (c < 0x80) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    }
    // Spacing and enclosing marks and letter-like numbers, such as the Roman numeral signs, fall
    // to the default and so are not word characters.
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_NON_SPACING_MARK:
        case U_DECIMAL_DIGIT_NUMBER:
        case U_CONNECTOR_PUNCTUATION:
            return true;
        default:
            return false;
    }
}

bool IsDecimalDigit(char32_t c) {
    if (c < 0x80)
        return c >= '0' && c <= '9';
    // Full-width and Arabic-Indic digits count, but a superscript two does not, as Unicode classes
    // it as another kind of number.
    return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

}  // namespace Tamsel::Zqv::Unicode
