// The game saves all the time and may be killed at any moment; whatever moment that is,
// the file must open afterwards and hold a value that was saved.
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::TempFolder;

// In the child: count up from the stored value, saving each step, and after each save that
// reported success tell the parent which value it was. Never returns.
[[noreturn]] void SaveForever(const std::string& path, int reportFd) {
    platform::Log::SetStderr(false);
    auto store = platform::OpenSqliteSettings(path);
    for (int value = store->GetInt("Counter", 0) + 1;; ++value) {
        store->SetInt("Counter", value);
        store->SetString("Text", "value " + std::to_string(value));
        if (!store->Save()) _exit(3);
        if (write(reportFd, &value, sizeof value) != sizeof value) _exit(4);
    }
}

TEST(SettingsKill, KilledWhileSavingKeepsTheLastSave) {
    TempFolder folder;
    const std::string path = folder.File("settings.sqlite");
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pauseMicros(0, 5000);
    int previous = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(path, pipeFds[1]);
        }
        close(pipeFds[1]);
        // Wait for the first save so every round has something to lose, then kill at random.
        int lastReported = 0;
        ASSERT_EQ(read(pipeFds[0], &lastReported, sizeof lastReported), static_cast<ssize_t>(sizeof lastReported));
        usleep(static_cast<useconds_t>(pauseMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own with status " << status;
        int value = 0;
        while (read(pipeFds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) lastReported = value;
        close(pipeFds[0]);

        platform::LogCapture log;
        auto store = platform::OpenSqliteSettings(path);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        const int stored = store->GetInt("Counter", -1);
        // The save in flight when the kill came may or may not have landed; nothing older is lost.
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);
        EXPECT_GT(stored, previous);
        // Both keys of one save land together.
        EXPECT_EQ(store->GetString("Text", ""), "value " + std::to_string(stored));
        previous = stored;
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
}

}  // namespace
