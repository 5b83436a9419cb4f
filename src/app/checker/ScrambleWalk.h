#pragma once
// How the level generator and the level editor's proof scramble a solved board: a seeded
// random walk of slides, the same on every platform for a seed.
#include <cstdint>
#include <random>
#include <vector>

#include "model/board/TapBoard.h"

namespace checker {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // From 0 to n - 1, the same on every platform for a seed.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool Chance(double p) { return static_cast<double>(engine_() >> 11) * 0x1.0p-53 < p; }

private:
    std::mt19937_64 engine_;
};

// A random walk of `slides` slides from the solved board, now and then a turn of a tile that
// cannot slide; never straight back where the last slide came from. The taps that make it.
std::vector<tapboard::Tap> RandomScramble(const tapboard::TapBoard& solved, int slides, Random& random);

}  // namespace checker
