// The game killed at any moment: the real binary plays itself headless (--autoplay: level
// after level won, progress, lives and the refill clock saved as it goes) and is killed with
// SIGKILL again and again, each new run going on from what the last one saved. After every
// kill the settings file opens cleanly, holds only values the game writes, and the progress
// never goes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
#include "support/TempFolder.h"

namespace reliability {
namespace {

constexpr int kKills = 50;
constexpr int kRoundLimit = 400;

pid_t StartGame(const std::string& settings, std::uint64_t seed) {
    pid_t child = fork();
    if (child != 0) return child;
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    const std::string seedText = std::to_string(seed);
    execl(DONUTDROP_BINARY, DONUTDROP_BINARY, "--autoplay", "--headless", "--settings", settings.c_str(), "--seed",
          seedText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// How long one autoplay from the first level to the final screen takes, at most 20 s.
double WholeGameMs(const std::string& settings) {
    const auto start = std::chrono::steady_clock::now();
    pid_t child = StartGame(settings, 1);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
            ::kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        usleep(2000);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

TEST(SuddenDeath, KilledAtRandomTheGameKeepsWhatItSaved) {
    testing_support::TempFolder folder;
    const std::string settings = folder.File("settings.sqlite");

    std::mt19937 random(7);
    // Kills land all through a game: log-uniformly from 5 ms to as long as a whole game
    // takes on this build (about a second headless; far longer under sanitizers).
    const double wholeGameMs = std::clamp(WholeGameMs(folder.File("whole.sqlite")), 100.0, 20'000.0);
    std::uniform_real_distribution<double> logLifetime(std::log(5.0), std::log(wholeGameMs));
    auto lifetimeMs = [&](std::mt19937& r) { return static_cast<int>(std::exp(logLifetime(r))); };
    int progress = -1;
    int sawLives = 0;
    int killed = 0, finished = 0, best = -1;
    for (int round = 0; killed < kKills && round < kRoundLimit; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1) + ", kill " + std::to_string(killed + 1));
        pid_t child = StartGame(settings, static_cast<std::uint64_t>(round + 1));
        ASSERT_GT(child, 0);
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs(random));
        int status = 0;
        bool ended = false;
        while (!(ended = waitpid(child, &status, WNOHANG) == child) && std::chrono::steady_clock::now() < killAt)
            usleep(1000);
        if (ended) {
            // Done by itself: only after the final screen, and cleanly. A new player starts over.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game ended with status " << status;
            ASSERT_EQ(platform::OpenSqliteSettings(settings)->GetInt("CompleteScene", -1), 28);
            ++finished;
            for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(settings + side);
            progress = -1;
            continue;
        } else {
            ::kill(child, SIGKILL);
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ++killed;
        }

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
                best = std::max(best, progress);
            } else if (key == "RemainLife") {
                // A retry at no lives leaves -1; never more than full.
                EXPECT_GE(*number, -1);
                EXPECT_LE(*number, 6);
                ++sawLives;
            }
        }
    }
    EXPECT_GT(sawLives, 0) << "the game never saved its lives";
    EXPECT_EQ(killed, kKills);
    EXPECT_GT(best, 0) << "no level was ever won";
    EXPECT_FALSE(std::filesystem::exists(settings + ".corrupt-1")) << "the file was found damaged";
    std::cout << "a whole game: " << wholeGameMs << " ms; " << killed << " kills, " << finished << " games played to the end, furthest level index cleared "
              << best << std::endl;
}

}  // namespace
}  // namespace reliability
