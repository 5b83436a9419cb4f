// The stored form of a local date: known values worked out from the bit layout, round trips,
// a zone with daylight saving, the UTC instant a stored date names, and the decimal text the
// store keeps.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/clock/PackedDate.h"
#include "support/TestZones.h"

namespace {

namespace pc = platform::clock;
using platform::kTicksPerDay;
using platform::kTicksPerMinute;
using platform::kTicksPerSecond;
using platform::kTicksPerHour;

// A zone with New York's 2026 rules: EST (UTC-5), EDT (UTC-4) from 2026-03-08 07:00 UTC to
// 2026-11-01 06:00 UTC. Wall times in the spring gap and the autumn repeat take standard time.
class EasternZone2026 : public platform::Clock {
public:
    explicit EasternZone2026(std::int64_t nowUtc) : now_(nowUtc) {}
    std::int64_t NowUtcTicks() const override { return now_; }
    std::int64_t UtcOffsetTicksAt(std::int64_t utc) const override {
        return utc >= pc::CivilToTicks(2026, 3, 8, 7) && utc < pc::CivilToTicks(2026, 11, 1, 6) ? -4 * kTicksPerHour
                                                                                                 : -5 * kTicksPerHour;
    }
    std::int64_t UtcOffsetTicksForLocal(std::int64_t local) const override {
        return local >= pc::CivilToTicks(2026, 3, 8, 3) && local < pc::CivilToTicks(2026, 11, 1, 1) ? -4 * kTicksPerHour
                                                                                                     : -5 * kTicksPerHour;
    }

private:
    std::int64_t now_;
};

TEST(CivilTicks, MatchTheCalendar) {
    EXPECT_EQ(pc::CivilToTicks(1, 1, 1), 0);
    EXPECT_EQ(pc::CivilToTicks(1970, 1, 1), platform::kUnixEpochTicks);
    // 2026-12-23 is day 739972 counted from 0001-01-01.
    EXPECT_EQ(pc::CivilToTicks(2026, 12, 23, 12), 739972 * kTicksPerDay + 12 * kTicksPerHour);
    // 2024 is a leap year, 1900 is not, 2000 is.
    EXPECT_EQ(pc::CivilToTicks(2024, 3, 1) - pc::CivilToTicks(2024, 2, 28), 2 * kTicksPerDay);
    EXPECT_EQ(pc::CivilToTicks(1900, 3, 1) - pc::CivilToTicks(1900, 2, 28), 1 * kTicksPerDay);
    EXPECT_EQ(pc::CivilToTicks(2000, 3, 1) - pc::CivilToTicks(2000, 2, 28), 2 * kTicksPerDay);
}

// Each expected text is (local ticks - offset) with bit 63 set, read as a signed number:
// e.g. 2026-12-23 12:00 at UTC+9 is 03:00 UTC = 639335916000000000 ticks;
// 639335916000000000 - 2^63 = -8584036120854775808.
struct KnownValue {
    const char* what;
    int y, mo, d, h, mi;
    int offsetHours;
    const char* text;
};

const KnownValue kKnown[] = {
    {"2026-12-23 12:00 at UTC+9", 2026, 12, 23, 12, 0, 9, "-8584036120854775808"},
    {"2026-12-23 12:00 at UTC-5", 2026, 12, 23, 12, 0, -5, "-8584035616854775808"},
    {"1960-01-01 00:00 at UTC+1, before 1970", 1960, 1, 1, 0, 0, 1, "-8605172296854775808"},
    // Packing 0001-01-01 00:00 east of Greenwich wraps the negative instant below 2^62.
    {"0001-01-01 00:00 at UTC+9, negative instant", 1, 1, 1, 0, 0, 9, "-4611686342427387904"},
};

TEST(PackedDate, KnownValuesAtAFixedOffsetAndTheirRoundTrip) {
    for (const auto& k : kKnown) {
        SCOPED_TRACE(k.what);
        platform::ManualClock clock(0, k.offsetHours * kTicksPerHour);
        std::int64_t local = pc::CivilToTicks(k.y, k.mo, k.d, k.h, k.mi);
        std::int64_t packed = pc::PackLocal(local, clock);
        EXPECT_EQ(pc::ToDecimal(packed), k.text);
        EXPECT_EQ(pc::KindOf(packed), pc::DateKind::Local);
        EXPECT_EQ(pc::UnpackToLocal(*pc::ParseDecimal(k.text), clock), local);
    }
}

TEST(PackedDate, ADaylightSavingZoneUsesTheOffsetInForceAtThatDateNotNow) {
    // "Now" is winter; a summer date is still packed with its summer offset.
    EasternZone2026 zone(pc::CivilToTicks(2026, 1, 15, 17));
    struct Row {
        const char* what;
        std::int64_t local;
        const char* text;
    } rows[] = {
        {"2026-07-01 12:00 EDT (UTC-4)", pc::CivilToTicks(2026, 7, 1, 12), "-8584186852854775808"},
        {"2026-01-15 12:00 EST (UTC-5)", pc::CivilToTicks(2026, 1, 15, 12), "-8584331104854775808"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::int64_t packed = pc::PackLocal(row.local, zone);
        EXPECT_EQ(pc::ToDecimal(packed), row.text);
        EXPECT_EQ(pc::UnpackToLocal(packed, zone), row.local);
    }
    // Across the spring change the stored instants are one real hour apart, as they should be:
    // 01:30 EST and 03:30 EDT on 2026-03-08.
    std::int64_t before = pc::PackLocal(pc::CivilToTicks(2026, 3, 8, 1, 30), zone);
    std::int64_t after = pc::PackLocal(pc::CivilToTicks(2026, 3, 8, 3, 30), zone);
    EXPECT_EQ(after - before, kTicksPerHour);
}

TEST(PackedDate, TheSameInstantReadsAsLocalTimeInWhateverZoneTheDeviceIsIn) {
    platform::ManualClock tokyo(0, 9 * kTicksPerHour);
    platform::ManualClock newYork(0, -5 * kTicksPerHour);
    std::int64_t packed = pc::PackLocal(pc::CivilToTicks(2026, 12, 23, 12), tokyo);
    EXPECT_EQ(pc::UnpackToLocal(packed, newYork), pc::CivilToTicks(2026, 12, 22, 22));
}

TEST(PackedDate, AnInstantPacksToTheTextItsLocalWallTimeGives) {
    platform::ManualClock newYork(0);
    newYork.SetZone(testzones::NewYork2027());
    platform::ManualClock tokyo(0, 9 * kTicksPerHour);
    struct Row {
        const char* what;
        const platform::Clock& clock;
        std::int64_t utc;
    } rows[] = {
        {"Tokyo", tokyo, pc::CivilToTicks(2027, 12, 23, 3)},
        {"New York in winter", newYork, pc::CivilToTicks(2027, 1, 15, 17)},
        {"New York in summer", newYork, pc::CivilToTicks(2027, 7, 1, 16)},
        {"01:30 EDT, the first pass of the hour that runs twice", newYork, pc::CivilToTicks(2027, 11, 7, 5, 30)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::int64_t wallTime = row.utc + row.clock.UtcOffsetTicksAt(row.utc);
        EXPECT_EQ(pc::PackInstantAsLocal(row.utc), pc::PackLocal(wallTime, row.clock));
        EXPECT_EQ(pc::UnpackToInstant(pc::PackInstantAsLocal(row.utc), row.clock), row.utc);
    }
}

TEST(PackedDate, AnInstantInTheSecondPassOfARepeatedHourKeepsItsOwnInstant) {
    // 01:30 EST on 2027-11-07 is 06:30 UTC; its wall time is also 01:30 EDT, an hour earlier,
    // which is what packing the wall time gives.
    platform::ManualClock newYork(0);
    newYork.SetZone(testzones::NewYork2027());
    const std::int64_t secondPass = pc::CivilToTicks(2027, 11, 7, 6, 30);
    EXPECT_EQ(pc::ToDecimal(pc::PackInstantAsLocal(secondPass)), "-8583760378854775808");
    EXPECT_EQ(pc::ToDecimal(pc::PackLocal(secondPass - 5 * kTicksPerHour, newYork)), "-8583760414854775808");
    EXPECT_EQ(pc::KindOf(pc::PackInstantAsLocal(secondPass)), pc::DateKind::Local);
}

TEST(PackedDate, TheInstantOfAStoredLocalDateIsTheSameInEveryZone) {
    platform::ManualClock tokyo(0, 9 * kTicksPerHour);
    platform::ManualClock newYork(0);
    newYork.SetZone(testzones::NewYork2027());
    const std::int64_t utc = pc::CivilToTicks(2026, 12, 23, 3);
    std::int64_t packed = *pc::ParseDecimal("-8584036120854775808");  // 2026-12-23 12:00 at UTC+9
    EXPECT_EQ(pc::UnpackToInstant(packed, tokyo), utc);
    EXPECT_EQ(pc::UnpackToInstant(packed, newYork), utc);
    // 0001-01-01 00:00 at UTC+9 was stored wrapped below 2^62; its instant is before 0001.
    EXPECT_EQ(pc::UnpackToInstant(*pc::ParseDecimal("-4611686342427387904"), tokyo), -9 * kTicksPerHour);
}

TEST(PackedDate, OtherKindsNameTheirInstantByTheirKind) {
    platform::ManualClock clock(0, 9 * kTicksPerHour);
    std::int64_t ticks = pc::CivilToTicks(2020, 5, 5, 5);
    EXPECT_EQ(pc::UnpackToInstant(ticks, clock), ticks - 9 * kTicksPerHour);            // a wall time
    EXPECT_EQ(pc::UnpackToInstant(ticks | (std::int64_t{1} << 62), clock), ticks);      // UTC
}

TEST(PackedDate, OtherKindsUnpackByTheirKind) {
    platform::ManualClock clock(0, 9 * kTicksPerHour);
    std::int64_t ticks = pc::CivilToTicks(2020, 5, 5, 5);
    EXPECT_EQ(pc::UnpackToLocal(ticks, clock), ticks);                                  // unspecified
    EXPECT_EQ(pc::UnpackToLocal(ticks | (std::int64_t{1} << 62), clock), ticks + 9 * kTicksPerHour);  // UTC
}

TEST(DecimalText, AcceptsOnlyTheStoredForm) {
    struct Row {
        const char* text;
        std::optional<std::int64_t> value;
    } rows[] = {
        {"-8584036120854775808", -8584036120854775808LL},
        {"0", 0},
        {"123", 123},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},  // overflow
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12a", std::nullopt},
        {"1,000", std::nullopt},
        {"2026-12-23", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(pc::ParseDecimal(row.text), row.value);
    }
    EXPECT_EQ(pc::ToDecimal(INT64_MIN), "-9223372036854775808");
}

TEST(SpanComponents, WholeMinutesAndSecondsModuloSixtyTruncatedTowardZero) {
    struct Row {
        std::int64_t span;
        int minutes, seconds;
    } rows[] = {
        {7 * kTicksPerMinute + 5 * kTicksPerSecond, 7, 5},
        {2 * kTicksPerHour + 30 * kTicksPerMinute, 30, 0},     // hours dropped
        {29 * kTicksPerMinute + 59 * kTicksPerSecond + 9'000'000, 29, 59},
        {-(5 * kTicksPerMinute + 3 * kTicksPerSecond), -5, -3},
        {-(kTicksPerHour + kTicksPerMinute), -1, 0},
        {-kTicksPerSecond / 2, 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(pc::MinutesComponent(row.span), row.minutes) << row.span;
        EXPECT_EQ(pc::SecondsComponent(row.span), row.seconds) << row.span;
    }
    EXPECT_DOUBLE_EQ(pc::TotalMinutes(90 * kTicksPerSecond), 1.5);
}

}  // namespace
