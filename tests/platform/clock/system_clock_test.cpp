// The system clock's instant and the zone offsets it reads from the C library.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using platform::kTicksPerMinute;
using platform::kTicksPerSecond;
using platform::kUnixEpochTicks;

using platform::kTicksPerHour;

// UTC ticks of a calendar time, through the C library's own UTC conversion.
std::int64_t UtcTicks(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return kUnixEpochTicks + static_cast<std::int64_t>(timegm(&tm)) * kTicksPerSecond;
}

// Local wall-clock ticks use the same counting as UTC ticks.
std::int64_t LocalTicks(int year, int month, int day, int hour, int minute) {
    return UtcTicks(year, month, day, hour, minute);
}

// Runs each test in a given zone and puts the process's zone back afterwards.
class ZoneTest : public ::testing::Test {
protected:
    void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1); else unsetenv("TZ");
        tzset();
    }
    std::unique_ptr<platform::Clock> clock_ = platform::MakeSystemClock();

private:
    std::optional<std::string> saved_ = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(ZoneTest, NowIsTheSystemTimeInTicks) {
    const std::int64_t before = kUnixEpochTicks + static_cast<std::int64_t>(std::time(nullptr)) * kTicksPerSecond;
    const std::int64_t now = clock_->NowUtcTicks();
    // time() reads a coarse clock that may still name the second the finer one has just left.
    const std::int64_t after = kUnixEpochTicks + (static_cast<std::int64_t>(std::time(nullptr)) + 2) * kTicksPerSecond;
    EXPECT_GE(now, before);
    EXPECT_LT(now, after);
}

TEST_F(ZoneTest, UnixEpochConstantMatchesTheCalendar) {
    // 1970-01-01 is day 719162 of the proleptic Gregorian calendar counted from 0001-01-01.
    EXPECT_EQ(kUnixEpochTicks, 719162LL * platform::kTicksPerDay);
}

TEST_F(ZoneTest, OffsetsFollowTheZone) {
    const struct {
        const char* zone;
        std::int64_t utc;
        std::int64_t offset;
    } cases[] = {
        {"UTC", UtcTicks(2024, 1, 15, 12, 0), 0},
        {"UTC", UtcTicks(2024, 7, 15, 12, 0), 0},
        {"Asia/Tokyo", UtcTicks(2024, 1, 15, 12, 0), 9 * kTicksPerHour},
        {"Asia/Tokyo", UtcTicks(2024, 7, 15, 12, 0), 9 * kTicksPerHour},
        {"America/New_York", UtcTicks(2024, 1, 15, 12, 0), -5 * kTicksPerHour},
        {"America/New_York", UtcTicks(2024, 7, 15, 12, 0), -4 * kTicksPerHour},
        // Clocks went forward at 07:00 UTC on 2024-03-10 and back at 06:00 UTC on 2024-11-03.
        {"America/New_York", UtcTicks(2024, 3, 10, 6, 59), -5 * kTicksPerHour},
        {"America/New_York", UtcTicks(2024, 3, 10, 7, 0), -4 * kTicksPerHour},
        {"America/New_York", UtcTicks(2024, 11, 3, 5, 59), -4 * kTicksPerHour},
        {"America/New_York", UtcTicks(2024, 11, 3, 6, 0), -5 * kTicksPerHour},
        {"Asia/Kolkata", UtcTicks(2024, 1, 15, 12, 0), 5 * kTicksPerHour + 30 * kTicksPerMinute},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.utc));
        SetZone(c.zone);
        EXPECT_EQ(clock_->UtcOffsetTicksAt(c.utc), c.offset);
    }
}

TEST_F(ZoneTest, NowLocalAddsTheCurrentOffset) {
    SetZone("Asia/Tokyo");
    const std::int64_t local = clock_->NowLocalTicks();
    const std::int64_t utc = clock_->NowUtcTicks();
    EXPECT_NEAR(static_cast<double>(local - utc), static_cast<double>(9 * kTicksPerHour), 60.0 * kTicksPerSecond);
}

