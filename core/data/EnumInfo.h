// Names of the values of a data enumeration, so a table cell may hold a value's number or its
// name, and the packer and the generator can list what a column accepts. Values are numbered by
// position from 0, as the sheets number them.
//
//   QUILLMOOR_ENUM(WaveType, None, Elite, Boss)
//   DescribeEnum(WaveType{}).ValueOf("Boss");   // 2
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Tamsel::DataControl {

struct EnumInfo {
    std::string_view Name;
    std::span<const std::string_view> Members;

    /// The member named `value`, or empty for a number outside the list.
    constexpr std::string_view NameOf(std::int32_t value) const {
        return Contains(value) ? Members[static_cast<std::size_t>(value)] : std::string_view{};
    }
    /// The value of the member spelled exactly `name`.
    constexpr std::optional<std::int32_t> ValueOf(std::string_view name) const {
        for (std::size_t i = 0; i < Members.size(); ++i) {
            if (Members[i] == name)
                return static_cast<std::int32_t>(i);
        }
        return std::nullopt;
    }
    constexpr bool Contains(std::int32_t value) const {
        return value >= 0 && static_cast<std::size_t>(value) < Members.size();
    }
};

namespace Detail {

constexpr bool IsListSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::size_t CountEnumNames(std::string_view list) {
    std::size_t commas = 0;
    bool any = false;
    for (char c : list) {
        if (c == ',')
            ++commas;
        else if (!IsListSpace(c))
            any = true;
    }
    return any ? commas + 1 : 0;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> SplitEnumNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    std::size_t index = 0;
    while (index < N) {
        std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && IsListSpace(item.front()))
            item.remove_prefix(1);
        while (!item.empty() && IsListSpace(item.back()))
            item.remove_suffix(1);
        names[index++] = item;
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace Detail

/// True for an enumeration declared with QUILLMOOR_ENUM (found through DescribeEnum).
template <class E>
concept DataEnum = std::is_enum_v<E> && requires(E e) {
    { DescribeEnum(e) } -> std::same_as<const EnumInfo&>;
};

}  // namespace Tamsel::DataControl

/// Declares `enum class EnumName : int32_t` with the listed members numbered 0, 1, 2... and its
/// name table, found by `DescribeEnum(EnumName{})`. Use it inside the enumeration's namespace.
#define QUILLMOOR_ENUM(EnumName, ...)                                                             \
    enum class EnumName : std::int32_t { __VA_ARGS__ };                                           \
    inline constexpr auto EnumName##_MemberNames = ::Tamsel::DataControl::Detail::SplitEnumNames< \
        ::Tamsel::DataControl::Detail::CountEnumNames(#__VA_ARGS__)>(#__VA_ARGS__);               \
    inline constexpr ::Tamsel::DataControl::EnumInfo EnumName##_Info{#EnumName,                   \
                                                                     EnumName##_MemberNames};     \
    constexpr const ::Tamsel::DataControl::EnumInfo& DescribeEnum(EnumName) {                     \
        return EnumName##_Info;                                                                   \
    }
