/*
 * Checks the formatting of time spans and the conversion between Unix milliseconds and a date-time
 * that carries a kind. The kind decides how clock fields are read on the way back: as UTC, or as
 * local time when it is Local or Unspecified.
 */
#include "framework/common/TimeHelper.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using TamselFramework::Common::DateTime;
using TamselFramework::Common::DateTimeKind;
using TamselFramework::Common::TimeHelper;

TEST(TimeHelper, HHMMSSExcludesWholeDays) {
    struct Case {
        milliseconds span;
        bool hasSpace;
        const char* text;
    };
    // Whole days are dropped: 123 hours are 5 days and 3 hours, giving 03. Milliseconds are cut
    // off, not rounded. In a negative span each non-zero field carries its own sign.
    const Case cases[] = {
        {hours(1) + minutes(2) + seconds(3), false, "01:02:03"},
        {hours(1) + minutes(2) + seconds(3), true, "01 : 02 : 03"},
        {hours(25), false, "01:00:00"},
        {hours(48) + seconds(59) + milliseconds(999), false, "00:00:59"},
        {milliseconds(0), false, "00:00:00"},
        {hours(123), false, "03:00:00"},
        {-(hours(1) + minutes(2)), false, "-01:-02:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeHelper::GetHHMMSS(c.span, c.hasSpace), c.text);
}

TEST(TimeHelper, LongToDateTimeGivesUtcClockTimeAndMinBelowOne) {
    EXPECT_EQ(TimeHelper::LongToDateTime(0), DateTime::MinValue());
    EXPECT_EQ(TimeHelper::LongToDateTime(-5), DateTime::MinValue());
    auto min = year_month_day(floor<days>(DateTime::MinValue().Value));
    EXPECT_EQ(min, year(1) / January / 1);

    // 1700000000123 ms after the Unix epoch is 14 November 2023, 22:13:20.123 UTC.
    auto date = TimeHelper::LongToDateTime(1700000000123);
    // The fields hold UTC time but the kind does not say so, which matters when the value is
    // converted back.
    EXPECT_EQ(date.Kind, DateTimeKind::Unspecified);
    auto day = floor<days>(date.Value);
    EXPECT_EQ(year_month_day(day), year(2023) / November / 14);
    hh_mm_ss clock(date.Value - day);
    EXPECT_EQ(clock.hours().count(), 22);
    EXPECT_EQ(clock.minutes().count(), 13);
    EXPECT_EQ(clock.seconds().count(), 20);
    EXPECT_EQ(clock.subseconds().count(), 123);
}

// TZ applies to the whole process, and tzset has to follow each change for the C library to pick
// it up.
TEST(TimeHelper, DateTimeToLongReadsZonelessTimesAsLocal) {
    ::setenv("TZ", "KST-9", 1);
    ::tzset();
    // POSIX writes offsets with the opposite sign, so KST-9 is nine hours ahead of UTC. Reading
    // 22:13:20 as local time therefore gives 13:13:20 UTC.
    auto wall = TimeHelper::LongToDateTime(1700000000123);
    EXPECT_EQ(TimeHelper::DateTimeToLong({wall.Value, DateTimeKind::Utc}), 1700000000123);
    // The same wall-clock fields read as Korean local time are nine hours earlier in UTC.
    EXPECT_EQ(TimeHelper::DateTimeToLong(wall), 1700000000123 - 9LL * 3600 * 1000);
    EXPECT_EQ(TimeHelper::DateTimeToLong({wall.Value, DateTimeKind::Local}),
              1700000000123 - 9LL * 3600 * 1000);
    ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
