/*
 * Decides whether text can be used as a C++ name, and turns a dotted or `::`-separated name into a
 * C++ namespace path. The namespace conversion splits its input first, then puts each part through
 * the same identifier test, so both entry points share one set of rules. That test works on plain
 * ASCII and a fixed word list. Bad input is reported through the return value, false or an empty
 * string, and no state is kept between calls.
 */
#include "tools/lib/CppIdentifier.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Quillmoor::Tools {
namespace {

// Matching is exact and case-sensitive, so `Class` passes where `class` does not. The last five
// entries are not reserved keywords: `final`, `override`, `import` and `module` have meaning only
// in certain contexts, and `std` is the standard library's namespace. The list is not in sorted
// order (`char8_t` comes before `char16_t`), so a binary search would not work on it.
constexpr std::string_view KEYWORDS[] = {"alignas",
                                         "alignof",
                                         "and",
                                         "and_eq",
                                         "asm",
                                         "auto",
                                         "bitand",
                                         "bitor",
                                         "bool",
                                         "break",
                                         "case",
                                         "catch",
                                         "char",
                                         "char8_t",
                                         "char16_t",
                                         "char32_t",
                                         "class",
                                         "compl",
                                         "concept",
                                         "const",
                                         "consteval",
                                         "constexpr",
                                         "constinit",
                                         "const_cast",
                                         "continue",
                                         "co_await",
                                         "co_return",
                                         "co_yield",
                                         "decltype",
                                         "default",
                                         "delete",
                                         "do",
                                         "double",
                                         "dynamic_cast",
                                         "else",
                                         "enum",
                                         "explicit",
                                         "export",
                                         "extern",
                                         "false",
                                         "float",
                                         "for",
                                         "friend",
                                         "goto",
                                         "if",
                                         "inline",
                                         "int",
                                         "long",
                                         "mutable",
                                         "namespace",
                                         "new",
                                         "noexcept",
                                         "not",
                                         "not_eq",
                                         "nullptr",
                                         "operator",
                                         "or",
                                         "or_eq",
                                         "private",
                                         "protected",
                                         "public",
                                         "register",
                                         "reinterpret_cast",
                                         "requires",
                                         "return",
                                         "short",
                                         "signed",
                                         "sizeof",
                                         "static",
                                         "static_assert",
                                         "static_cast",
                                         "struct",
                                         "switch",
                                         "template",
                                         "this",
                                         "thread_local",
                                         "throw",
                                         "true",
                                         "try",
                                         "typedef",
                                         "typeid",
                                         "typename",
                                         "union",
                                         "unsigned",
                                         "using",
                                         "virtual",
                                         "void",
                                         "volatile",
                                         "wchar_t",
                                         "while",
                                         "xor",
                                         "xor_eq",
                                         "final",
                                         "override",
                                         "import",
                                         "module",
                                         "std"};

// Explicit ranges keep the answer independent of the locale and well defined for negative `char`
// values, so the bytes of a non-ASCII UTF-8 letter are rejected.
bool IsIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

}  // namespace

// The emptiness test must come first, because `front()` on an empty view is undefined.
bool IsCppIdentifier(std::string_view name) {
    if (name.empty() || !IsIdentifierStart(name.front()))
        return false;
    if (!std::all_of(name.begin(), name.end(), IsIdentifierPart))
        return false;
    // C++ reserves names with a double underscore anywhere in them, so `a__b` is refused as well
    // as `__a`.
    if (name.find("__") != std::string_view::npos)
        return false;
    // An underscore followed by a capital is reserved too: `_Name` fails, while `_name` and a lone
    // `_` pass.
    if (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z')
        return false;
    return std::find(std::begin(KEYWORDS), std::end(KEYWORDS), name) == std::end(KEYWORDS);
}

// An empty result means the name was refused. It can't be confused with success, which has at
// least one non-empty part. Both separators may be mixed: `A.B::C` gives `A::B::C`.
std::string CppNamespace(std::string_view name) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the final part is pushed by the same branch as
    // the others. `name[i]` is read only when `end` is false.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const bool end = i == name.size();
        const bool dot = !end && name[i] == '.';
        // A single colon is no separator; it stays in its part, which then fails the identifier
        // test.
        const bool colons = !end && name.substr(i, 2) == "::";
        if (end || dot || colons) {
            // Empty parts are kept on purpose: a leading, trailing or doubled separator, or an
            // empty name, yields one, and the check below then refuses the whole name.
            parts.push_back(name.substr(start, i - start));
            // Steps over the second colon. For `A::B` the match is at 1, `i` becomes 2 and `start`
            // 3, the position of `B`.
            if (colons)
                ++i;
            start = i + 1;
        }
    }
    std::string out;
    for (std::string_view part : parts) {
        // One bad part rejects everything, so `Game.class.Data` returns an empty string, not a
        // shortened path.
        if (!IsCppIdentifier(part))
            return "";
        if (!out.empty())
            out += "::";
        out += part;
    }
    return out;
}

}  // namespace Quillmoor::Tools
