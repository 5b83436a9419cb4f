// The game killed at any moment: the real binary plays headless (a monkey's taps: tries
// lost and won, offers taken, lives coming back), saving its progress and lives as it goes,
// and is killed with SIGKILL again and again. After every kill the settings file opens
// cleanly, holds only values the game writes, and the progress never goes back.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/clock/PackedDate.h"
#include "reliability/GameUnderTest.h"
#include "reliability/MonkeyPlayer.h"
#include "reliability/ReplayFile.h"

namespace reliability {
namespace {

constexpr int kKills = 50;

// Writes a monkey's input for a long game, played once in-process to make it.
void MakeInput(const std::string& path) {
    RunSetup setup;
    setup.lives = 3;
    GameUnderTest game(setup);
    ReplayFile record(path);
    MonkeyPlayer monkey(2024, &record);
    for (int i = 0; i < 30'000; ++i) {
        monkey.Act(game.Engine());
        game.Frame();
    }
}

pid_t StartGame(const std::string& settings, const std::string& input, std::uint64_t seed) {
    pid_t child = fork();
    if (child != 0) return child;
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    const std::string seedText = std::to_string(seed);
    execl(DONUTDROP_BINARY, DONUTDROP_BINARY, "--headless", "--settings", settings.c_str(), "--input", input.c_str(),
          "--seed", seedText.c_str(), "--ads-delay", "0.3", static_cast<char*>(nullptr));
    _exit(127);
}

TEST(SuddenDeath, KilledAtRandomTheGameKeepsWhatItSaved) {
    testing_support::TempFolder folder;
    const std::string settings = folder.File("settings.sqlite");
    const std::string input = folder.File("input.json");
    MakeInput(input);

    std::mt19937 random(7);
    std::uniform_int_distribution<int> lifetimeMs(30, 450);
    int progress = -1;
    int sawLives = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill + 1));
        pid_t child = StartGame(settings, input, static_cast<std::uint64_t>(kill + 1));
        ASSERT_GT(child, 0);
        usleep(static_cast<useconds_t>(lifetimeMs(random)) * 1000);
        int status = 0;
        const bool stillRunning = waitpid(child, &status, WNOHANG) == 0;
        ::kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(stillRunning && WIFSIGNALED(status)) << "the game ended by itself with status " << status;

        platform::LogCapture log;
        auto store = platform::OpenSqliteSettings(settings);
        ASSERT_TRUE(log.Lines().empty()) << log.Lines().front();
        for (const auto& [key, value] : store->All()) {
            SCOPED_TRACE("key " + key);
            if (key == "StartTime") {
                const auto* text = std::get_if<std::string>(&value);
                ASSERT_NE(text, nullptr) << "StartTime is not text";
                ASSERT_TRUE(platform::clock::ParseDecimal(*text).has_value()) << "StartTime \"" << *text << "\"";
                continue;
            }
            const auto* number = std::get_if<std::int64_t>(&value);
            ASSERT_NE(number, nullptr) << "not an integer";
            if (key == "CompleteScene") {
                EXPECT_GE(*number, progress) << "progress went back";
                EXPECT_LE(*number, 28);
                progress = static_cast<int>(*number);
            } else if (key == "RemainLife") {
                // A retry at no lives leaves -1; never more than full.
                EXPECT_GE(*number, -1);
                EXPECT_LE(*number, 6);
                ++sawLives;
            }
        }
    }
    EXPECT_GT(sawLives, 0) << "the game never saved its lives";
    EXPECT_FALSE(std::filesystem::exists(settings + ".corrupt-1")) << "the file was found damaged";
    std::cout << "progress after " << kKills << " kills: CompleteScene " << progress << std::endl;
}

}  // namespace
}  // namespace reliability
