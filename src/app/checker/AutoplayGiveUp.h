#pragma once
// When autoplay stops trying: a level its stored taps lose again and again, or no win for a
// long time whatever the cause (no life and no video to be had, a level it cannot start).
// Without it a run that cannot win would play, and log, forever.
#include <string>

namespace checker {

class AutoplayGiveUp {
public:
    // A level lost this many tries in a row with its stored taps: the taps do not win it
    // (the game is deterministic, so the next try would lose the same way).
    static constexpr int kLossesInARow = 3;
    // Ten minutes of play: a level takes well under one.
    static constexpr long long kFramesWithoutAWin = 36'000;

    // `videoFrames`: how long one video may take to load and play, on top of the ten minutes,
    // since a run with no life left waits for one.
    AutoplayGiveUp(long long startFrame, long long videoFrames)
        : lastWinFrame_(startFrame), framesWithoutAWin_(kFramesWithoutAWin + videoFrames) {}

    void Won(long long frame);
    void Lost(int level);
    void OfferTaken() { ++offersSinceWin_; }
    // Why autoplay should stop at this frame, with `level` (from 0) due; empty while it goes on.
    std::string Reason(int level, long long frame) const;

private:
    long long lastWinFrame_;
    long long framesWithoutAWin_;
    int lostLevel_ = -1;
    int lossesInARow_ = 0;
    int offersSinceWin_ = 0;
};

}  // namespace checker
