// What the player reads beside the board: the moves left on the counter board and the
// number of the level on the "Level:" label.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/support/UiGame.h"
#include "game/board/BlockMovingScript.h"
#include "game/levels/SceneMakeScript.h"

namespace {

using uitest::S;
using uitest::UiGame;
using uitest::UiGameOptions;

using uitest::TextOf;

// A tile the player may slide now (not one that turns or mirrors when tapped).
platform::GameObject* SlidableTile(BlockMovingScript& board) {
    for (int l = 0; l < board.mSdLine; ++l)
        for (int c = 0; c < board.mSdColumn; ++c) {
            // A cell may hold no tile, so the pointer is tested before its name is read.
            platform::GameObject* tile = board.allocateDatas[l][c]->blockObject.get();
            if (!tile || tile->Name().find("Rotate") != std::string::npos || tile->Name().find("Flip") != std::string::npos)
                continue;
            if (board.CheckBlock(l, c)) return tile;
        }
    // Callers have to check for null, which means that no plain tile can move.
    return nullptr;
}

TEST(CounterBoard, ShowsTheMovesLeftAndCountsDownWithEachSlide) {
    UiGame game{{.stored = {{"CompleteScene", 4}}}};
    ASSERT_TRUE(game.RunUntilStatus(S::MADE_PUZZLE));
    game.Frames(1);
    auto* board = game.Find("CounterBoard_0_6(Clone)");
    ASSERT_NE(board, nullptr);
    auto* label = board->Find("Canvas/CounterText");
    // The stored 4 is the last cleared level, counted from 0, so play is on index 5. Reading the
    // allowance from the table keeps the test valid when the number there changes.
    const int allowance = SceneMakeScript::sMoveCounter[5];
    EXPECT_EQ(TextOf(label), std::to_string(allowance));
    EXPECT_TRUE(board->Find("Canvas")->canvas->cameraSet);

    auto& bms = *game.Find("GameController")->GetBehaviour<BlockMovingScript>();
    platform::GameObject* tile = SlidableTile(bms);
    ASSERT_NE(tile, nullptr);
    game.Tap(*tile);
    // The label is read once the slide has ended and one more frame has run. If the tap had moved
    // nothing, this wait could end at once, and the count below would then fail.
    ASSERT_TRUE(game.RunUntil([] { return S::GetMovingBlockStatus() == S::STOP; }));
    game.Frames(1);
    EXPECT_EQ(TextOf(label), std::to_string(allowance - 1));
}

TEST(LevelLabel, ShowsTheLevelAfterTheLastOneCleared) {
    struct Row {
        std::optional<int> stored;
        const char* text;
    };
    // The label shows the stored number plus 2: one for the next level and one for counting from
    // 1, so 4 gives "Level:6". With nothing stored it is "Level:1", which differs from a stored 0.
    for (const Row& row : {Row{std::nullopt, "Level:1"}, Row{0, "Level:2"}, Row{4, "Level:6"}, Row{27, "Level:29"}}) {
        UiGameOptions options;
        if (row.stored) options.stored["CompleteScene"] = *row.stored;
        UiGame game(options);
        game.Frames(2);
        EXPECT_EQ(TextOf(game.Find("LevelLabel")), row.text) << "stored " << row.stored.value_or(-99);
    }
}

}  // namespace
