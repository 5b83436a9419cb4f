// Numbers as short decimal text, both with <charconv> and in the printf form a toolchain
// without floating-point <charconv> uses: what the log lines show.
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

}  // namespace
