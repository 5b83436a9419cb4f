// Lives coming back on the clock, in the real game: period boundaries, a game closed for a
// while, full lives, a clock set back, a start instant centuries old, a change of time zone
// between runs, and a store that is asked to save every frame but writes only changes.
#include <gtest/gtest.h>

#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

// Checks how lives are earned as the clock moves, by comparing the life count, the stored period
// start and the time texts. Each test seeds a settings file before building the game on it, moves
// the clock by hand and then runs a few frames so the game can react. The settings file outlives
// the game, which lets a second game pick up what the first one stored. A period is 30 minutes,
// and the start is expected to advance by whole periods, so time already waited is kept.
TEST(LivesRefill, OneLifeComesExactlyAtTheEndOfAPeriodAndNotATenthOfASecondBefore) {
    const std::int64_t now = AfternoonUtc();
    // 29 minutes 59.9 seconds have passed, a tenth of a second short of a full period.
    const std::int64_t start = now - 30 * kMinute + kSecond / 10;
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("RemainLife", 3);
        s.SetString("StartTime", StoredStartFor(start));
    });
    PlayedGame game(settings, {.nowUtc = now});
    game.Frames(3);
    EXPECT_EQ(SCS::GetRemainLife(), 3);
    // One icon fewer than the lives: 3 lives show 2 icons here, and 4 show 3 below.
    EXPECT_EQ(game.LifeIconsShown(), 2);
    // This label shows the time passed, cut to whole seconds, while GetRemainTimeText() gives the
    // time left.
    EXPECT_EQ(game.LabelAt("ClockObject/MessageText"), "29 59");
    EXPECT_EQ(LocalStartOf(game.StoredStart()), start);

    // The clock now stands exactly on the boundary, which already counts as the end of the period.
    game.clock().Advance(kSecond / 10);
    game.Frames(2);
    EXPECT_EQ(SCS::GetRemainLife(), 4);
    EXPECT_EQ(game.LifeIconsShown(), 3);
    EXPECT_EQ(LocalStartOf(game.StoredStart()), start + 30 * kMinute);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "30 : 00");
    // Read from the settings file and not from the running game. The fallback of -100 cannot be
    // mistaken for a life count.
    EXPECT_EQ(settings.StoredInt("RemainLife", -100), 4);
}

TEST(LivesRefill, AGameClosedFor95MinutesCreditsThreeLivesInItsFirstFrameAndShowsAbout25MinutesLeft) {
    const std::int64_t closedAt = AfternoonUtc();
    SettingsFile settings;
    // No StartTime is seeded, so the first run has to set one itself.
    settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 2); });
    {
        PlayedGame first(settings, {.nowUtc = closedAt});
        first.Frames(5);
        EXPECT_EQ(LocalStartOf(first.StoredStart()), closedAt) << "a first run starts the period then";
    }

    // 95 minutes are three periods and 5 minutes over, so 2 lives become 5.
    PlayedGame again(settings, {.nowUtc = closedAt + 95 * kMinute});
    again.Frames(1);
    // In the first frame earned lives may still sit in sDeposit, so the sum is checked. After one
    // more frame RemainLife alone must hold all five.
    EXPECT_EQ(SCS::GetRemainLife() + TimeHandleScript::sDeposit, 5) << "three lives earned in the first frame";
    again.Frames(1);
    EXPECT_EQ(SCS::GetRemainLife(), 5);
    EXPECT_EQ(again.LifeIconsShown(), 4);
    // The start moves by 90 minutes and not to the present. The 5 minutes over stay counted, which
    // leaves 25.
    EXPECT_EQ(LocalStartOf(again.StoredStart()), closedAt + 90 * kMinute);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "25 : 00");
    EXPECT_EQ(again.LabelAt("ClockObject/MessageText"), "5 0");
}

TEST(LivesRefill, WithFullLivesTheEarnedLivesAreLostButThePeriodStillMoves) {
    const std::int64_t now = AfternoonUtc();
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("RemainLife", 6);
        // 65 minutes are two periods and 5 minutes. Both lives are lost at the limit of 6, yet the
        // start moves up by 60 minutes.
        s.SetString("StartTime", StoredStartFor(now - 65 * kMinute));
    });
    PlayedGame game(settings, {.nowUtc = now});
    game.Frames(3);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    EXPECT_EQ(game.LifeIconsShown(), 5);
    EXPECT_EQ(LocalStartOf(game.StoredStart()), now - 5 * kMinute);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "25 : 00");
    EXPECT_EQ(settings.StoredInt("RemainLife", -100), 6);

    // The running cycle goes on: a life lost now comes back at the next boundary, 25 minutes on.
    ASSERT_TRUE(game.RunUntilPlayable());
    // Losing a life does not restart the period already running, so the wait is 25 minutes and not
    // 30.
    game.LoseTheTry();
    game.Frames(1);
    EXPECT_EQ(SCS::GetRemainLife(), 5);
    game.clock().Advance(25 * kMinute - kSecond);
    game.Frames(2);
    EXPECT_EQ(SCS::GetRemainLife(), 5);
    game.clock().Advance(kSecond);
    game.Frames(2);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
}

