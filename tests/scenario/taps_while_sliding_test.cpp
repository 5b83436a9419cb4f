// Taps made while tiles slide, in the real game: the latest one waits and is played once
// the tiles stop, as if the player had tapped then; the board never changes mid-slide.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenario/support/PlayKit.h"

namespace play {
namespace {

using SCS = StatusControlScript;

bool Plain(const platform::GameObject& tile) {
    return tile.Name().find("Rotate") == std::string::npos && tile.Name().find("Flip") == std::string::npos;
}

// Cells of plain movable tiles right beside the empty cell.
std::vector<std::pair<int, int>> BesideTheHole(BlockMovingScript& b) {
    std::vector<std::pair<int, int>> cells;
    for (int l = 0; l < b.mSdLine; ++l)
        for (int c = 0; c < b.mSdColumn; ++c)
            if (std::abs(l - b.mSpaceLine) + std::abs(c - b.mSpaceColumn) == 1 && !b.allocateDatas[l][c]->fixedObject &&
                Plain(*b.allocateDatas[l][c]->blockObject.get()))
                cells.emplace_back(l, c);
    return cells;
}

int LinesStartingWith(const platform::LogCapture& log, const std::string& start) {
    int n = 0;
    for (const std::string& line : log.Lines()) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

class TapWhileSliding : public ::testing::Test {
protected:
    void SetUp() override {
        // Level 4's solved board: plain tiles on two sides of the empty cell.
        game = std::make_unique<PlayGame>(PlayOptions{.completeScene = 2});
        ASSERT_TRUE(game->WaitForPuzzle());
        game->Step(2);
        const auto cells = BesideTheHole(game->Board());
        ASSERT_GE(cells.size(), 2u) << "two tiles beside the empty cell";
        first = &game->Tile(cells[0].first, cells[0].second);
        other = &game->Tile(cells[1].first, cells[1].second);
        firstHome = first->WorldPosition();
        otherHome = other->WorldPosition();
        moves = SCS::sMoveCounter;
    }
    std::unique_ptr<PlayGame> game;
    platform::GameObject* first = nullptr;
    platform::GameObject* other = nullptr;
    platform::Vec3 firstHome, otherHome;
    int moves = 0;
};

TEST_F(TapWhileSliding, IsPlayedOnceTheTilesStop) {
    const int historyLines = LinesStartingWith(game->log(), "history:");
    game->Tap(firstHome.xy());  // slides into the empty cell
    ASSERT_EQ(SCS::GetMovingBlockStatus(), SCS::MOVING);
    game->Step(kSlideFrames / 2);  // more than half way: clear of the empty cell it left
    game->Tap(first->WorldPosition().xy());  // the same tile again, where it is drawn: to slide back
    EXPECT_TRUE(game->log().Contains("tap waits for the tiles to stop"));
    EXPECT_EQ(SCS::sMoveCounter, moves - 1) << "nothing slips in while the tiles move";
    EXPECT_NE(first->WorldPosition(), firstHome);

    game->Step(kSlideFrames * 2 + 2);
    EXPECT_EQ(SCS::GetMovingBlockStatus(), SCS::STOP);
    EXPECT_EQ(SCS::sMoveCounter, moves - 2) << "the waiting tap slid too";
    EXPECT_EQ(first->WorldPosition(), firstHome) << "back where it began";
    EXPECT_EQ(LinesStartingWith(game->log(), "history:"), historyLines + 2) << "two taps reached the board";
}

TEST_F(TapWhileSliding, ALaterTapTakesThePlaceOfTheOneWaiting) {
    game->Tap(firstHome.xy());
    ASSERT_EQ(SCS::GetMovingBlockStatus(), SCS::MOVING);
    game->Tap(otherHome.xy());  // waits
    game->Step(kSlideFrames / 2);
    game->Tap(first->WorldPosition().xy());  // waits instead: `first` is to slide back
    EXPECT_TRUE(game->log().Contains("tap waits for the tiles to stop, in place of the one before"));
    game->Step(kSlideFrames * 2 + 2);
    EXPECT_EQ(SCS::sMoveCounter, moves - 2) << "one waiting tap played, not two";
    EXPECT_EQ(first->WorldPosition(), firstHome);
    EXPECT_EQ(other->WorldPosition(), otherHome) << "the replaced tap never reaches the board";
}

}  // namespace
}  // namespace play
