// Autoplay that cannot win stops, says why and exits non-zero, instead of playing forever: a
// pack level whose stored taps lose (a copy of a shipped pack with one level's taps taken
// away), and a store with no life left while no video ever loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/checker/PackAutoplay.h"
#include "model/levels/LevelPack.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

struct EndedRun {
    int exitCode = -1;
    long long frames = 0;
    std::vector<std::string> autoplayLines;  // errors included
};

bool IsAutoplayLine(const std::string& line) {
    return line.rfind("autoplay:", 0) == 0 || line.rfind("error: autoplay:", 0) == 0;
}

// Runs the game to its end, or to `frameCap` should it never end by itself.
EndedRun RunToTheEnd(CommandLine cl, RunnerOverrides overrides, long long frameCap) {
    EndedRun run;
    platform::LogCapture log;
    cl.headless = true;
    cl.autoplay = true;
    cl.frames = frameCap;
    overrides.quietLog = true;
    {
        GameRunner game(cl, std::move(overrides));
        run.exitCode = game.Run();
        run.frames = static_cast<long long>(game.engine().FrameCount());
    }
    platform::Log::SetStderr(true);
    for (const std::string& line : log.Lines())
        if (IsAutoplayLine(line)) run.autoplayLines.push_back(line);
    return run;
}

int CountContaining(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

struct LosingLevel {
    const char* name;
    int spoiled;            // the pack level, from 0, whose stored taps are taken away
    const char* gaveUp;     // the last line
    int winsBefore;
};

class AutoplayOfALosingPack : public ::testing::TestWithParam<LosingLevel> {
protected:
    // The pack levels stay out of the table for the tests after this one.
    void TearDown() override { checker::PreparePackAutoplay({}); }
};

TEST_P(AutoplayOfALosingPack, StopsAfterThreeLostTriesNamingTheLevel) {
    testing_support::TempFolder folder;
    levelpack::LevelPack pack = levelpack::ReadPack(std::string(DONUT_SOURCE_ASSETS) + "/packs/easy.json");
    pack.levels.resize(3);
    // No taps: the roll from the scrambled start, which never wins as it stands.
    pack.levels[GetParam().spoiled].solution.clear();
    const std::string path = folder.File("losing.json");
    ASSERT_TRUE(levelpack::WritePack(path, pack));

    CommandLine cl;
    cl.packs = {path};
    platform::Log::SetStderr(false);  // the pack's line comes before the game quiets the log
    const EndedRun run = RunToTheEnd(cl, checker::PreparePackAutoplay(cl.packs), 30'000);

    const auto& lines = run.autoplayLines;
    EXPECT_EQ(run.exitCode, kExitAutoplayGaveUp) << Joined(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), GetParam().gaveUp) << Joined(lines);
    EXPECT_EQ(CountContaining(lines, " lost ("), 3) << Joined(lines);
    EXPECT_EQ(CountContaining(lines, " won, "), GetParam().winsBefore) << Joined(lines);
    EXPECT_LT(run.frames, 30'000) << "it stopped by itself";
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoplayOfALosingPack, ::testing::Values(
    LosingLevel{"FirstLevel", 0, "error: autoplay: gave up: level 30 lost 3 tries in a row with its stored taps", 0},
    LosingLevel{"ThirdLevel", 2, "error: autoplay: gave up: level 32 lost 3 tries in a row with its stored taps", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayGivesUp, WhenNoLifeIsLeftAndNoVideoEverLoads) {
    testing_support::TempFolder folder;
    CommandLine cl;
    cl.settingsPath = folder.File("no_lives.sqlite");
    {
        auto store = platform::OpenSqliteSettings(cl.settingsPath);
        store->SetInt("CompleteScene", 26);
        store->SetInt("RemainLife", 0);
        store->Save();
    }
    cl.ads.mode = platform::ads::AdsMode::None;
    const EndedRun run = RunToTheEnd(cl, {}, 60'000);

    const auto& lines = run.autoplayLines;
    EXPECT_EQ(run.exitCode, kExitAutoplayGaveUp) << Joined(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().rfind("error: autoplay: gave up: level 28 not won in 36360 frames; no life left, "
                                 "and the video offer taken ", 0), 0u)
        << lines.back();
    EXPECT_EQ(CountContaining(lines, " won, "), 0);
    EXPECT_LT(run.frames, 60'000) << "it stopped by itself";
}

}  // namespace
