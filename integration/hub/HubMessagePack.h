// How the hub's records travel in MessagePack, matching the gateway's serializer: a record is a
// map keyed by its member names in declaration order, an enumeration is its value's name, a date
// is the timestamp extension (type -1), a list is an array and an absent value is nil.
//
// A record lists its members once, in wire order:
//
//   struct Notice {
//       std::string NoticeCode;
//       bool Active = false;
//       static constexpr auto Fields() {
//           return std::make_tuple(Hub::Field("NoticeCode", &Notice::NoticeCode),
//                                  Hub::Field("Active", &Notice::Active));
//       }
//   };
//
// Reading is lenient where the gateway may differ from us and strict where the value would be
// wrong: unknown keys are skipped, missing or nil members keep their defaults, an enumeration is
// read from its name, a numeric text or an integer, and an integer of any width that fits is
// taken; a value of the wrong type fails the whole decode (msgpack::type_error).
#pragma once
#ifndef MSGPACK_NO_BOOST
#define MSGPACK_NO_BOOST
#endif
#include <array>
#include <charconv>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <msgpack.hpp>

#include "engine/Result.h"

namespace Integration::Hub {

/// One member of a record: its key on the wire and where it lives.
template <typename Owner, typename Member>
struct HubField {
    std::string_view Key;
    Member Owner::*Pointer;
};

template <typename Owner, typename Member>
constexpr HubField<Owner, Member> Field(std::string_view key, Member Owner::*pointer) {
    return {key, pointer};
}

/// A record: a type that lists its members with a static Fields().
template <typename T>
concept HubRecord = requires {
    T::Fields();
};

/// The names of an enumeration's values; specialise with a static `Values` array of
/// {value, "Name"} pairs.
template <typename E>
struct HubEnumNames;

template <typename E>
concept HubEnum = std::is_enum_v<E> && requires {
    HubEnumNames<E>::Values;
};

/// The name of a known value, or empty.
template <HubEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [v, name] : HubEnumNames<E>::Values) {
        if (v == value)
            return name;
    }
    return {};
}

/// A point in time as the gateway sends it: whole seconds since 1970-01-01T00:00:00Z and the
/// nanoseconds within that second. Seconds before 1970 are negative. The default is the
/// gateway's empty date, 0001-01-01T00:00:00Z.
struct DateTime {
    static constexpr std::int64_t MIN_SECONDS = -62135596800;

    std::int64_t Seconds = MIN_SECONDS;
    std::uint32_t Nanoseconds = 0;

