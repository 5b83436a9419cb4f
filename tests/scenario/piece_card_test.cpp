// The card that introduces a kind of piece in the real game: it shows the first time a
// board holds a kind the player has not met, takes every tap while it is up, goes with one
// tap, is remembered in the settings file, and comes before the first level's finger.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/PieceCardScript.h"
#include "scenario/support/PlayKit.h"

namespace play {
namespace {

platform::GameObject* Card(PlayGame& game) { return game.scene().Find("PieceCard(Clone)"); }
std::string CardTitle(PlayGame& game) { return Card(game)->Find("Panel/Title")->text->text; }

TEST(PieceCard, ANewPieceIsIntroducedOnceBeforeTheFingerAndHoldsTheBoardMeanwhile) {
    PlayGame game({.metPieces = false});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(3);
    ASSERT_NE(Card(game), nullptr) << "the first board has steel tiles";
    EXPECT_EQ(CardTitle(game), "Steel tile");
    EXPECT_EQ(game.Instances("Finger"), 0) << "the finger waits for the card";

    // A tap on a tile while the card is up only puts the card away.
    const int moves = StatusControlScript::sMoveCounter;
    const platform::Vec3 tile = game.Tile(2, 0).WorldPosition();
    game.Tap({tile.x, tile.y});
    game.Step(3);
    EXPECT_EQ(Card(game), nullptr);
    EXPECT_EQ(StatusControlScript::sMoveCounter, moves);
    EXPECT_EQ(game.Board().allocateDatas[2][0]->blockObject.get(), &game.Tile(2, 0));
    EXPECT_EQ(game.StoredInt("MetPiece.Steel"), 1);
    EXPECT_EQ(game.Instances("Finger"), 1) << "then the finger shows";

    game.Reopen();
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(3);
    EXPECT_EQ(Card(game), nullptr) << "a met piece is not introduced again";
    EXPECT_EQ(game.Instances("Finger"), 1);
}

TEST(PieceCard, SeveralNewKindsOnOneBoardFollowOneAnother) {
    // Level 29 holds more than one kind; a player who has met none sees them one by one.
    PlayGame game({.completeScene = 27, .metPieces = false});
    ASSERT_TRUE(game.WaitForPuzzle());
    game.Step(2);
    std::vector<std::string> seen;
    for (int i = 0; i < 8 && Card(game) != nullptr; ++i) {
        seen.push_back(Card(game)->GetBehaviour<PieceCardScript>()->KindKey());
        game.Tap({0, 0});
        game.Step(2);
    }
    EXPECT_GE(seen.size(), 2u);
    EXPECT_EQ(Card(game), nullptr);
    for (const std::string& kind : seen) EXPECT_EQ(game.StoredInt("MetPiece." + kind), 1) << kind;
}

}  // namespace
}  // namespace play
