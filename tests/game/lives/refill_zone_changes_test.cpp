// Lives come back by real time: a change of time zone or of daylight saving, while the game
// runs or while it is closed, brings no life and takes none.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/support/LivesKit.h"
#include "support/TestZones.h"

namespace refill_zone_changes {
namespace {

using namespace livestest;
using namespace testzones;
namespace pc = platform::clock;
using S = StatusControlScript;
using Zone = platform::ManualClock::Zone;

// Used with the fixed-offset zones, where the wall clock jumps only because the test switches the
// zone.
const std::int64_t kNoonUtc = pc::CivilToTicks(2027, 1, 20, 12);
// 01:50 in New York on the nights the clocks change: ten minutes before 02:00 EST becomes
// 03:00 EDT, and ten minutes before 02:00 EDT becomes 01:00 EST.
const std::int64_t kBeforeSpringForwardUtc = pc::CivilToTicks(2027, 3, 14, 6, 50);
// EDT is four hours behind UTC, so 05:50 UTC is 01:50. The March instant falls under EST, five
// hours behind, so there 06:50 UTC is the same local time.
const std::int64_t kBeforeFallBackUtc = pc::CivilToTicks(2027, 11, 7, 5, 50);

// The New York rows give the same zone twice: their jump comes from the zone's own daylight saving
// rule, ten minutes after the start. The other rows jump because the test switches from one fixed
// offset to another.
struct ChangeDuringARun {
    const char* name;
    std::int64_t startUtc;
    Zone zoneAtStart;
    Zone zoneFromMinuteTen;
};

// GoogleTest finds this overload by argument type and prints the row's name in messages instead of
// the raw bytes of the struct.
void PrintTo(const ChangeDuringARun& row, std::ostream* out) { *out << row.name; }

class RefillDuringAZoneChange : public ::testing::TestWithParam<ChangeDuringARun> {};

// Runs the period one real minute at a time, so a life given or lost by a jump of the wall clock
// is caught at the minute it happens.
TEST_P(RefillDuringAZoneChange, OnlyThirtyRealMinutesBringALife) {
    const ChangeDuringARun& row = GetParam();
    LivesKit kit(row.startUtc);
    kit.clock().SetZone(row.zoneAtStart);
    kit.store().SetInt("RemainLife", 1);
    auto& timer = kit.AddClockAndRefill();
    kit.Frame();  // a first run: the period starts now
    for (int minute = 1; minute < 30; ++minute) {
        // Counted by the wall clock, going from UTC to UTC+14 would look like 28 whole periods,
        // and going from UTC+14 to UTC-12 like 26 hours backwards.
        if (minute == 10) kit.clock().SetZone(row.zoneFromMinuteTen);
        kit.Run(1, kMinute);
        kit.Frame();
        ASSERT_EQ(S::GetRemainLife(), 1) << "after " << minute << " real minutes";
    }
    // The loop stops at 29 minutes, so these 59 seconds leave one second of the period.
    kit.Run(1, 59 * kSecond);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "00 : 01");
    EXPECT_EQ(kit.ClockLabel(), "29 59");

    kit.Run(1, kSecond);
    // A second frame, because the refill step may collect the clock's deposit one frame after it
    // is made.
    kit.Frame();
    EXPECT_EQ(S::GetRemainLife(), 2);
    EXPECT_EQ(timer.StartUtcTicks(), row.startUtc + 30 * kMinute);
    EXPECT_EQ(kit.StoredStartUtc(), row.startUtc + 30 * kMinute);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "30 : 00");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RefillDuringAZoneChange,
    ::testing::Values(ChangeDuringARun{"FromUtcToUtcPlus14", kNoonUtc, FixedZone(0), FixedZone(14 * kHour)},
                      ChangeDuringARun{"FromUtcPlus14ToUtcMinus12", kNoonUtc, FixedZone(14 * kHour),
                                       FixedZone(-12 * kHour)},
                      ChangeDuringARun{"NewYorkClocksGoForward", kBeforeSpringForwardUtc, NewYork2027(),
                                       NewYork2027()},
                      ChangeDuringARun{"NewYorkClocksGoBack", kBeforeFallBackUtc, NewYork2027(), NewYork2027()}),
    [](const auto& info) { return std::string(info.param.name); });

