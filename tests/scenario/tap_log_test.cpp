// The log's "clicked position:" lines tell of the player's taps only: building and scrambling
// a level taps nothing, so a level starts without one, and each tap of the player then adds
// exactly one line naming the tapped cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

int Clicks(const PlayGame& game) {
    const auto& lines = game.log().Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [](const std::string& l) { return l.rfind("clicked position:", 0) == 0; }));
}

TEST(TapLog, ALevelStartsWithoutAClickAndEachTapLogsItsCell) {
    for (int completeScene : {kFirstLevel, kBeforeLevel5, kBeforeLevel28}) {
        SCOPED_TRACE(completeScene);
        PlayGame game({.completeScene = completeScene, .scramble = true});
        ASSERT_TRUE(game.WaitForPuzzle());
        EXPECT_EQ(Clicks(game), 0) << "the scramble's taps are no player's";

        // A tile in the empty cell's line: the player taps it once.
        BlockMovingScript& board = game.Board();
        const int line = board.mSpaceLine, column = board.mSpaceColumn == 0 ? 1 : board.mSpaceColumn - 1;
        game.Tap(game.Tile(line, column).WorldPosition().xy());
        game.Step(kSlideFrames + 2);
        EXPECT_EQ(Clicks(game), 1);
        EXPECT_TRUE(game.log().Contains("clicked position:(" + std::to_string(line) + ", " + std::to_string(column) + ")"));
    }
}

}  // namespace
}  // namespace play