TEST_F(ZoneTest, OffsetForLocalTimeIsTheOneInForceThere) {
    const struct {
        const char* name;
        const char* zone;
        std::int64_t local;
        std::int64_t offset;
    } cases[] = {
        {"no zone rules", "UTC", LocalTicks(2024, 3, 10, 2, 30), 0},
        {"fixed offset", "Asia/Tokyo", LocalTicks(2024, 3, 10, 2, 30), 9 * kTicksPerHour},
        {"winter", "America/New_York", LocalTicks(2024, 1, 15, 12, 0), -5 * kTicksPerHour},
        {"summer", "America/New_York", LocalTicks(2024, 7, 15, 12, 0), -4 * kTicksPerHour},
        {"just before clocks go forward", "America/New_York", LocalTicks(2024, 3, 10, 1, 59), -5 * kTicksPerHour},
        {"just after clocks went forward", "America/New_York", LocalTicks(2024, 3, 10, 3, 0), -4 * kTicksPerHour},
        // 02:30 never shows on the wall that night: taken with the offset before the change.
        {"skipped hour", "America/New_York", LocalTicks(2024, 3, 10, 2, 30), -5 * kTicksPerHour},
        // 01:30 shows twice that night: its first occurrence, still in summer time.
        {"repeated hour", "America/New_York", LocalTicks(2024, 11, 3, 1, 30), -4 * kTicksPerHour},
        {"after the repeated hour", "America/New_York", LocalTicks(2024, 11, 3, 2, 0), -5 * kTicksPerHour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetZone(c.zone);
        EXPECT_EQ(clock_->UtcOffsetTicksForLocal(c.local), c.offset);
    }
}

TEST_F(ZoneTest, LocalTimeRoundTripsThroughUtc) {
    SetZone("America/New_York");
    // Every quarter hour across both changes of 2024, away from the skipped and repeated hours.
    for (std::int64_t utc = UtcTicks(2024, 3, 9, 0, 0); utc < UtcTicks(2024, 3, 12, 0, 0); utc += 15 * kTicksPerMinute) {
        const std::int64_t local = utc + clock_->UtcOffsetTicksAt(utc);
        const std::int64_t back = local - clock_->UtcOffsetTicksForLocal(local);
        EXPECT_EQ(back, utc) << "utc " << utc;
    }
    for (std::int64_t utc = UtcTicks(2024, 11, 2, 0, 0); utc < UtcTicks(2024, 11, 5, 0, 0); utc += 15 * kTicksPerMinute) {
        const std::int64_t local = utc + clock_->UtcOffsetTicksAt(utc);
        // The repeated hour's second pass reads back as its first; everything else exactly.
        const bool secondPass = utc >= UtcTicks(2024, 11, 3, 6, 0) && utc < UtcTicks(2024, 11, 3, 7, 0);
        const std::int64_t back = local - clock_->UtcOffsetTicksForLocal(local);
        EXPECT_EQ(back, secondPass ? utc - kTicksPerHour : utc) << "utc " << utc;
    }
}

TEST(ManualClockZone, OffsetForLocalUsesItsFixedOffset) {
    platform::ManualClock clock(UtcTicks(2024, 1, 1, 0, 0), 9 * kTicksPerHour);
    EXPECT_EQ(clock.UtcOffsetTicksForLocal(LocalTicks(2024, 6, 1, 12, 0)), 9 * kTicksPerHour);
    EXPECT_EQ(clock.NowLocalTicks(), UtcTicks(2024, 1, 1, 9, 0));
}

TEST(ManualClockZone, AZoneFunctionGivesTheOffsetAtEachInstantUntilAFixedOffsetIsSet) {
    platform::ManualClock clock(UtcTicks(2024, 1, 1, 0, 0));
    clock.SetZone([](std::int64_t utc) { return utc < UtcTicks(2024, 6, 1, 0, 0) ? 0 : kTicksPerHour; });
    EXPECT_EQ(clock.UtcOffsetTicksAt(UtcTicks(2024, 5, 31, 23, 59)), 0);
    EXPECT_EQ(clock.UtcOffsetTicksAt(UtcTicks(2024, 6, 1, 0, 0)), kTicksPerHour);
    clock.SetOffset(9 * kTicksPerHour);
    EXPECT_EQ(clock.UtcOffsetTicksAt(UtcTicks(2024, 6, 1, 0, 0)), 9 * kTicksPerHour);
}

}  // namespace
