// The moments of a try are heard, each with a sound of its own: the donut through a warp,
// swallowed by a black hole, landing in the basket (the thump and the chime), the stars of
// the win, and a life going from the lives row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

// The clips playing anywhere in the scene now.
std::set<std::string> Playing(PlayGame& game) {
    std::set<std::string> clips;
    for (platform::GameObject* o : game.scene().Objects())
        if (o->audio && o->audio->IsPlaying()) clips.insert(o->audio->clip);
    return clips;
}

TEST(EffectSounds, ADonutThroughAWarpIsHeardAndTheGateStillSoundsItsSlide) {
    PlayGame game({.completeScene = kBeforeLevel28});
    ASSERT_TRUE(game.WaitForPuzzle());
    platform::GameObject& entrance = game.Tile(4, 4);
    ASSERT_EQ(TemplateOf(entrance), "WarpIn_0_2_7");
    EXPECT_EQ(Playing(game).count("warp"), 0u);
    game.HangDonutAt(entrance.WorldPosition() + platform::Vec3{0, 0.3f, 0});
    PlayGame::Roll();
    ASSERT_GE(game.StepUntil([] { return StatusControlScript::sWarpIn; }, 120), 0);
    EXPECT_EQ(Playing(game).count("warp"), 1u);
    ASSERT_TRUE(entrance.audio);
    EXPECT_EQ(entrance.audio->clip, "slide") << "the tile's own sound is left as it was";
}

TEST(EffectSounds, ADonutSwallowedByABlackHoleIsHeard) {
    PlayGame game({.completeScene = kBeforeLevel18});
    ASSERT_TRUE(game.WaitForPuzzle());
    ASSERT_EQ(TemplateOf(game.Tile(1, 0)), "BlackHole_0_2_6");
    game.HangDonutAt(game.Tile(0, 0).WorldPosition() + platform::Vec3{0.1f, 0, 0});
    PlayGame::Roll();
    ASSERT_GE(game.StepUntil([] { return StatusControlScript::sBlackHoleIn; }, 120), 0);
    EXPECT_EQ(Playing(game).count("black_hole"), 1u);
}

TEST(EffectSounds, AWinChimesInTheBasketAndItsStarsTwinkle) {
    PlayGame game({.completeScene = 24});  // level 26's solved board rolls into the basket
    ASSERT_TRUE(game.WaitForPuzzle());
    PlayGame::Roll();
    // The catch and the celebration come in one frame.
    ASSERT_GE(game.StepUntilStatus(GSE::GO_TO_NEXT, 60 * 10), 0);
    ASSERT_EQ(game.CountStatus("BASKET_IN"), 1);
    const std::set<std::string> heard = Playing(game);
    for (const char* clip : {"land", "chime", "fanfare", "star"}) EXPECT_EQ(heard.count(clip), 1u) << clip;
}

TEST(EffectSounds, ALostLifeIsHeardDownToTheLastOne) {
    for (const int lives : {6, 1}) {
        SCOPED_TRACE(lives);
        PlayGame game({.remainLife = lives});
        ASSERT_TRUE(game.WaitForPuzzle());
        game.Step(2);
        EXPECT_EQ(Playing(game).count("life_lost"), 0u) << "nothing is lost at the start";
        StatusControlScript::SetGameStatus(GSE::DONUTS_LOOP);
        game.Step(2);
        EXPECT_EQ(StatusControlScript::GetRemainLife(), lives - 1);
        EXPECT_EQ(Playing(game).count("life_lost"), 1u);
    }
}

}  // namespace
}  // namespace play
