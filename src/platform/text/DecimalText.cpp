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

std::optional<float> ParseFloatByStrtof(const std::string& text) {
    // strtof would also take leading blanks, a '+', hex and "inf"; from_chars takes none.
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E')) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

#if HAS_FLOAT_CHARCONV

namespace {

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

std::string ShortestDecimal(double value) { return Shortest(value); }
std::string ShortestDecimal(float value) { return Shortest(value); }

std::optional<float> ParseFloat(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = first + text.size();
    float value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

#else

std::string ShortestDecimal(double value) { return ShortestDecimalByPrintf(value, false); }
std::string ShortestDecimal(float value) { return ShortestDecimalByPrintf(value, true); }
std::optional<float> ParseFloat(const std::string& text) { return ParseFloatByStrtof(text); }

#endif

}  // namespace platform
