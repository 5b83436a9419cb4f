/*
 * Keeps the counts since the last win and turns them into a reason to stop, or an empty string
 * while play may go on.
 */
#include "app/checker/AutoplayGiveUp.h"

namespace checker {

void AutoplayGiveUp::Won(long long frame) {
    lastWinFrame_ = frame;
    lostLevel_ = -1;
    lossesInARow_ = 0;
    offersSinceWin_ = 0;
}

void AutoplayGiveUp::Lost(int level) {
    // A loss on another level restarts the count at 1: losses on 4, 4, 5 leave 1, while 4, 4, 4
    // reach the limit.
    lossesInARow_ = level == lostLevel_ ? lossesInARow_ + 1 : 1;
    lostLevel_ = level;
}

std::string AutoplayGiveUp::Reason(int level, long long frame) const {
    if (lossesInARow_ >= kLossesInARow)
        return "level " + std::to_string(lostLevel_ + 1) + " lost " + std::to_string(lossesInARow_) +
               " tries in a row with its stored taps";
    if (frame - lastWinFrame_ < framesWithoutAWin_) return "";
    std::string why = "level " + std::to_string(level + 1) + " not won in " + std::to_string(framesWithoutAWin_) +
                      " frames";
    if (offersSinceWin_ > 0)
        why += "; no life left, and the video offer taken " + std::to_string(offersSinceWin_) +
               " times brought none back";
    return why;
}

}  // namespace checker
