// The one way text becomes a number: the whole text, decimal, in range, or nothing. Floats are
// read by both readers, <charconv>'s and the C library's (the browser build's), with the same
// answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/text/ParseNumber.h"

namespace {

using platform::ParseNumber;

// One row of a table: a text and the answer expected for it. The answer is compared as an
// optional, so a refusal and a parsed zero are different results, and a reader that returned 0 for
// bad text would fail.
template <class T>
struct NumberCase {
    const char* text;
    std::optional<T> read;  // nullopt: refused
};

TEST(ParseNumber, AnIntegerIsTheWholeTextAndFitsItsType) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Only the first row names its type. That is what lets the loop deduce the list's element
    // type, so the first row must keep it when rows are added or reordered.
    for (const NumberCase<int>& c : {
             NumberCase<int>{"5", 5}, {"-5", -5}, {"0", 0}, {"-0", 0}, {"007", 7}, {"2147483647", kMax},
             {"-2147483648", kMin},
             {"", std::nullopt}, {"-", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt},
             {"+5", std::nullopt}, {"--5", std::nullopt}, {"5x", std::nullopt}, {"0x10", std::nullopt},
             {"1.0", std::nullopt}, {"1e3", std::nullopt}, {"2147483648", std::nullopt},
             {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt}, {"\xd9\xa3", std::nullopt},
         }) {
        // The quotes in the message keep an empty text or a stray space visible when a row fails.
        EXPECT_EQ(ParseNumber<int>(c.text), c.read) << '"' << c.text << '"';
    }
}

// Both bounds are inclusive: with 1 to 40, the ends are read while 0 and 41 are refused, not
// clamped to the nearest bound.
TEST(ParseNumber, AnIntegerOutsideItsRangeIsRefused) {
    for (const NumberCase<int>& c : {NumberCase<int>{"1", 1}, {"40", 40}, {"0", std::nullopt}, {"41", std::nullopt},
                               {"-1", std::nullopt}}) {
        EXPECT_EQ(ParseNumber<int>(c.text, 1, 40), c.read) << '"' << c.text << '"';
    }
}

TEST(ParseNumber, AnUnsignedIntegerTakesNoSign) {
    EXPECT_EQ(ParseNumber<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // One past the largest 64-bit value, which unchecked arithmetic would wrap round to 0.
    EXPECT_EQ(ParseNumber<std::uint64_t>("18446744073709551616"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::uint64_t>("-1"), std::nullopt);
    // The sign itself is refused here, even though the value would fit; the signed reader above
    // takes "-0" as 0.
    EXPECT_EQ(ParseNumber<std::uint64_t>("-0"), std::nullopt);
    EXPECT_EQ(ParseNumber<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // The same digits are accepted with a minus sign, because the negative range reaches one
    // further than the positive.
    EXPECT_EQ(ParseNumber<std::int64_t>("9223372036854775808"), std::nullopt);
}

// Each float case through both readers.
template <class T>
void ExpectBothReaders(const NumberCase<T>& c, T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max()) {
    EXPECT_EQ(ParseNumber<T>(c.text, min, max), c.read) << '"' << c.text << "\" with <charconv>";
    // Left to itself strtod skips leading spaces and takes "+1", hexadecimal, "inf" and "nan", so
    // the rows refusing those matter most for this reader.
    EXPECT_EQ(platform::ParseNumberByStrtod<T>(c.text, min, max), c.read) << '"' << c.text << "\" with strtod";
}

TEST(ParseNumber, AFloatIsAPlainDecimalNumber) {
    for (const NumberCase<float>& c : {
             // Negative zero compares equal to zero, so the "-0" row does not check the sign of
             // the result.
             NumberCase<float>{"1.5", 1.5f}, {"-2", -2.0f}, {"0", 0.0f}, {"-0", -0.0f}, {"007.5", 7.5f}, {".5", 0.5f},
             {"5.", 5.0f}, {"332.8", 332.8f}, {"0.1", 0.1f}, {"3e2", 300.0f}, {"1e+2", 100.0f}, {"2E-1", 0.2f},
             {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"-.", std::nullopt},
             {" 1", std::nullopt}, {"1 ", std::nullopt}, {"+1", std::nullopt}, {"--1", std::nullopt},
             {"1.5s", std::nullopt}, {"1,5", std::nullopt}, {"1..5", std::nullopt}, {"e3", std::nullopt},
             {"1e", std::nullopt}, {"1e+", std::nullopt}, {"1e3.5", std::nullopt}, {"0x10", std::nullopt},
             {"0x1p3", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt}, {"infinity", std::nullopt},
             {"nan", std::nullopt}, {"NAN", std::nullopt},
             // Beyond what a float holds, either way.
             {"1e39", std::nullopt}, {"-1e39", std::nullopt}, {"1e-50", std::nullopt},
         }) {
        ExpectBothReaders(c);
    }
    // The text refused for a float above is read here: the limit follows the type asked for, about
    // 3.4e38 for float and 1.8e308 for double.
    ExpectBothReaders(NumberCase<double>{"1e39", 1e39});
    ExpectBothReaders(NumberCase<double>{"1e309", std::nullopt});
}

TEST(ParseNumber, AFloatOutsideItsRangeIsRefused) {
    // Floats near 3600 lie about 0.00024 apart, so "3600.001" stays above the bound after
    // rounding. "-0" passes because it is not less than 0.
    for (const NumberCase<float>& c : {NumberCase<float>{"0", 0.0f}, {"3600", 3600.0f}, {"2.5", 2.5f}, {"-0", -0.0f},
                                 {"3600.001", std::nullopt}, {"-0.001", std::nullopt}, {"1e4", std::nullopt}}) {
        // The bounds need the f suffix: T is deduced from them as well as from the row, and a
        // double would not match.
        ExpectBothReaders(c, 0.0f, 3600.0f);
    }
}

}  // namespace
