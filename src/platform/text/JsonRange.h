#pragma once
// Range tests for numbers read from JSON, for readers that make their own errors: plain
// standard library and the JSON reader, so the game model shares them with the engine.
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace platform::checked {

// A number a float holds (1e300 would be infinity to the game).
inline bool FitsFloat(const nlohmann::json& v) {
    if (!v.is_number()) return false;
    // Every 64-bit integer is within a float's range; only a decimal can be out of it.
    if (!v.is_number_float()) return true;
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
}

// An integer an int holds.
inline bool FitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!v.is_number_integer()) return false;
    const std::int64_t i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

}  // namespace platform::checked
