// The donut's rumble in the real game: silent while it hangs and while it falls freely, heard
// while it rolls down a slope, higher the faster it rolls, and silent again once it rests.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

TEST(RollingSound, IsHeardOnlyWhileTheDonutRolls) {
    // Level 1 on its solved board: the donut rolls down the slopes into the basket.
    PlayGame game({.completeScene = -1});
    ASSERT_TRUE(game.WaitForPuzzle());
    platform::GameObject* rumble = game.Donut().Find("RollSound");
    ASSERT_NE(rumble, nullptr);
    ASSERT_TRUE(rumble->audio);
    game.Step(30);
    EXPECT_FALSE(rumble->audio->IsPlaying()) << "a hanging donut is silent";

    PlayGame::Roll();
    game.Step(6);
    EXPECT_FALSE(rumble->audio->IsPlaying()) << "the first drop is a free fall";
    std::set<std::string> clips;
    int rollingFrames = 0;
    game.StepUntil(
        [&] {
            if (rumble->audio->IsPlaying()) {
                ++rollingFrames;
                clips.insert(rumble->audio->clip);
            }
            return PlayGame::Status() != GSE::GAME_START;
        },
        60 * 20);
    EXPECT_GT(rollingFrames, 10) << "heard on the way down";
    for (const auto& clip : clips) EXPECT_TRUE(clip == "roll_low" || clip == "roll" || clip == "roll_high") << clip;
    EXPECT_GE(clips.size(), 2u) << "the pitch follows the speed down the slopes";
    game.Step();
    if (platform::GameObject* still = game.Piece("Donuts_0_1")) {
        if (platform::GameObject* r = still->Find("RollSound")) {
            EXPECT_FALSE(r->audio->IsPlaying()) << "silent after the try";
        }
    }
}

}  // namespace
}  // namespace play
