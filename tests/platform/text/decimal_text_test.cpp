// Numbers as short decimal text and back, both with <charconv> and in the printf form a
// toolchain without floating-point <charconv> uses: what the log lines and --ads-delay read.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/text/DecimalText.h"

namespace {

TEST(ShortestDecimal, ReadsBackAsTheSameNumberInBothForms) {
    struct Case {
        double value;
        const char* text;  // the same in both forms
    };
    for (const Case& c : {Case{1, "1"}, Case{2.5, "2.5"}, Case{-0.1, "-0.1"}, Case{0.1 + 0.2, "0.30000000000000004"},
                          Case{0, "0"}, Case{1e-7, "1e-07"}, Case{123.456, "123.456"}}) {
        EXPECT_EQ(platform::ShortestDecimal(c.value), c.text) << c.value;
        EXPECT_EQ(platform::ShortestDecimalByPrintf(c.value, false), c.text) << c.value;
    }
    // A float is written with a float's digits, not a double's.
    for (float f : {0.1f, -1.25f, 3.3f}) {
        EXPECT_EQ(platform::ShortestDecimal(f), platform::ShortestDecimalByPrintf(f, true)) << f;
        EXPECT_EQ(std::strtof(platform::ShortestDecimal(f).c_str(), nullptr), f);
    }
    EXPECT_EQ(platform::ShortestDecimal(0.1f), "0.1");
    // Only the notation differs: the same value either way.
    EXPECT_EQ(platform::ShortestDecimal(100.0), "100");
    EXPECT_EQ(std::strtod(platform::ShortestDecimalByPrintf(100.0, false).c_str(), nullptr), 100.0);
}

TEST(ParseFloat, TakesOnlyAWholePlainNumberInBothForms) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    for (const Case& c : {Case{"1.5", true, 1.5f}, Case{"-2", true, -2}, Case{"3e2", true, 300}, Case{"0", true, 0},
                          Case{"", false, 0}, Case{" 1", false, 0}, Case{"1 ", false, 0}, Case{"+1", false, 0},
                          Case{"1.5s", false, 0}, Case{"-", false, 0}, Case{"0x10", false, 0}}) {
        for (auto parse : {&platform::ParseFloat, &platform::ParseFloatByStrtof}) {
            const auto parsed = parse(c.text);
            EXPECT_EQ(parsed.has_value(), c.ok) << '"' << c.text << '"';
            if (parsed && c.ok) {
                EXPECT_EQ(*parsed, c.value) << c.text;
            }
        }
    }
}

}  // namespace
