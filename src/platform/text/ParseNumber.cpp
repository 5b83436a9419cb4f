#include "platform/text/ParseNumber.h"

#include <cerrno>
#include <cstdlib>
#include <string>

// libstdc++ reads floating point with from_chars; the browser build's libc++ cannot yet.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000
#define DONUT_FLOAT_FROM_CHARS 0
#else
#define DONUT_FLOAT_FROM_CHARS 1
#endif

namespace platform {

namespace {

// -?(D+(.D*)?|.D+)([eE][+-]?D+)? : both readers below take more (from_chars "inf" and
// "nan", strtod blanks, '+', hex as well), so the form is checked first, the same for both.
bool IsPlainDecimalNumber(std::string_view text) {
    std::size_t at = 0;
    const auto skipDigits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-') ++at;
    std::size_t digits = skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits += skipDigits();
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (skipDigits() == 0) return false;
    }
    return at == text.size();
}

template <class T>
std::optional<T> NumberWithinRange(T value, T min, T max) {
    if (value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace

template <std::floating_point T>
std::optional<T> ParseNumberByStrtod(std::string_view text, std::type_identity_t<T> min,
                                     std::type_identity_t<T> max) {
    if (!IsPlainDecimalNumber(text)) return std::nullopt;
    const std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    T value{};
    if constexpr (std::is_same_v<T, float>)
        value = std::strtof(terminated.c_str(), &end);
    else
        value = std::strtod(terminated.c_str(), &end);
    // The decimal point is the locale's: under a locale with another one (the game never sets
    // one) a fraction stops the reading short and is refused, never misread.
    if (end != terminated.c_str() + terminated.size() || errno == ERANGE) return std::nullopt;
    return NumberWithinRange<T>(value, min, max);
}

template <std::floating_point T>
std::optional<T> ParseNumber(std::string_view text, std::type_identity_t<T> min, std::type_identity_t<T> max) {
#if DONUT_FLOAT_FROM_CHARS
    if (!IsPlainDecimalNumber(text)) return std::nullopt;
    const char* last = text.data() + text.size();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return NumberWithinRange<T>(value, min, max);
#else
    return ParseNumberByStrtod<T>(text, min, max);
#endif
}

template std::optional<float> ParseNumber<float>(std::string_view, float, float);
template std::optional<double> ParseNumber<double>(std::string_view, double, double);
template std::optional<float> ParseNumberByStrtod<float>(std::string_view, float, float);
template std::optional<double> ParseNumberByStrtod<double>(std::string_view, double, double);

}  // namespace platform
