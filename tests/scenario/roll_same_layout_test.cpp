// A roll depends on the board as it stands, not on the taps that made it: the same layout
// reached by different taps gives the same donut path, frame by frame, to the last bit.
#include <gtest/gtest.h>

#include "scenario/support/RollPath.h"

namespace play {
namespace {

using Taps = std::vector<std::pair<int, int>>;
// Stands for the cell that is empty on the scrambled start.
constexpr std::pair<int, int> kStartEmpty{-1, -1};

struct SameLayout {
    const char* name;
    int completeScene;  // the level played is this + 2
    Taps one, other;
};

// Level 22: a slide along the bottom line and back before the same slide; levels 3 and 5: a
// slide out and back against no tap at all (level 3's path drifted apart after 132 frames
// while the world kept what the taps had done to it).
const SameLayout kLayouts[] = {
    {"level 22, a slide against a slide there and back first", 20, {{2, 2}}, {{3, 0}, {3, 4}, {2, 2}}},
    {"level 3, a slide out and back", 1, {}, {{1, 0}, kStartEmpty}},
    {"level 5, a slide out and back", 3, {}, {{1, 2}, kStartEmpty}},
};

WatchedRoll PlayAndRoll(int completeScene, const Taps& taps, std::string& layout) {
    PlayGame game({.completeScene = completeScene, .scramble = true});
    EXPECT_TRUE(game.WaitForPuzzle());
    Taps cells = taps;
    for (auto& cell : cells)
        if (cell == kStartEmpty) cell = {game.Board().mSpaceLine, game.Board().mSpaceColumn};
    TapCells(game, cells);
    layout = LayoutOf(game);
    return RollAndWatch(game);
}

TEST(RollOfALayout, IsTheSameWhateverTapsMadeTheLayout) {
    for (const SameLayout& c : kLayouts) {
        SCOPED_TRACE(c.name);
        std::string layoutOne, layoutOther;
        const WatchedRoll one = PlayAndRoll(c.completeScene, c.one, layoutOne);
        const WatchedRoll other = PlayAndRoll(c.completeScene, c.other, layoutOther);
        ASSERT_EQ(layoutOne, layoutOther) << "the taps must make the same layout";
        EXPECT_EQ(one.end, other.end);
        ASSERT_EQ(one.path.size(), other.path.size());
        for (std::size_t f = 0; f < one.path.size(); ++f) {
            ASSERT_EQ(one.path[f].x, other.path[f].x) << "frame " << f;
            ASSERT_EQ(one.path[f].y, other.path[f].y) << "frame " << f;
        }
    }
}

}  // namespace
}  // namespace play
