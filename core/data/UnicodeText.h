// UTF-8 helpers for table text: decoding with replacement characters, and the character classes
// the array cells split on (Unicode letters and digits, so Hangul words survive).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Tamsel::Zqv::Unicode {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Decodes the code point at `text[pos]` and advances `pos`. A malformed sequence yields U+FFFD
/// and advances over its longest valid prefix (at least one byte).
char32_t DecodeNext(std::string_view text, std::size_t& pos);

/// The text with every malformed sequence replaced by U+FFFD; valid text is returned as it is.
std::string ReplaceInvalidUtf8(std::string text);

/// True when the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

/// A word character: a letter, a non-spacing mark, a decimal digit or a connector (such as '_').
bool IsWordCharacter(char32_t c);

/// A decimal digit of any script.
bool IsDecimalDigit(char32_t c);

void AppendUtf8(std::string& out, char32_t c);

}  // namespace Tamsel::Zqv::Unicode
