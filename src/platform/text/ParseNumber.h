#pragma once
// Numbers read from text: level sheets and packs, the settings store, sprite files, the
// command line. One reading for all of them, so that text refused in one place is refused in
// every other:
//   - the whole text is the number: no blanks around it, no '+' before it, nothing after it;
//   - decimal only, with '.' as the decimal point whatever the locale: no "0x10", no "inf",
//     no "nan";
//   - an integer is an optional '-' and digits ("-12", "007"); a float may add a fraction
//     ("2.5", ".5", "5.") and an exponent ("1e3", "2E-2", "1e+3");
//   - the value lies in [min, max]; one beyond what T holds is refused, never clamped or
//     wrapped.
#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace platform {

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::optional<T> ParseNumber(std::string_view text, std::type_identity_t<T> min = std::numeric_limits<T>::lowest(),
                             std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
    // from_chars reads exactly the form above: a '-' only for a signed T, then digits.
    const char* last = text.data() + text.size();
    T value{};
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last || value < min || value > max) return std::nullopt;
    return value;
}

// For float and double.
template <std::floating_point T>
std::optional<T> ParseNumber(std::string_view text, std::type_identity_t<T> min = std::numeric_limits<T>::lowest(),
                             std::type_identity_t<T> max = std::numeric_limits<T>::max());

// The same through the C library's strtod, which the game uses where <charconv> lacks
// floating point (the browser build); built everywhere so that it is tested everywhere.
template <std::floating_point T>
std::optional<T> ParseNumberByStrtod(std::string_view text, std::type_identity_t<T> min = std::numeric_limits<T>::lowest(),
                                     std::type_identity_t<T> max = std::numeric_limits<T>::max());

extern template std::optional<float> ParseNumber<float>(std::string_view, float, float);
extern template std::optional<double> ParseNumber<double>(std::string_view, double, double);
extern template std::optional<float> ParseNumberByStrtod<float>(std::string_view, float, float);
extern template std::optional<double> ParseNumberByStrtod<double>(std::string_view, double, double);

}  // namespace platform
