/*
 * Converts between Unix milliseconds and DateTime, and formats time spans as clock text.
 * LongToDateTime wraps the count without any time-zone shift. DateTimeToLong lets Kind decide: Utc
 * returns the count as it is, while the other kinds are split into calendar fields and passed
 * through mktime, so their result depends on the process's time zone.
 */
#include "framework/common/TimeHelper.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace TamselFramework::Common {
namespace {

std::string TwoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, value < 0 ? "-%02lld" : "%02lld",
                  static_cast<long long>(std::llabs(value)));
    return text;
}

}  // namespace

DateTime DateTime::MinValue() {
    using namespace std::chrono;
    return DateTime{sys_time<milliseconds>(sys_days(year(1) / January / 1)),
                    DateTimeKind::Unspecified};
}

DateTime TimeHelper::LongToDateTime(int64_t longTime) {
    if (longTime < 1)
        return DateTime::MinValue();
    return DateTime{
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(longTime)),
        DateTimeKind::Unspecified};
}

int64_t TimeHelper::DateTimeToLong(const DateTime& dateTime) {
    using namespace std::chrono;
    int64_t utcMs = dateTime.Value.time_since_epoch().count();
    if (dateTime.Kind == DateTimeKind::Utc)
        return utcMs;
    // The fields are a local wall-clock time: let the C library find its UTC offset.
    auto days = floor<std::chrono::days>(dateTime.Value);
    // Flooring, unlike a truncating cast, keeps the time of day non-negative before 1970: -1 ms
    // becomes 1969-12-31 23:59:59.999.
    year_month_day date(days);
    hh_mm_ss<milliseconds> clock(dateTime.Value - days);
    std::tm local{};
    local.tm_year = int(date.year()) - 1900;
    local.tm_mon = int(unsigned(date.month())) - 1;
    local.tm_mday = int(unsigned(date.day()));
    local.tm_hour = int(clock.hours().count());
    local.tm_min = int(clock.minutes().count());
    local.tm_sec = int(clock.seconds().count());
    // A negative value makes mktime work out whether daylight saving applies on that date; 0 would
    // claim standard time.
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    // mktime counts whole seconds, so the milliseconds are added back here.
    return int64_t(seconds) * 1000 + clock.subseconds().count();
}

std::string TimeHelper::GetHHMMSS(std::chrono::milliseconds timeSpan, bool hasSpace) {
    using namespace std::chrono;
    int64_t totalSeconds = duration_cast<seconds>(timeSpan).count();
    // For 90061 seconds this is 25 % 24 = 1; with 1 minute and 1 second left, the text is
    // "01:01:01".
    int64_t hours = (totalSeconds / 3600) % 24;
    int64_t minutes = (totalSeconds / 60) % 60;
    int64_t secs = totalSeconds % 60;
    const char* separator = hasSpace ? " : " : ":";
    return TwoDigits(hours) + separator + TwoDigits(minutes) + separator + TwoDigits(secs);
}

}  // namespace TamselFramework::Common