TEST(LivesRefill, AClockTurnedBackTwoHoursStartsTheWaitAgainFromThere) {
    const std::int64_t start = AfternoonUtc();
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("RemainLife", 3);
        s.SetString("StartTime", StoredStartFor(start));
    });
    // The stored start now lies two hours in the future. If it were kept, the next life would take
    // two and a half hours.
    const std::int64_t turnedBack = start - 2 * kHour;
    PlayedGame game(settings, {.nowUtc = turnedBack});
    game.Frames(3);
    EXPECT_EQ(SCS::GetRemainLife(), 3);
    // The start is pulled back to the present, and the life count is neither raised nor lowered.
    EXPECT_EQ(LocalStartOf(game.StoredStart()), turnedBack);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "30 : 00");

    game.clock().Advance(30 * kMinute - kSecond);
    game.Frames(2);
    EXPECT_EQ(SCS::GetRemainLife(), 3);
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "00 : 01");

    game.clock().Advance(kSecond);
    game.Frames(2);
    EXPECT_EQ(SCS::GetRemainLife(), 4);
    EXPECT_EQ(LocalStartOf(game.StoredStart()), turnedBack + 30 * kMinute);
}

TEST(LivesRefill, AStartSixCenturiesBackIsCaughtUpInBoundedStepsAndThenRunsNormally) {
    const std::int64_t now = AfternoonUtc();
    const std::int64_t start = pc::CivilToTicks(1400, 1, 1, 0, 0, 0);
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) {
        s.SetInt("RemainLife", 1);
        s.SetString("StartTime", StoredStartFor(start));
    });
    PlayedGame game(settings, {.nowUtc = now});
    game.Frames(1);
    // The step is 6,666,666 periods of 30 minutes, about 380 years, so a gap of six centuries
    // needs a second frame to close.
    EXPECT_EQ(LocalStartOf(game.StoredStart()), start + 199'999'980LL * kMinute) << "one bounded step per frame";

    game.Frames(3);
    // Millions of periods have passed, but the lives stop at 6.
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    EXPECT_EQ(settings.StoredInt("RemainLife", -100), 6);
    const std::int64_t caughtUp = LocalStartOf(game.StoredStart());
    EXPECT_LE(caughtUp, now);
    // Together with the check above, this puts the start less than one period behind the present,
    // so no full period is left to credit.
    EXPECT_GT(caughtUp, now - 30 * kMinute);
    EXPECT_EQ((caughtUp - start) % (30 * kMinute), 0) << "the start moves by whole periods only";

    // From here the clock runs as usual.
    const std::int64_t nextLife = caughtUp + 30 * kMinute;
    ASSERT_TRUE(game.RunUntilPlayable());
    game.LoseTheTry();
    game.Frames(1);
    ASSERT_EQ(SCS::GetRemainLife(), 5);
    // The clock jumps straight to the boundary worked out before the life was lost, which shows
    // that the loss did not shift it.
    game.clock().Set(nextLife);
    game.Frames(2);
    EXPECT_EQ(SCS::GetRemainLife(), 6);
    EXPECT_EQ(LocalStartOf(game.StoredStart()), nextLife);
}

TEST(LivesRefill, AChangeOfTimeZoneBetweenRunsDoesNotChangeTheTimeThatPassed) {
    const std::int64_t closedAt = AfternoonUtc();
    // Offsets from UTC. Going from one to the other sets local time back 14 hours.
    const std::int64_t tokyo = 9 * kHour, newYork = -5 * kHour;
    SettingsFile settings;
    settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 4); });
    {
        PlayedGame inTokyo(settings, {.nowUtc = closedAt, .zoneOffset = tokyo});
        inTokyo.Frames(3);
    }

    // Only 40 minutes really pass, but the local clock reads 13 hours 20 minutes earlier than at
    // closing. Comparing bare local times would look like a clock turned back.
    PlayedGame inNewYork(settings, {.nowUtc = closedAt + 40 * kMinute, .zoneOffset = newYork});
    inNewYork.Frames(3);
    EXPECT_EQ(SCS::GetRemainLife(), 5) << "forty minutes are one life, whatever the zone";
    EXPECT_EQ(inNewYork.LabelAt("ClockObject/MessageText"), "10 0");
    EXPECT_EQ(TimeHandleScript::GetRemainTimeText(), "20 : 00");
    // The start is read back in New York's local time, so the expected instant carries that offset
    // plus the one period credited.
    EXPECT_EQ(LocalStartOf(inNewYork.StoredStart(), newYork), closedAt + newYork + 30 * kMinute);
}

TEST(LivesRefill, AMinuteOfPlayInWhichNothingChangesWritesNothingToTheFile) {
    SettingsFile settings;
    settings.Seed([](platform::SettingsStore& s) { s.SetInt("RemainLife", 6); });
    PlayedGame game(settings);
    ASSERT_TRUE(game.RunUntilPlayable());
    // Lets the writes of starting up happen before the commit count is taken.
    game.Frames(2);

    auto& store = game.engine().Settings();
    const auto before = store.CommitCount();
    // 3600 frames of a sixtieth of a second make about one minute, far too short to reach a
    // period's end, so no life or start should change.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game.clock().Advance(kSecond / 60);
        game.Frames(1);
    }
    EXPECT_EQ(store.CommitCount(), before);

    // The counter does count: a lost try is written at once.
    game.LoseTheTry();
    game.Frames(1);
    // Exactly one commit: the loss reaches the file within a frame and is not written again.
    EXPECT_EQ(store.CommitCount(), before + 1);
    EXPECT_EQ(settings.StoredInt("RemainLife", -100), 5);
}

}  // namespace
}  // namespace lives_ads
