/*
 * Taps its way at random from a copy of a solved board, drawing from the caller's seeded
 * generator, and returns the taps in the order they were made.
 */
#include "app/checker/ScrambleWalk.h"

namespace checker {

using tapboard::Tap;
using tapboard::TapBoard;

std::vector<Tap> RandomScramble(const TapBoard& solved, int slides, Random& random) {
    TapBoard board = solved;
    std::vector<Tap> taps;
    Tap back{-1, -1};
    // Turns do not raise `done`, so the guard ends the walk after 20 passes per wanted slide.
    for (int done = 0, guard = 0; done < slides && guard < slides * 20; ++guard) {
        std::vector<Tap> slide, turn;
        for (int l = 0; l < board.Lines(); ++l)
            for (int c = 0; c < board.Columns(); ++c) {
                if (board.CanSlide(l, c, 1)) {
                    if (Tap{l, c} != back) slide.push_back({l, c});
                } else if (board.At(l, c).turns || board.At(l, c).mirrors) {
                    turn.push_back({l, c});
                }
            }
        // Chance is drawn only when some tile can turn. Testing it first would shift the generator
        // and change the scramble of a seed.
        const bool turning = !turn.empty() && random.Chance(0.25);
        const std::vector<Tap>& from = turning ? turn : slide;
        if (from.empty()) break;
        const Tap tap = from[static_cast<std::size_t>(random.Below(static_cast<int>(from.size())))];
        // Read before the tap moves the gap: the sliding tile lands in this cell, and tapping it
        // there would undo the slide.
        back = board.Empty();
        if (board.ScrambleTap(tap.first, tap.second, 1)) ++done;
        taps.push_back(tap);
    }
    return taps;
}

}  // namespace checker
