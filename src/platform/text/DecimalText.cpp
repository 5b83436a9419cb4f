#include "platform/text/DecimalText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// libstdc++ and newer libc++ have the floating-point overloads; an older libc++ does not.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define DONUT_FLOAT_CHARCONV 0
#else
#define DONUT_FLOAT_CHARCONV 1
#endif

namespace platform {

namespace {

#if DONUT_FLOAT_CHARCONV

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

#else

// The fewest significant digits that read back as the same value, in printf's %g notation
// (so 100 reads "1e+02" here, where to_chars writes "100").
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        const T back = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(buffer, nullptr))
                                                  : static_cast<T>(std::strtod(buffer, nullptr));
        if (back == value) break;
    }
    return buffer;
}

#endif

}  // namespace

std::string ShortestDecimal(double value) { return Shortest(value); }
std::string ShortestDecimal(float value) { return Shortest(value); }

std::optional<float> ParseFloat(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = first + text.size();
#if DONUT_FLOAT_CHARCONV
    float value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
#else
    // strtof would also take leading blanks, a '+', hex and "inf"; from_chars takes none.
    for (const char* c = first; c != last; ++c)
        if (!((*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == 'e' || *c == 'E')) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(first, &end);
    if (end != last) return std::nullopt;
    return value;
#endif
}

}  // namespace platform
