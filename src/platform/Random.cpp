#include "platform/Random.h"

namespace platform {

float Random::Range(float low, float high) {
    // Closed interval: draw on [0, 1] with the end included.
    std::uniform_int_distribution<std::uint32_t> bits(0, 1u << 24);
    float unit = static_cast<float>(bits(engine_)) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

int Random::RangeInt(int low, int highInclusive) {
    std::uniform_int_distribution<int> d(low, highInclusive);
    return d(engine_);
}

}  // namespace platform
