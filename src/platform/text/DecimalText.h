#pragma once
// Floating-point numbers as short decimal text and back, in the C locale. The shortest text
// that reads back as the same number where the standard library can make it; some toolchains
// lack floating-point <charconv>, and there the same digits come from printf and strtod.
#include <optional>
#include <string>

namespace platform {

// 1 -> "1", 2.5 -> "2.5", -0.1f -> "-0.1".
std::string ShortestDecimal(double value);
std::string ShortestDecimal(float value);

// The whole text must be a plain decimal number ("1.5", "-2", "3e2"): no blanks, no '+'.
std::optional<float> ParseFloat(const std::string& text);

// The printf and strtod forms, used where <charconv> lacks floating point; built everywhere so
// they are tested everywhere. The digits are the same; the notation is printf's %g (100 is
// "1e+02").
std::string ShortestDecimalByPrintf(double value, bool asFloat);
std::optional<float> ParseFloatByStrtof(const std::string& text);

}  // namespace platform
