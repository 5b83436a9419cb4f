// The written form of a board cell, as the level sheets and the level packs use it.
#include <gtest/gtest.h>

#include "model/levels/CellCode.h"

TEST(CellCode, EveryWordReadsBackAsItWasWritten) {
    for (const char* word : {"SP", "NO", "MF", "MR:-90", "[ML]", "LF:180", "WI", "[WO]", "BH", "[RMF:90]", "RLF",
                             "FMR", "TR:180", "TL", "[FT]", "RT:90"}) {
        auto cell = ParseCellCode(word);
        ASSERT_TRUE(cell) << word;
        EXPECT_EQ(CellCode(*cell), word);
    }
    EXPECT_FALSE(ParseCellCode("XX"));
    EXPECT_FALSE(ParseCellCode("[]"));
}

TEST(CellCode, ATurnIsAWholeNumberOfDegreesWithinOneTurn) {
    for (const char* word : {"MF:-360", "MF:360", "MF:45.5", "[LF:270]"}) EXPECT_TRUE(ParseCellCode(word)) << word;
    for (const char* word : {"MF:", "MF:90x", "MF:+90", "MF:0x5A", "MF:inf", "MF:nan", "MF:361", "[MF:-361]", "MF:9:0"})
        EXPECT_FALSE(ParseCellCode(word)) << word;
}
