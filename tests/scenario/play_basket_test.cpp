// The basket in the real game counts a donut only while the try is on: the same straight drop
// into it clears the level during play, and clears nothing once the player has given the try
// up and the donut merely falls through with the other pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

// Level 26 on its solved board: the donut hangs over the plain right-hand column and drops
// straight down it into the basket.
constexpr int kBeforeLevel26 = 24;

struct BasketCase {
    std::string name;
    bool giveUpOnTheWay;  // the retry control, pressed just before the donut reaches the basket
    int basketIn;
    int storedCompleteScene;
    int storedLives;
    int nextLevel;
};
void PrintTo(const BasketCase& c, std::ostream* os) { *os << c.name; }

class BasketDuringPlayOnly : public ::testing::TestWithParam<BasketCase> {};

TEST_P(BasketDuringPlayOnly, ReportsTheDonutOnlyWhileTheTryIsOn) {
    const BasketCase& c = GetParam();
    PlayGame game({.completeScene = kBeforeLevel26});
    ASSERT_TRUE(game.WaitForPuzzle());
    platform::ObjectRef donut = &game.Donut();
    platform::ObjectRef basket = game.Piece("Basket_0_2_5");
    ASSERT_TRUE(basket);
    ASSERT_NEAR(donut->WorldPosition().x, basket->WorldPosition().x, 0.25f) << "hangs over the basket";

    PlayGame::Roll();
    if (c.giveUpOnTheWay) {
        // Late, in the board's last line: the pieces have no time to fall out of its way.
        const float lastLine = game.Tile(4, 4).WorldPosition().y;
        ASSERT_GE(game.StepUntil([&] { return donut->WorldPosition().y < lastLine; }, 120), 0);
        game.Tap(game.scene().Find("TryAgainButton")->WorldPosition().xy());
        ASSERT_GT(donut->WorldPosition().y, basket->WorldPosition().y + 0.25f) << "not in the basket yet";
        ASSERT_EQ(game.CountStatus("DONUTS_LOOP"), 1);
    }

    // The donut passes through the basket's opening either way.
    bool throughTheBasket = false;
    ASSERT_GE(game.StepUntil([&] {
                  if (!donut || !basket) return true;
                  const platform::Vec3 d = donut->WorldPosition(), b = basket->WorldPosition();
                  throughTheBasket = throughTheBasket || (std::abs(d.x - b.x) < 0.25f && std::abs(d.y - b.y) < 0.25f);
                  return d.y < b.y - 1.0f;
              }, 300), 0);
    EXPECT_TRUE(throughTheBasket);

    ASSERT_TRUE(game.WaitForPuzzle(900));
    EXPECT_EQ(game.CountStatus("BASKET_IN"), c.basketIn);
    EXPECT_EQ(game.log().Count("Complete."), c.basketIn);
    EXPECT_EQ(game.StoredInt("CompleteScene"), c.storedCompleteScene);
    EXPECT_EQ(game.StoredInt("RemainLife"), c.storedLives);
    EXPECT_EQ(StatusControlScript::sCurrentSceneNumber, c.nextLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, BasketDuringPlayOnly,
    ::testing::Values(BasketCase{"DuringPlayClearsTheLevel", false, 1, kBeforeLevel26 + 1, 6, kBeforeLevel26 + 2},
                      BasketCase{"AfterGivingUpClearsNothing", true, 0, kBeforeLevel26, 5, kBeforeLevel26 + 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace play
