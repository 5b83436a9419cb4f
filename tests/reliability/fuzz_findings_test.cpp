// Values in the settings file that the fuzzers found trouble with, through the real game.
#include <gtest/gtest.h>

#include <limits>

#include "game/flow/StatusControlScript.h"
#include "platform/clock/PackedDate.h"
#include "reliability/support/GameInvariants.h"
#include "reliability/support/GameUnderTest.h"

namespace reliability {
namespace {

using SCS = StatusControlScript;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// A refill period that started this long before the test clock's start.
std::string StartedMinutesAgo(int minutes) {
    platform::ManualClock clock(TestEpochTicks());
    return platform::clock::ToDecimal(
        platform::clock::PackLocal(TestEpochTicks() - minutes * platform::kTicksPerMinute, clock));
}

struct StoredLives {
    int stored;
    int minutesAway;   // the game was closed this long: lives come back on the first frame
    int expected;      // lives once the first frames have run
};

class DamagedLives : public ::testing::TestWithParam<StoredLives> {};

// Lives at the integer limits plus lives that came back while the game was closed: no
// overflow, never more than full.
TEST_P(DamagedLives, StoredCountsAtTheIntegerLimitsDoNotOverflow) {
    const StoredLives c = GetParam();
    RunSetup setup;
    setup.lives = c.stored;
    setup.seedSettings = [&](platform::SettingsStore& s) { s.SetString("StartTime", StartedMinutesAgo(c.minutesAway)); };
    GameUnderTest game(setup);
    Referee referee;
    for (int i = 0; i < 30; ++i) {
        game.Frame();
        const std::string problem = referee.AfterFrame(game);
        ASSERT_TRUE(problem.empty()) << problem;
    }
    EXPECT_EQ(SCS::GetRemainLife(), c.expected);
    EXPECT_LE(game.Engine().Settings().GetInt("RemainLife", 0), SCS::MAX_LIFE);
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedLives,
                         ::testing::Values(StoredLives{kIntMax, 95, 6}, StoredLives{kIntMax - 1, 6000, 6},
                                           StoredLives{kIntMin, 95, 6}, StoredLives{-1, 95, 2}));

// Progress at the integer limit: past every level, so the final screen, and no overflow
// on the way to the level due.
TEST(DamagedProgress, ProgressAtTheIntegerLimitShowsTheFinalScreen) {
    RunSetup setup;
    setup.seedSettings = [](platform::SettingsStore& s) { s.SetInt("CompleteScene", kIntMax); };
    GameUnderTest game(setup);
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_EQ(SCS::sGameStatus, SCS::GAME_END);
    EXPECT_NE(game.Engine().GetScene().Find("FinishObject(Clone)"), nullptr);
}

}  // namespace
}  // namespace reliability
