// The real game waits for lives by real time: a change of zone or daylight saving while the
// refill-time board counts down brings no life early, and a clock that was a year ahead and
// is put right brings the next life 30 minutes on, not a year on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scenario/support/LivesAndAdsPlay.h"
#include "support/TestZones.h"

namespace lives_ads {
namespace {

using namespace testzones;
using Zone = platform::ManualClock::Zone;

struct ChangeWhileWaiting {
    const char* name;
    std::int64_t nowUtc;
    Zone zoneAtStart;
    Zone zoneFromMinuteTen;
};

void PrintTo(const ChangeWhileWaiting& row, std::ostream* out) { *out << row.name; }

class WaitingThroughAZoneChange : public ::testing::TestWithParam<ChangeWhileWaiting> {};

TEST_P(WaitingThroughAZoneChange, TheRefillBoardWaitsThirtyRealMinutes) {
    const ChangeWhileWaiting& row = GetParam();
    SettingsFile settings;
    settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 0); });
    PlayedGame game(settings, {.nowUtc = row.nowUtc, .zone = row.zoneAtStart});
    game.Frames(2);
    game.Tap("AdsBoard(Clone)/NoButton");
    ASSERT_EQ(game.Instances("RemainTimeBoard"), 1);

    for (int minute = 1; minute < 30; ++minute) {
        if (minute == 10) game.clock().SetZone(row.zoneFromMinuteTen);
        game.clock().Advance(kMinute);
        game.Frames(2);
        ASSERT_EQ(SCS::GetRemainLife(), 0) << "after " << minute << " real minutes";
    }
    game.clock().Advance(59 * kSecond);
    game.Frames(2);
    EXPECT_EQ(game.LabelAt("RemainTimeBoard(Clone)/Canvas/CounterText"), "00 : 01");

    game.clock().Advance(kSecond);
    game.Frames(2);
    EXPECT_EQ(game.Instances("RemainTimeBoard"), 0);
    EXPECT_EQ(SCS::GetRemainLife(), 1);
    EXPECT_TRUE(game.RunUntilPlayable());
}

// The New York rows start at 01:50, ten minutes before the clocks change.
INSTANTIATE_TEST_SUITE_P(
    Changes, WaitingThroughAZoneChange,
    ::testing::Values(
        ChangeWhileWaiting{"FromUtcToUtcPlus14", AfternoonUtc(), FixedZone(0), FixedZone(14 * kHour)},
        ChangeWhileWaiting{"NewYorkClocksGoForward", pc::CivilToTicks(2027, 3, 14, 6, 50), NewYork2027(),
                           NewYork2027()},
        ChangeWhileWaiting{"NewYorkClocksGoBack", pc::CivilToTicks(2027, 11, 7, 5, 50), NewYork2027(),
                           NewYork2027()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LivesByRealTime, AClockAYearAheadPutRightBringsTheNextLifeThirtyMinutesLater) {
    const std::int64_t rightNow = AfternoonUtc();
    SettingsFile settings;
    settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 2); });
    PlayedGame game(settings, {.nowUtc = rightNow + 365 * 24 * kHour});
    ASSERT_TRUE(game.RunUntilPlayable());

    game.clock().Set(rightNow);
    game.LoseTheTry();
    game.Frames(2);
    EXPECT_EQ(SCS::GetRemainLife(), 1);
    EXPECT_EQ(LocalStartOf(game.StoredStart()), rightNow);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "30 : 00");
    game.clock().Advance(kSecond);
    game.Frames(1);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "29 : 59");

    game.clock().Advance(30 * kMinute - kSecond);
    game.Frames(2);
    EXPECT_EQ(SCS::GetRemainLife(), 2);
    EXPECT_EQ(LocalStartOf(game.StoredStart()), rightNow + 30 * kMinute);
}

}  // namespace
}  // namespace lives_ads