    static constexpr DateTime FromUnixSeconds(std::int64_t seconds, std::uint32_t nanos = 0) {
        return DateTime{seconds, nanos};
    }
    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

/// A date with the offset from UTC it was written with (the JSON action messages).
struct DateTimeOffset {
    DateTime Utc;
    int OffsetMinutes = 0;
    friend constexpr bool operator==(const DateTimeOffset&, const DateTimeOffset&) = default;
};

/// The MessagePack decoding limits for one hub message: the peer chooses the sizes, so they
/// are capped before anything is allocated.
msgpack::unpack_limit HubUnpackLimit(std::size_t maxMessageBytes);

/// Reads `T` from a decoded value; a value of the wrong shape is an error, never a crash.
template <typename T>
Engine::Result<T> DecodeValue(const msgpack::object& value) {
    try {
        T decoded{};
        value.convert(decoded);
        return decoded;
    } catch (const std::exception&) {
        return Engine::Error{"the value does not have the expected shape"};
    }
}

/// `value` packed alone.
template <typename T>
std::string EncodeValue(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return std::string(buffer.data(), buffer.size());
}

namespace detail {

inline std::string_view KeyOf(const msgpack::object& key) {
    return std::string_view(key.via.str.ptr, key.via.str.size);
}

template <typename Packer>
void PackKey(Packer& packer, std::string_view key) {
    const auto size = static_cast<std::uint32_t>(key.size());
    packer.pack_str(size);
    packer.pack_str_body(key.data(), size);
}

inline void StoreBigEndian(char* to, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        to[i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
}

inline std::uint64_t LoadBigEndian(const char* from, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<unsigned char>(from[i]);
    return value;
}

inline bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// A date as the timestamp extension, in its shortest form.
template <typename Packer>
void PackDate(Packer& packer, const DateTime& v) {
    char body[12];
    if (v.Nanoseconds == 0 && v.Seconds >= 0 &&
        v.Seconds <= std::numeric_limits<std::uint32_t>::max()) {
        StoreBigEndian(body, static_cast<std::uint64_t>(v.Seconds), 4);
        packer.pack_ext(4, -1);
        packer.pack_ext_body(body, 4);
    } else if (v.Seconds >= 0 && (static_cast<std::uint64_t>(v.Seconds) >> 34) == 0) {
        StoreBigEndian(body,
                       (static_cast<std::uint64_t>(v.Nanoseconds) << 34) |
                           static_cast<std::uint64_t>(v.Seconds),
                       8);
        packer.pack_ext(8, -1);
        packer.pack_ext_body(body, 8);
    } else {
        StoreBigEndian(body, v.Nanoseconds, 4);
        StoreBigEndian(body + 4, static_cast<std::uint64_t>(v.Seconds), 8);
        packer.pack_ext(12, -1);
        packer.pack_ext_body(body, 12);
    }
}

/// An enumeration value as its name, or as its number in text when it has none (as the
/// gateway does).
template <typename Packer, HubEnum E>
void PackEnum(Packer& packer, E value) {
    const std::string_view name = EnumName(value);
    if (name.empty())
        PackKey(packer, std::to_string(static_cast<long long>(value)));
    else
        PackKey(packer, name);
}

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename Packer>
void PackText(Packer& packer, const std::string& text) {
    // The size check of msgpack's own string adaptor.
    const std::size_t size = text.size();
    if (size > std::numeric_limits<std::uint32_t>::max())
        throw msgpack::container_size_overflow("string size overflow");
    packer.pack_str(static_cast<std::uint32_t>(size));
    packer.pack_str_body(text.data(), static_cast<std::uint32_t>(size));
}

/// Packs a member as msgpack's adaptors would, byte for byte, but with texts, absent values
/// and lists of records written here: a record holds mostly those, and each adaptor hop costs
/// a call chain per member.
template <typename Packer, HubRecord T>
void PackRecord(Packer& packer, const T& record);

template <typename Packer, typename M>
void PackMember(Packer& packer, const M& member) {
    if constexpr (std::is_same_v<M, std::string>) {
        PackText(packer, member);
    } else if constexpr (std::is_same_v<M, DateTime>) {
        PackDate(packer, member);
    } else if constexpr (HubEnum<M>) {
        PackEnum(packer, member);
    } else if constexpr (HubRecord<M>) {
        PackRecord(packer, member);
    } else if constexpr (IsOptional<M>::value) {
        if (member)
            PackMember(packer, *member);
        else
            packer.pack_nil();
    } else if constexpr (IsVector<M>::value) {
        using Element = typename M::value_type;
        if constexpr (HubRecord<Element> || std::is_same_v<Element, std::string>) {
            if (member.size() > std::numeric_limits<std::uint32_t>::max())
                throw msgpack::container_size_overflow("array size overflow");
            packer.pack_array(static_cast<std::uint32_t>(member.size()));
            for (const Element& element : member)
                PackMember(packer, element);
        } else {
            packer.pack(member);  // e.g. bytes, which msgpack writes as bin
        }
    } else {
        packer.pack(member);
    }
}

template <typename Packer, typename T, typename Fields, std::size_t... I>
void PackFields(Packer& packer, const T& record, const Fields& fields, std::index_sequence<I...>) {
    ((PackKey(packer, std::get<I>(fields).Key),
      PackMember(packer, record.*(std::get<I>(fields).Pointer))),
     ...);
}

/// A record as the map of its members in declaration order.
template <typename Packer, HubRecord T>
void PackRecord(Packer& packer, const T& record) {
    static constexpr auto fields = T::Fields();
    constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;
    packer.pack_map(static_cast<std::uint32_t>(count));
    PackFields(packer, record, fields, std::make_index_sequence<count>());
}

/// Reads a member unless the value is nil (nil leaves the default). An optional member is
/// read in place: msgpack's own optional adaptor would copy the whole value once more.
template <typename M>
void ReadMember(const msgpack::object& value, M& member) {
    if (value.type == msgpack::type::NIL)
        return;
    if constexpr (IsOptional<M>::value) {
        member.emplace();
        value.convert(*member);
    } else {
        value.convert(member);
    }
}

/// Reads the member at `index` if its key is `key`.
template <typename Fields, typename T, std::size_t... I>
bool ReadField(const Fields& fields, std::size_t index, std::string_view key,
               const msgpack::object& value, T& record, std::index_sequence<I...>) {
    return ((I == index && SameKey(key, std::get<I>(fields).Key)
                 ? (ReadMember(value, record.*(std::get<I>(fields).Pointer)), true)
                 : false) ||
            ...);
}

/// Reads the member whose key is `key`, if there is one (an unknown key is skipped).
template <typename Fields, typename T, std::size_t... I>
void ReadAnyField(const Fields& fields, std::string_view key, const msgpack::object& value,
                  T& record, std::index_sequence<I...>) {
    (void)((SameKey(key, std::get<I>(fields).Key)
                ? (ReadMember(value, record.*(std::get<I>(fields).Pointer)), true)
                : false) ||
           ...);
}

}  // namespace detail
}  // namespace Integration::Hub

namespace msgpack {
MSGPACK_API_VERSION_NAMESPACE(MSGPACK_DEFAULT_API_NS) {
    namespace adaptor {

    template <typename T>
    struct pack<T, std::enable_if_t<Integration::Hub::HubRecord<T>>> {
        template <typename Stream>
        msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& packer, const T& v) const {
            Integration::Hub::detail::PackRecord(packer, v);
            return packer;
        }
    };

    template <typename T>
    struct convert<T, std::enable_if_t<Integration::Hub::HubRecord<T>>> {
        const msgpack::object& operator()(const msgpack::object& o, T& v) const {
            if (o.type == msgpack::type::NIL)
                return o;  // an absent record inside a list reads as a default one
            if (o.type != msgpack::type::MAP)
                throw msgpack::type_error();
            constexpr auto fields = T::Fields();
            constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;
            for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
                const msgpack::object_kv& entry = o.via.map.ptr[i];
                if (entry.key.type != msgpack::type::STR)
                    continue;
                const std::string_view key = Integration::Hub::detail::KeyOf(entry.key);
                // The gateway writes the members in order, so the i-th key is tried first.
                if (!Integration::Hub::detail::ReadField(fields, i, key, entry.val, v,
                                                         std::make_index_sequence<count>()))
                    Integration::Hub::detail::ReadAnyField(fields, key, entry.val, v,
                                                           std::make_index_sequence<count>());
            }
            return o;
        }
    };

