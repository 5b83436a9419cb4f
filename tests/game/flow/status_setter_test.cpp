// The status setter: the repeat rule, the log line and the nesting of the level build chain.
#include <algorithm>

#include <gtest/gtest.h>

#include "game/support/GameSceneKit.h"

namespace {

using S = StatusControlScript;
using flowtest::GameSceneKit;

TEST(StatusSetter, LogsEachChangeByNameAndIgnoresARepeat) {
    GameSceneKit kit;
    kit.Frame();
    kit.log().Clear();

    S::SetGameStatus(S::GAME_START);
    EXPECT_TRUE(kit.log().Contains("status:GAME_START"));
    EXPECT_EQ(S::GetGameStatus(), S::GAME_START);

    kit.log().Clear();
    S::SetGameStatus(S::GAME_START);
    EXPECT_TRUE(kit.log().Lines().empty());

    // A repeated DONUTS_ZERO does not show a second offer board.
    S::SetGameStatus(S::DONUTS_ZERO);
    S::SetGameStatus(S::DONUTS_ZERO);
    EXPECT_EQ(kit.CountInstances("AdsBoard"), 1);
    EXPECT_EQ(kit.log().Count("status:DONUTS_ZERO"), 1);
}

TEST(StatusSetter, TheControllerStartBuildsALevelInOneNestedChain) {
    GameSceneKit kit;
    kit.Frame();  // the controller's start step
    auto lines = kit.StatusLines();
    ASSERT_GE(lines.size(), 4u);
    const std::vector<std::string> chain = {"SCENE_META_DATA_MADE", "SCENE_DATA_MADE", "ORIGINAL_ALLOCATED",
                                            "ON_MAKING_PUZZLE"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), chain);
    EXPECT_GT(kit.gcs().allPieces.size(), 0u);
}

TEST(StatusSetter, WithoutAControllerTheStatusStillChangesAndTheGapIsLogged) {
    flowtest::ResetGameStatics();
    platform::Log::SetStderr(false);
    platform::LogCapture log;
    S::SetGameStatus(S::MADE_PUZZLE);
    EXPECT_EQ(S::sGameStatus, S::MADE_PUZZLE);
    EXPECT_TRUE(log.Contains("status:MADE_PUZZLE"));
    EXPECT_EQ(log.Lines().size(), 2u);
    flowtest::ResetGameStatics();
}

}  // namespace
