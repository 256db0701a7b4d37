/*
 * Turns the text of a table cell into a vector of elements and back again. Reading decodes the
 * UTF-8 text into code points that remember their byte ranges, scans those for matches and cuts
 * each match out of the original text; the numeric parsers then convert it with from_chars. Text
 * that matches nothing is skipped, so an error comes from a match that cannot be converted, and it
 * fails the whole cell with no partial result. Writing formats each element and joins the pieces
 * in JoinCell. Nothing here keeps state between calls.
 */
#include "core/data/ArrayConverters.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/data/UnicodeText.h"

namespace Tamsel::Zqv {
namespace {

using Unicode::DecodeNext;
using Unicode::IsDecimalDigit;

// One code point of the text with its byte range.
struct CodePoint {
    // The scans count in code points but must slice the text by begin and end, which are byte
    // offsets with end exclusive. In "é1" the digit is code point 1 yet starts at byte 2.
    char32_t c;
    std::size_t begin;
    std::size_t end;
};

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    // A code point takes at least one byte, so the byte count is room enough.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t begin = pos;
        char32_t c = DecodeNext(text, pos);
        out.push_back({c, begin, pos});
    }
    return out;
}

// Separates matches that from_chars can read from those with digits of another script, which
// IsDecimalDigit lets through. Testing after the match keeps a mixed run in one piece: an ASCII 1
// followed by an Arabic-Indic 2 is reported as an error instead of being read as 1.
bool IsAsciiOnlyDigits(std::string_view s) {
    for (char ch : s) {
        if ((ch < '0' || ch > '9') && ch != '-' && ch != '+' && ch != '.')
            return false;
    }
    return true;
}

// Every match of sign? digits+ (. digits+)? from left to right. `signs` lists the allowed signs;
// without a fraction part allowed only digit runs match.
std::vector<std::string_view> NumberMatches(std::string_view text, std::string_view signs,
                                            bool fraction) {
    // The matches are views into the text and live no longer than its storage. With "-" allowed
    // and fractions on, "1.2.3-4" gives 1.2, 3 and -4.
    std::vector<std::string_view> matches;
    const auto cps = Decode(text);
    const auto digitsFrom = [&](std::size_t i) {
        while (i < cps.size() && IsDecimalDigit(cps[i].c))
            ++i;
        return i;
    };
    std::size_t i = 0;
    while (i < cps.size()) {
        std::size_t start = i;
        std::size_t j = i;
        // The range test has to precede the cast: U+012D cut down to a char would be 0x2D, the
        // minus sign.
        if (j < cps.size() && cps[j].c < 0x80 &&
            signs.find(static_cast<char>(cps[j].c)) != std::string_view::npos) {
            ++j;
        }
        std::size_t afterDigits = digitsFrom(j);
        // No digit follows, so a sign here belongs to no number. Advancing by one lets the next
        // character start a match: in "--5" the first minus is dropped and "-5" is found.
        if (afterDigits == j) {
            ++i;
            continue;
        }
        std::size_t end = afterDigits;
        // A point joins the number when a digit stands right after it, so "5." gives 5 and the
        // point is skipped on the next turn.
        if (fraction && end + 1 < cps.size() && cps[end].c == '.' &&
            IsDecimalDigit(cps[end + 1].c)) {
            end = digitsFrom(end + 1);
        }
        matches.push_back(text.substr(cps[start].begin, cps[end - 1].end - cps[start].begin));
        i = end;
    }
    return matches;
}

// The two added code points are the zero-width non-joiner and joiner. Counting them as word
// characters means that "true" directly followed by one has no boundary there and is not read as a
// value.
bool IsBoundaryWordCharacter(char32_t c) {
    return Unicode::IsWordCharacter(c) || c == 0x200C || c == 0x200D;
}

// Characters outside ASCII become NUL, which equals no character of the words in ParseBoolCell.
char LowerAscii(char32_t c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a')
                                  : (c < 0x80 ? static_cast<char>(c) : '\0');
}

