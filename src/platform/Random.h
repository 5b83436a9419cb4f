#pragma once
// The seeded random source the game draws from; the same seed gives the same game.
#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform in [low, high], both ends included.
    float Range(float low, float high);
    int RangeInt(int low, int highInclusive);

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
