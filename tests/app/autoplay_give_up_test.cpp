// When autoplay gives up: the same level lost three tries in a row with its stored taps, or
// ten minutes of play (and the time a video takes) with no win; never while it keeps winning.
#include <gtest/gtest.h>

#include "app/checker/AutoplayGiveUp.h"

namespace {

using checker::AutoplayGiveUp;

constexpr long long kVideo = 360;

TEST(AutoplayGiveUp, AfterTheSameLevelLosesThreeTriesInARow) {
    AutoplayGiveUp rule(0, kVideo);
    rule.Lost(30);
    rule.Lost(30);
    EXPECT_EQ(rule.Reason(30, 1000), "");
    rule.Lost(30);
    EXPECT_EQ(rule.Reason(30, 1001), "level 31 lost 3 tries in a row with its stored taps");
}

TEST(AutoplayGiveUp, NotWhenAWinComesBetweenTheLosses) {
    AutoplayGiveUp rule(0, kVideo);
    rule.Lost(4);
    rule.Lost(4);
    rule.Won(900);
    rule.Lost(5);
    rule.Lost(5);
    EXPECT_EQ(rule.Reason(5, 1000), "");
}

TEST(AutoplayGiveUp, WhenNoLevelIsWonForTenMinutesAndAVideo) {
    const long long bound = AutoplayGiveUp::kFramesWithoutAWin + kVideo;
    AutoplayGiveUp rule(100, kVideo);
    EXPECT_EQ(rule.Reason(2, 100 + bound - 1), "");
    EXPECT_EQ(rule.Reason(2, 100 + bound), "level 3 not won in 36360 frames");
    rule.Won(100 + bound);
    EXPECT_EQ(rule.Reason(3, 100 + 2 * bound - 1), "");
}

TEST(AutoplayGiveUp, SaysWhenTheVideoOffersBroughtNoLifeBack) {
    AutoplayGiveUp rule(0, kVideo);
    for (int i = 0; i < 7; ++i) rule.OfferTaken();
    EXPECT_EQ(rule.Reason(27, AutoplayGiveUp::kFramesWithoutAWin + kVideo),
              "level 28 not won in 36360 frames; no life left, and the video offer taken 7 times brought none back");
}

}  // namespace
