// Unix-time conversions and the "HH:MM:SS" text of a time span.
#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace TamselFramework::Common {

/// Whether a date-time is UTC, local, or carries no zone.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A calendar instant with millisecond precision, from year 1 on.
struct DateTime {
    std::chrono::sys_time<std::chrono::milliseconds> Value{};
    DateTimeKind Kind = DateTimeKind::Unspecified;

    /// Year 1, January 1, midnight.
    static DateTime MinValue();
    bool operator==(const DateTime&) const = default;
};

class TimeHelper {
public:
    /// Unix milliseconds to the UTC clock time, carrying no zone; below 1 gives MinValue.
    static DateTime LongToDateTime(int64_t longTime);

    /// A date-time to Unix milliseconds; Unspecified and Local are read as local time.
    static int64_t DateTimeToLong(const DateTime& dateTime);

    /// "HH:MM:SS" (or "HH : MM : SS" with `hasSpace`); hours exclude whole days.
    static std::string GetHHMMSS(std::chrono::milliseconds timeSpan, bool hasSpace = false);
};

}  // namespace TamselFramework::Common
