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
    ASSERT_NE(Card(game), nullptr) << "the goal comes first";
    EXPECT_EQ(CardTitle(game), "The goal");
    game.Tap({0, 0});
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
    EXPECT_EQ(game.StoredInt("Taught.Goal"), 1);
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
    for (int i = 0; i < 12 && Card(game) != nullptr; ++i) {
        seen.push_back(Card(game)->GetBehaviour<PieceCardScript>()->KindKey());
        game.Tap({0, 0});
        game.Step(2);
    }
    EXPECT_EQ(Card(game), nullptr);
    // The rules of the first levels come first, then the pieces, each remembered.
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3), (std::vector<std::string>{"Goal", "Runs", "Stars"}));
    for (const std::string& key : seen)
        for (const PieceCardScript::Kind& kind : PieceCardScript::Kinds())
            if (kind.key == key) EXPECT_EQ(game.StoredInt(PieceCardScript::StoreKey(kind)), 1) << key;
}

}  // namespace
}  // namespace play
