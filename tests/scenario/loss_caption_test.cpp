// A lost try is explained in the real game: the moment the try ends a caption says why, and
// the donut of the lives row that goes pops right then, not after the level is rebuilt.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/lives/LifeScript.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

struct LossCase {
    const char* name;
    int completeScene;
    std::function<void(PlayGame&)> setUp;  // hangs the donut where it will be lost, or ends the try
    const char* caption;                   // nullptr: no caption
};
// The case's name, not its bytes, in the test's description.
void PrintTo(const LossCase& loss, std::ostream* out) { *out << loss.name; }

const LossCase kLosses[] = {
    {"FellOut", kFirstLevel, [](PlayGame& g) { g.HangDonutAt({3.4f, 1.0f, 0}); PlayGame::Roll(); }, "Fell out!"},
    {"Stuck", kFirstLevel,
     [](PlayGame& g) { g.HangDonutAt(g.Tile(1, 1).WorldPosition() + platform::Vec3{0.25f, 0.4f, 0}); PlayGame::Roll(); },
     "Stuck!"},
    {"Swallowed", kBeforeLevel18,
     [](PlayGame& g) { g.HangDonutAt(g.Tile(0, 0).WorldPosition() + platform::Vec3{0.1f, 0, 0}); PlayGame::Roll(); },
     "Swallowed!"},
    {"LostInTheWarp", kBeforeLevel28,
     [](PlayGame& g) {
         platform::GameObject& exit = g.Tile(0, 4);
         exit.SetWorldPosition(g.Tile(3, 4).WorldPosition());
         g.HangDonutAt(exit.WorldPosition());
         PlayGame::Roll();
     },
     "Lost in the warp!"},
    {"GivenUp", kFirstLevel, [](PlayGame&) { StatusControlScript::SetGameStatus(GSE::DONUTS_LOOP); }, nullptr},
};

class LossCaption : public ::testing::TestWithParam<LossCase> {};

TEST_P(LossCaption, SaysWhyAndPopsTheLostLifeAtOnce) {
    const LossCase& loss = GetParam();
    PlayGame game({.completeScene = loss.completeScene});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    auto* row = game.scene().Find("LivesRow")->GetBehaviour<LifeScript>();
    ASSERT_NE(row, nullptr);

    loss.setUp(game);
    ASSERT_GE(game.StepUntil([] { return StatusControlScript::GetRemainLife() == 5; }, 60 * 20), 0);
    game.Step();
    EXPECT_EQ(game.Instances("Caption"), loss.caption ? 1 : 0);
    if (loss.caption) {
        platform::GameObject* text = game.scene().FindPath("Caption(Clone)/Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text->text, loss.caption);
        EXPECT_EQ(game.log().Count(std::string("caption:") + loss.caption), 1);
    }
    // With six lives five donuts show; the fifth goes now, swelling and fading.
    EXPECT_TRUE(row->IsPopping(4));
    platform::GameObject* icon = game.scene().FindPath("LivesRow/LifeDonut4");
    EXPECT_EQ(icon->sprite->mask, platform::MaskInteraction::None) << "still seen while it pops";
    EXPECT_GT(icon->LocalScale().x, 0.0f);
    game.Step(LifeScript::POP_FRAMES);
    EXPECT_FALSE(row->IsPopping(4));
    EXPECT_EQ(icon->sprite->mask, platform::MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(icon->sprite->tint.a, 255);
    EXPECT_EQ(game.scene().FindPath("LivesRow/LifeDonut3")->sprite->mask, platform::MaskInteraction::None);

    // The caption goes by itself; the level is played again.
    ASSERT_TRUE(game.WaitForPuzzle(60 * 10));
    EXPECT_EQ(game.Instances("Caption"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, LossCaption, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play