std::string NotANumber(std::string_view match) {
    return std::string("'") + std::string(match) + "' is not a number in plain digits";
}

}  // namespace

namespace Detail {

// A cell without digits gives an empty list. 2147483647 is the largest number accepted, and
// 2147483648 fails the cell; leading zeros do no harm, so 007 reads as 7.
Engine::Result<std::vector<std::int32_t>> ParseIntCell(std::string_view text) {
    std::vector<std::int32_t> values;
    for (std::string_view m : NumberMatches(text, "", false)) {
        if (!IsAsciiOnlyDigits(m))
            return Engine::Error{NotANumber(m)};
        std::int32_t v = 0;
        auto [ptr, ec] = std::from_chars(m.data(), m.data() + m.size(), v);
        if (ec != std::errc() || ptr != m.data() + m.size()) {
            return Engine::Error{std::string("'") + std::string(m) +
                                 "' does not fit in a 32-bit integer"};
        }
        values.push_back(v);
    }
    return values;
}

Engine::Result<std::vector<float>> ParseFloatCell(std::string_view text) {
    std::vector<float> values;
    // Minus is the one sign in the pattern, so the plus of "+1.5" is skipped like other filler and
    // 1.5 is read.
    for (std::string_view m : NumberMatches(text, "-", true)) {
        if (!IsAsciiOnlyDigits(m))
            return Engine::Error{NotANumber(m)};
        float v = 0;
        auto [ptr, ec] = std::from_chars(m.data(), m.data() + m.size(), v);
        if (ec != std::errc() || ptr != m.data() + m.size()) {
            return Engine::Error{std::string("'") + std::string(m) +
                                 "' is out of the range of a float"};
        }
        values.push_back(v);
    }
    return values;
}

Engine::Result<std::vector<double>> ParseDoubleCell(std::string_view text) {
    std::vector<double> values;
    for (std::string_view m : NumberMatches(text, "-+", true)) {
        if (!IsAsciiOnlyDigits(m))
            return Engine::Error{NotANumber(m)};
        std::string_view digits = m.front() == '+' ? m.substr(1) : m;  // from_chars takes no '+'
        double v = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (ec != std::errc() || ptr != digits.data() + digits.size()) {
            return Engine::Error{std::string("'") + std::string(m) +
                                 "' is out of the range of a double"};
        }
        values.push_back(v);
    }
    return values;
}

// Takes a word when it has a boundary on both sides, and has no error case: "{TRUE, 0}" gives true
// and false, while "10" and "untrue" give nothing.
std::vector<bool> ParseBoolCell(std::string_view text) {
    std::vector<bool> values;
    const auto cps = Decode(text);
    const auto wordAt = [&](std::size_t i) {
        return i < cps.size() && IsBoundaryWordCharacter(cps[i].c);
    };
    // A boundary lies where exactly one of the two neighbours is a word character; beyond either
    // end of the text counts as no word character.
    const auto boundaryAt = [&](std::size_t i) { return (i > 0 && wordAt(i - 1)) != wordAt(i); };
    static constexpr std::string_view kWords[] = {"true", "false", "1", "0"};
    std::size_t i = 0;
    while (i < cps.size()) {
        bool matched = false;
        if (boundaryAt(i)) {
            for (std::string_view word : kWords) {
                // Keeps the comparison below from reading past the last code point.
                if (i + word.size() > cps.size())
                    continue;
                bool same = true;
                for (std::size_t k = 0; k < word.size() && same; ++k)
                    same = LowerAscii(cps[i + k].c) == word[k];
                if (!same || !boundaryAt(i + word.size()))
                    continue;
                values.push_back(word == "true" || word == "1");
                i += word.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            ++i;
    }
    return values;
}

// Words are cut from the original bytes, so their spelling and case are kept; ParseEnumCell relies
// on this for its exact match.
std::vector<std::string> ParseWordCell(std::string_view text) {
    std::vector<std::string> words;
    const auto cps = Decode(text);
    std::size_t i = 0;
    while (i < cps.size()) {
        if (!Unicode::IsWordCharacter(cps[i].c)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < cps.size() && Unicode::IsWordCharacter(cps[j].c))
            ++j;
        words.emplace_back(text.substr(cps[i].begin, cps[j - 1].end - cps[i].begin));
        i = j;
    }
    return words;
}

Engine::Result<std::vector<std::int32_t>> ParseEnumCell(std::string_view text,
                                                        const DataControl::EnumInfo& info) {
    std::vector<std::int32_t> values;
    for (const std::string& word : ParseWordCell(text)) {
        // The exact name is tried first, then the name in any case, then a number. With names that
        // differ only in case, the exact spelling therefore picks the right member.
        if (auto v = info.ValueOf(word)) {
            values.push_back(*v);
            continue;
        }
        bool found = false;
        for (std::size_t m = 0; m < info.Members.size() && !found; ++m) {
            std::string_view name = info.Members[m];
            if (name.size() != word.size())
                continue;
            bool same = true;
            for (std::size_t k = 0; k < name.size() && same; ++k) {
                same = LowerAscii(static_cast<unsigned char>(name[k])) ==
                       LowerAscii(static_cast<unsigned char>(word[k]));
            }
            if (same) {
                // The position in Members serves as the value here, and the first match in that
                // order wins.
                values.push_back(static_cast<std::int32_t>(m));
                found = true;
            }
        }
        if (found)
            continue;
        std::int32_t n = 0;
        auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
        // The whole word must be digits, so "2x" is an error. The number is not checked against
        // the members; the enum converter's Write puts out a number without a member as digits.
        if (ec == std::errc() && ptr == word.data() + word.size()) {
            values.push_back(n);
            continue;
        }
        return Engine::Error{"'" + word + std::string("' is not a value of ") +
                             std::string(info.Name)};
    }
    return values;
}

std::string FormatFloat(float value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

// Fixed notation of a double can take over 300 characters, both for the largest values and for the
// smallest, hence the larger buffer.
std::string FormatDouble(double value) {
    char buffer[400];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

// An empty list gives "{}", which the parsers read back as an empty list.
std::string JoinCell(const std::vector<std::string>& items) {
    std::string out = "{";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += items[i];
    }
    out += "}";
    return out;
}

}  // namespace Detail

std::string StringToIntArrayConverter::Write(const Value& values) {
    std::vector<std::string> items;
    items.reserve(values.size());
    for (auto v : values)
        items.push_back(std::to_string(v));
    return Detail::JoinCell(items);
}

std::string StringToFloatArrayConverter::Write(const Value& values) {
    std::vector<std::string> items;
    items.reserve(values.size());
    for (auto v : values)
        items.push_back(Detail::FormatFloat(v));
    return Detail::JoinCell(items);
}

std::string StringToDoubleArrayConverter::Write(const Value& values) {
    std::vector<std::string> items;
    items.reserve(values.size());
    for (auto v : values)
        items.push_back(Detail::FormatDouble(v));
    return Detail::JoinCell(items);
}

std::string StringToBoolArrayConverter::Write(const Value& values) {
    std::vector<std::string> items;
    items.reserve(values.size());
    // Elements of a vector of bool come as proxy objects; taking them as bool gives a plain value.
    for (bool v : values)
        items.emplace_back(v ? "true" : "false");
    return Detail::JoinCell(items);
}

std::string StringToStringArrayConverter::Write(const Value& values) {
    std::vector<std::string> items;
    items.reserve(values.size());
    for (const auto& v : values)
        items.push_back("\"" + v + "\"");
    return Detail::JoinCell(items);
}

}  // namespace Tamsel::Zqv
