// The generator's command line: --size names boards in cells when generating levels.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/CommandLine.h"

namespace {

TEST(GenerateCommandLine, SizeIsTheBoardsWhenGeneratingAndTheScreensOtherwise) {
    // While generating, --size stays a text list for ParseBoardSizes and leaves the screen's width
    // at 540, as checked below. "4-5" is split into the fewest and most slides.
    CommandLine g = ParseCommandLine({"--generate-levels", "p.json", "--size", "3x3,5x4", "--count", "7", "--slides", "4-5"});
    EXPECT_EQ(ParseBoardSizes(g.boardSizes), (std::vector<std::pair<int, int>>{{3, 3}, {5, 4}}));
    EXPECT_EQ(g.count, 7);
    EXPECT_EQ(g.minSlides, 4);
    EXPECT_EQ(g.maxSlides, 5);
    EXPECT_EQ(g.width, 540);
    CommandLine w = ParseCommandLine({"--size", "300x400"});
    EXPECT_EQ(w.width, 300);
    EXPECT_EQ(w.height, 400);
    // In turn: a board size that is refused, a trailing comma with no size after it, a range that
    // runs backwards, 3x3 as a screen when nothing is generated (below the least side of 16), and
    // a merge without inputs.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--generate-levels", "p", "--size", "9x3"},
                                         {"--generate-levels", "p", "--size", "3x3,"},
                                         {"--generate-levels", "p", "--slides", "5-4"},
                                         {"--size", "3x3"},
                                         {"--merge-packs", "out.json"}})
        EXPECT_THROW(ParseCommandLine(bad), std::invalid_argument) << bad.back();
}

}  // namespace
