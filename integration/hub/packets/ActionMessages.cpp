#include "integration/hub/packets/ActionMessages.h"

#include <cctype>

namespace Network::RealTime::Packets {
namespace {

using ::RealTime::Gateway::Shared::DateTime;
using ::RealTime::Gateway::Shared::DateTimeOffset;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

bool IsLeap(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned DaysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

/// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, unsigned& value) {
    if (pos + count > text.size())
        return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

const std::string* StringOrNull(const nlohmann::json& json) {
    return json.is_string() ? json.get_ptr<const std::string*>() : nullptr;
}

}  // namespace

const nlohmann::json* FindJsonMember(const nlohmann::json& object, std::string_view name) {
    if (!object.is_object())
        return nullptr;
    auto exact = object.find(std::string(name));
    if (exact != object.end())
        return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoringCase(it.key(), name))
            return &it.value();
    }
    return nullptr;
}

std::optional<DateTimeOffset> ParseDateTimeOffset(std::string_view text) {
    std::size_t pos = 0;
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, day))
        return std::nullopt;
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' '))
        return std::nullopt;
    ++pos;
    if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, second))
        return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::uint32_t nanos = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 9)
                nanos = nanos * 10 + static_cast<std::uint32_t>(text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0)
            return std::nullopt;
        for (std::size_t i = digits; i < 9; ++i)
            nanos *= 10;
    }
    int offsetMinutes = 0;
    if (pos < text.size()) {
        const char sign = text[pos];
        if (sign == 'Z' || sign == 'z') {
            ++pos;
        } else if (sign == '+' || sign == '-') {
            ++pos;
            unsigned offsetHours = 0, offsetMins = 0;
            if (!Digits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
                !Digits(text, pos, 2, offsetMins) || offsetHours > 14 || offsetMins > 59)
                return std::nullopt;
            offsetMinutes = static_cast<int>(offsetHours * 60 + offsetMins);
            if (sign == '-')
                offsetMinutes = -offsetMinutes;
        } else {
            return std::nullopt;
        }
    }
    if (pos != text.size())
        return std::nullopt;
    const std::int64_t local = DaysFromCivil(year, month, day) * 86400 +
                               static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    DateTimeOffset parsed;
    parsed.Utc = DateTime{local - static_cast<std::int64_t>(offsetMinutes) * 60, nanos};
    parsed.OffsetMinutes = offsetMinutes;
    return parsed;
}

void ReadJson(const nlohmann::json& json,
              ::RealTime::Gateway::Shared::GameContentBlockStateInfo& v) {
    if (const nlohmann::json* block = FindJsonMember(json, "Block"))
        v.Block = block->get<bool>();
    if (const nlohmann::json* code = FindJsonMember(json, "ContentCode")) {
        if (const std::string* text = StringOrNull(*code)) {
            v.ContentCode = *text;
        } else if (!code->is_null()) {
            throw nlohmann::json::type_error::create(302, "ContentCode is not a text", code);
        }
    }
}

void ReadJson(const nlohmann::json& json, KickoutAccountStateChangeContents& v) {
    if (const nlohmann::json* type = FindJsonMember(json, "Type"))
        v.Type = type->get<std::int32_t>();
}

void ReadJson(const nlohmann::json& json, NonContentMessage& v) {
    (void)json;
    (void)v;
}

void ReadJson(const nlohmann::json& json, KickoutMaintenanceBreakContents& v) {
    if (const nlohmann::json* message = FindJsonMember(json, "message")) {
        if (const std::string* text = StringOrNull(*message)) {
            v.message = *text;
        } else if (!message->is_null()) {
            throw nlohmann::json::type_error::create(302, "message is not a text", message);
        }
    }
    if (const nlohmann::json* end = FindJsonMember(json, "endDateTime")) {
        const std::string* text = StringOrNull(*end);
        std::optional<DateTimeOffset> parsed =
            text != nullptr ? ParseDateTimeOffset(*text) : std::nullopt;
        if (!parsed)
            throw nlohmann::json::type_error::create(302, "endDateTime is not a date", end);
        v.endDateTime = *parsed;
    }
}

}  // namespace Network::RealTime::Packets
