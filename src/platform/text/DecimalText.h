#pragma once
// Floating-point numbers as short decimal text, in the C locale: the shortest text that reads
// back as the same number (ParseNumber reads it). Where the standard library can make it; some
// toolchains lack floating-point <charconv>, and there the same digits come from printf.
#include <string>

namespace platform {

// 1 -> "1", 2.5 -> "2.5", -0.1f -> "-0.1".
std::string ShortestDecimal(double value);
std::string ShortestDecimal(float value);

// The printf form, used where <charconv> lacks floating point; built everywhere so it is
// tested everywhere. The digits are the same; the notation is printf's %g (100 is
// "1e+02").
std::string ShortestDecimalByPrintf(double value, bool asFloat);

}  // namespace platform
