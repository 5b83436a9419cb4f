// Under the lives row the real game says, in words, how long until the next donut, but only
// while a donut is missing; the refill clock's raw elapsed time shows only to a developer.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "scenario/support/LivesAndAdsPlay.h"

namespace lives_ads {
namespace {

struct NextLifeCase {
    const char* name;
    int lives;
    const char* language;
    bool dev;
    const char* pattern;  // what the label under the lives reads
};

const NextLifeCase kCases[] = {
    {"FullLives", 6, "en", false, ""},
    {"OneMissing", 5, "en", false, R"(next in \d\d:\d\d)"},
    {"OneLeftJapanese", 1, "ja", false, R"(次のドーナツまで \d\d:\d\d)"},
    {"Developer", 3, "en", true, R"(next in \d\d:\d\d)"},
};

class NextLifeLabel : public ::testing::TestWithParam<NextLifeCase> {};

TEST_P(NextLifeLabel, CountsDownOnlyWhileADonutIsMissing) {
    const NextLifeCase& c = GetParam();
    SettingsFile settings;
    settings.Seed([&](platform::SettingsStore& s) { s.SetInt("RemainLife", c.lives); });
    PlayedGame game(settings, {.language = c.language, .dev = c.dev});
    game.Seconds(2);
    const std::string label = game.LabelAt("NextLifeLabel");
    EXPECT_TRUE(std::regex_match(label, std::regex(c.pattern))) << label;

    platform::GameObject* raw = game.scene().FindPath("ClockObject/MessageText");
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->IsActive(), c.dev) << "the elapsed time is a developer's reading";
    EXPECT_TRUE(std::regex_match(raw->text->text, std::regex(R"(\d+ \d+)"))) << "still kept up: " << raw->text->text;
}

INSTANTIATE_TEST_SUITE_P(Lives, NextLifeLabel, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The refill cycle runs from the first start on, full lives or not: the first donut lost
// 4 min 30 s into a fresh game comes back when that cycle's 30 minutes are up, so the label
// reads 25:30, not 30:00, in both languages.
TEST(NextLifeLabel, TheFirstLostDonutWaitsForTheRunningCycleOnly) {
    for (const auto& [language, expected] : {std::pair{"en", "next in 25:30"}, std::pair{"ja", "次のドーナツまで 25:30"}}) {
        SCOPED_TRACE(language);
        SettingsFile settings;
        PlayedGame game(settings, {.language = language});
        ASSERT_TRUE(game.RunUntilPlayable());
        game.clock().Advance(4 * kMinute + 30 * kSecond);
        game.Frames(1);
        EXPECT_EQ(game.LabelAt("NextLifeLabel"), "") << "no donut missing yet";
        game.LoseTheTry();
        game.Frames(1);
        ASSERT_EQ(SCS::GetRemainLife(), 5);
        EXPECT_EQ(game.LabelAt("NextLifeLabel"), expected);
    }
}

}  // namespace
}  // namespace lives_ads