// closedFor is real time, whatever the wall clocks say. The expected values follow from it alone:
// whole 30-minute periods become lives, and the remainder is taken off 30 : 00.
struct ChangeBetweenRuns {
    const char* name;
    std::int64_t closedAtUtc;
    Zone closedIn;
    std::int64_t closedFor;
    Zone openedIn;
    int livesEarned;
    const char* remainText;
};

void PrintTo(const ChangeBetweenRuns& row, std::ostream* out) { *out << row.name; }

class RefillAfterAZoneChange : public ::testing::TestWithParam<ChangeBetweenRuns> {};

TEST_P(RefillAfterAZoneChange, TheStoredStartCountsTheRealTimeThatPassed) {
    const ChangeBetweenRuns& row = GetParam();
    // Both kits share this store, so the start and lives saved by the first run are what the
    // second run finds.
    std::shared_ptr<platform::SettingsStore> store(platform::MakeMemorySettings());
    {
        LivesKit before(row.closedAtUtc, 0, store);
        before.clock().SetZone(row.closedIn);
        store->SetInt("RemainLife", 1);
        before.AddClockAndRefill();
        // With no stored start, this first frame begins the period at closedAtUtc, the instant the
        // checks below count from.
        before.Frame();
    }
    LivesKit after(row.closedAtUtc + row.closedFor, 0, store);
    // The new zone is in place before the clock is added, so the stored start is read under a
    // different offset than the one it was saved under.
    after.clock().SetZone(row.openedIn);
    auto& timer = after.AddClockAndRefill();
    after.Frame();
    after.Frame();
    EXPECT_EQ(S::GetRemainLife(), 1 + row.livesEarned);
    // The start moves by whole periods only. Closed for 95 minutes, three lives move it on 90
    // minutes, and the 5 left over show as 25 : 00.
    EXPECT_EQ(timer.StartUtcTicks(), row.closedAtUtc + row.livesEarned * 30 * kMinute);
    EXPECT_EQ(after.StoredStartUtc(), row.closedAtUtc + row.livesEarned * 30 * kMinute);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), row.remainText);
}

// In the first row 21:00 in Tokyo becomes 07:40 in New York, 13 h 20 min earlier on the wall
// clock, yet 40 real minutes give one life and leave 20 : 00.
INSTANTIATE_TEST_SUITE_P(
    Changes, RefillAfterAZoneChange,
    ::testing::Values(
        ChangeBetweenRuns{"ClosedInTokyoOpenedInNewYork", kNoonUtc, FixedZone(9 * kHour), 40 * kMinute,
                          FixedZone(-5 * kHour), 1, "20 : 00"},
        ChangeBetweenRuns{"ClosedAtUtcOpenedAtUtcPlus14", kNoonUtc, FixedZone(0), 2 * kSecond, FixedZone(14 * kHour),
                          0, "29 : 58"},
        ChangeBetweenRuns{"ClosedAtUtcPlus14OpenedAtUtcMinus12", kNoonUtc, FixedZone(14 * kHour), 95 * kMinute,
                          FixedZone(-12 * kHour), 3, "25 : 00"},
        // 01:50 EST to 03:15 EDT: the wall clock says 85 minutes.
        ChangeBetweenRuns{"AcrossNewYorkClocksGoingForward", kBeforeSpringForwardUtc, NewYork2027(), 25 * kMinute,
                          NewYork2027(), 0, "05 : 00"},
        // 01:50 EDT to 01:29 EST: the wall clock says 21 minutes back.
        ChangeBetweenRuns{"AcrossNewYorkClocksGoingBack39Minutes", kBeforeFallBackUtc, NewYork2027(), 39 * kMinute,
                          NewYork2027(), 1, "21 : 00"},
        // 01:50 EDT to 02:19 EST: the wall clock says 29 minutes.
        ChangeBetweenRuns{"AcrossNewYorkClocksGoingBack89Minutes", kBeforeFallBackUtc, NewYork2027(), 89 * kMinute,
                          NewYork2027(), 2, "01 : 00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace refill_zone_changes
