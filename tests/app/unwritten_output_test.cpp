// A screenshot or a scene dump that the disk cannot take whole (here: full after 4 KiB) makes
// the run exit non-zero with the reason logged, and leaves no cut-off file that would pass
// for the result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameRunner.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

struct Output {
    const char* name;
    std::string CommandLine::*option;
    const char* file;
    const char* logged;  // before the file's path
};

class OutputOnAFullDisk : public ::testing::TestWithParam<Output> {};

TEST_P(OutputOnAFullDisk, FailsTheRunAndLeavesNoPartialFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.File(GetParam().file);
    CommandLine cl;
    cl.headless = true;
    cl.frames = 1;
    cl.*GetParam().option = path;
    RunnerOverrides o;
    o.quietLog = true;
    // In memory: the settings file would not fit under the lowered limit either.
    o.settings = platform::MakeMemorySettings();
    platform::LogCapture log;
    int code = -1;
    {
        GameRunner game(cl, std::move(o));
        FileSizeLimit fullAfter(4 * 1024);
        code = game.Run();
    }
    platform::Log::SetStderr(true);
    EXPECT_EQ(code, kExitNotWritten);
    const std::string line = "error: " + std::string(GetParam().logged) + path + ": cannot write it: File too large";
    EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(std::filesystem::exists(path)) << "left behind: " << path;
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputOnAFullDisk, ::testing::Values(
    Output{"Screenshot", &CommandLine::screenshot, "shot.png", "screenshot not saved to "},
    Output{"SceneDump", &CommandLine::dumpScene, "scene.json", "scene dump not written to "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputWritten, IsWholeAndTheRunSucceeds) {
    testing_support::TempFolder folder;
    CommandLine cl;
    cl.headless = true;
    cl.frames = 1;
    cl.screenshot = folder.File("shot.png");
    cl.dumpScene = folder.File("scene.json");
    RunnerOverrides o;
    o.quietLog = true;
    o.settings = platform::MakeMemorySettings();
    EXPECT_EQ(RunGame(cl, std::move(o)), 0);
    platform::Log::SetStderr(true);
    const std::string png = testing_support::ReadFile(cl.screenshot);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const std::string dump = testing_support::ReadFile(cl.dumpScene);
    EXPECT_EQ(dump.rfind("{", 0), 0u);
    EXPECT_EQ(dump.back(), '\n');
}

}  // namespace
