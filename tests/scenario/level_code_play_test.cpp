// A level played from its code: the same board as the shipped level, won by the same taps,
// its stars under a key of its own, and no progress of the game's levels or the packs moved.
// Its hints steer toward the shipped level's wins; a code of a layout the game does not ship
// has no proved win, and its hint says so instead of guessing.
#include <gtest/gtest.h>

#include <string>

#include "app/LevelCodeCommand.h"
#include "game/ui/HintButtonScript.h"
#include "game/levels/CodedLevels.h"
#include "game/levels/LevelLookup.h"
#include "model/levels/LevelCode.h"
#include "model/levels/Solutions.h"
#include "scenario/support/PlayKit.h"

namespace {

using play::PlayGame;
using play::PlayOptions;

TEST(LevelCodePlay, IsWonByTheShippedTapsAndMovesNoProgress) {
    const model::CodedLevel shipped = ShippedLevel(DONUT_SOURCE_ASSETS, "12");
    const std::string code = model::EncodeLevel(shipped);
    PlayGame game(PlayOptions{.completeScene = 4, .scramble = true, .levelCode = code});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    const model::Level& level = LevelLookup::Current();
    ASSERT_TRUE(level.fromCode);
    EXPECT_EQ(game.LevelLabel(), "Shared");
    const tapboard::Solutions solutions = tapboard::ReadSolutions(tapboard::SolutionsPath(DONUT_SOURCE_ASSETS));
    for (auto [line, column] : solutions.at(11).taps) {
        game.Tap(game.Tile(line, column).WorldPosition().xy());
        game.Step(play::kSlideFrames);
    }
    PlayGame::Roll();
    ASSERT_GE(game.StepUntil([&] { return game.log().Contains("Complete."); }, 60 * 20), 0);
    game.Step(60 * 5);
    EXPECT_EQ(game.StoredInt("CompleteScene"), 4) << "the game's own progress stays";
    EXPECT_EQ(game.StoredInt(CodedLevels::StarsKey(model::LevelCodeId(shipped))), 3);
    EXPECT_EQ(game.StoredInt("Stars_12"), -100) << "the shipped level's stars are its own";
    for (const char* pack : {"PackLevel.Easy", "PackLevel.Medium", "PackLevel.Hard"})
        EXPECT_EQ(game.StoredInt(pack), -100) << pack;
    // Then the game goes on with the level due.
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    EXPECT_EQ(game.LevelLabel(), "Level:6");
}

TEST(LevelCodePlay, HintsLeadAShippedLevelsCodeToTheBasket) {
    // One of the game's own levels, and a pack's whose wins are only in its pack file.
    for (const char* shipped : {"12", "Hard:40"}) {
        SCOPED_TRACE(shipped);
        PlayGame game(PlayOptions{.scramble = true, .levelCode = model::EncodeLevel(ShippedLevel(DONUT_SOURCE_ASSETS, shipped))});
        ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
        ASSERT_TRUE(LevelLookup::Current().fromCode);
        EXPECT_TRUE(game.WinByHints());
        EXPECT_TRUE(game.LoggedLineStarting("hint: tap ("));
        EXPECT_FALSE(game.LoggedAnError());
    }
}

TEST(LevelCodePlay, TheHintOfALayoutNoLevelShipsSaysItKnowsNoWin) {
    // A shipped board with a slide more to spend is a level of its own: no win of it is proved.
    model::CodedLevel coded = ShippedLevel(DONUT_SOURCE_ASSETS, "Hard:40");
    ++coded.level.moves;
    PlayGame game(PlayOptions{.scramble = true, .levelCode = model::EncodeLevel(coded)});
    ASSERT_TRUE(game.WaitForPuzzle(60 * 30));
    game.Tap(game.scene().Find("HintButton")->WorldPosition().xy());
    game.Step();
    EXPECT_TRUE(game.log().Contains("hint: no win of this level is known"));
    EXPECT_EQ(game.scene().Find("HintButton")->Find("HintMessage/Text")->text->text, "No hint: no win of this level is known");
    EXPECT_EQ(game.scene().Find(HintButtonScript::kFingerName), nullptr);
    EXPECT_FALSE(game.LoggedAnError());
}

TEST(LevelCodePlay, ADamagedCodeStopsTheGameBeforeItStartsAndSaysWhy) {
    std::string code = model::EncodeLevel(ShippedLevel(DONUT_SOURCE_ASSETS, "3"));
    code[5] = code[5] == 'A' ? 'B' : 'A';
    EXPECT_THROW(PlayGame(PlayOptions{.levelCode = code}), std::runtime_error);
}

}  // namespace