    template <typename E>
    struct pack<E, std::enable_if_t<Integration::Hub::HubEnum<E>>> {
        template <typename Stream>
        msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& packer, E value) const {
            Integration::Hub::detail::PackEnum(packer, value);
            return packer;
        }
    };

    template <typename E>
    struct convert<E, std::enable_if_t<Integration::Hub::HubEnum<E>>> {
        const msgpack::object& operator()(const msgpack::object& o, E& v) const {
            using Underlying = std::underlying_type_t<E>;
            if (o.type == msgpack::type::STR) {
                const std::string_view text = Integration::Hub::detail::KeyOf(o);
                for (const auto& [value, name] : Integration::Hub::HubEnumNames<E>::Values) {
                    if (name == text) {
                        v = value;
                        return o;
                    }
                }
                long long number = 0;
                const char* first = text.data();
                const char* last = first + text.size();
                auto [end, error] = std::from_chars(first, last, number);
                if (error != std::errc() || end != last || text.empty() ||
                    number < std::numeric_limits<Underlying>::min() ||
                    number > std::numeric_limits<Underlying>::max())
                    throw msgpack::type_error();
                v = static_cast<E>(number);
                return o;
            }
            v = static_cast<E>(o.as<Underlying>());  // any integer width; out of range throws
            return o;
        }
    };

    template <>
    struct pack<Integration::Hub::DateTime> {
        template <typename Stream>
        msgpack::packer<Stream>& operator()(msgpack::packer<Stream>& packer,
                                            const Integration::Hub::DateTime& v) const {
            Integration::Hub::detail::PackDate(packer, v);
            return packer;
        }
    };

    template <>
    struct convert<Integration::Hub::DateTime> {
        const msgpack::object& operator()(const msgpack::object& o,
                                          Integration::Hub::DateTime& v) const {
            if (o.type != msgpack::type::EXT || o.via.ext.type() != -1)
                throw msgpack::type_error();
            using Integration::Hub::detail::LoadBigEndian;
            const char* data = o.via.ext.data();
            switch (o.via.ext.size) {
                case 4:
                    v = Integration::Hub::DateTime{
                        static_cast<std::int64_t>(LoadBigEndian(data, 4)), 0};
                    break;
                case 8: {
                    std::uint64_t packed = LoadBigEndian(data, 8);
                    v = Integration::Hub::DateTime{
                        static_cast<std::int64_t>(packed & 0x00000003ffffffffULL),
                        static_cast<std::uint32_t>(packed >> 34)};
                    break;
                }
                case 12:
                    v = Integration::Hub::DateTime{
                        static_cast<std::int64_t>(LoadBigEndian(data + 4, 8)),
                        static_cast<std::uint32_t>(LoadBigEndian(data, 4))};
                    break;
                default:
                    throw msgpack::type_error();
            }
            if (v.Nanoseconds >= 1000000000U)
                throw msgpack::type_error();
            return o;
        }
    };

    }  // namespace adaptor
}  // MSGPACK_API_VERSION_NAMESPACE
}  // namespace msgpack
