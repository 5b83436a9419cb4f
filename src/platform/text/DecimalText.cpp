#include "platform/text/DecimalText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// libstdc++ and newer libc++ have the floating-point overloads; an older libc++ does not.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define HAS_FLOAT_CHARCONV 0
#else
#define HAS_FLOAT_CHARCONV 1
#endif

namespace platform {

std::string ShortestDecimalByPrintf(double value, bool asFloat) {
    // The fewest significant digits that read back as the same value.
    char buffer[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        const bool same = asFloat ? std::strtof(buffer, nullptr) == static_cast<float>(value)
                                  : std::strtod(buffer, nullptr) == value;
        if (same) break;
    }
    return buffer;
}

#if HAS_FLOAT_CHARCONV

namespace {

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

std::string ShortestDecimal(double value) { return Shortest(value); }
std::string ShortestDecimal(float value) { return Shortest(value); }

#else

std::string ShortestDecimal(double value) { return ShortestDecimalByPrintf(value, false); }
std::string ShortestDecimal(float value) { return ShortestDecimalByPrintf(value, true); }

#endif

}  // namespace platform
