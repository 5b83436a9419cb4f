// Two games and the settings command on one settings file at once, as real processes: two
// autoplays race from a file that does not exist yet to the final screen while the settings
// command changes other keys and a reader watches. No key that only grows (progress, best
// stars) ever goes back, no game runs without saving, and the command's values stay.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/SettingsStore.h"
#include "support/TempFolder.h"

namespace reliability {
namespace {

constexpr int kRounds = 10;

// Forks and runs the game binary with `args`, returning the child's pid at once; the caller has to
// reap it, through Wait or waitpid. Only stderr goes to `output`, emptied first by O_TRUNC, while
// stdout is dropped.
pid_t Start(const std::vector<std::string>& args, const std::string& output) {
    pid_t child = fork();
    if (child != 0) return child;
    int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    // execv wants the program's own name first and a null pointer last. The pointers borrow from
    // `args`, which stays alive until execv replaces the process.
    std::vector<char*> argv{const_cast<char*>(DONUTDROP_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(DONUTDROP_BINARY, argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered output copied from
    // the test process, and 127 shows up as a failed run.
    _exit(127);
}

// Blocks until the child ends and folds both kinds of ending into one number: an exit code as it
// is, a signal as 128 plus its number. A child killed by SIGKILL (9) gives 137, so a crash can't
// pass for 0.
int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The keys that only grow, as a reader beside the games sees them; nothing is written.
std::map<std::string, long long> GrowingKeys(const std::string& path) {
    std::map<std::string, long long> keys;
    sqlite3* db = nullptr;
    // Without the create flag, opening fails while the file does not exist, so the reader can't
    // make it ahead of the games; the result is then an empty map.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* select = nullptr;
        // A bare underscore in LIKE matches any character, hence the escape: Stars_3 matches,
        // StarsX3 does not. The typeof test keeps out text, which sqlite3_column_int64 would
        // quietly turn into a number.
        const char* sql = "SELECT key, value FROM settings WHERE typeof(value) = 'integer' AND "
                          "(key = 'CompleteScene' OR key LIKE 'Stars\\_%' ESCAPE '\\' OR key LIKE 'PackLevel.%')";
        // Preparing fails if the table is not there yet, which also gives an empty map. A step
        // that fails ends the loop early; the caller compares only the keys it gets, so a missing
        // key does not count as going back.
        if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW)
                keys[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = sqlite3_column_int64(select, 1);
        }
        sqlite3_finalize(select);
    }
    // A failed open can still hand back a handle, so the close is outside the success branch.
    sqlite3_close(db);
    return keys;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SharedStoreProcesses, TwoGamesAndTheSettingsCommandNeverSetAKeyBack) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        testing_support::TempFolder folder;
        const std::string settings = folder.File("settings.sqlite");
        auto game = [&](int seed) {
            // Round 0 uses seeds 1 and 2, round 1 uses 3 and 4, so no seed repeats. The log names
            // leave the round out and stay game1.log and game2.log.
            return Start({"--autoplay", "--headless", "--settings", settings, "--seed", std::to_string(seed + round * 2)},
                         folder.File("game" + std::to_string(seed) + ".log"));
        };
        const pid_t first = game(1);
        const pid_t second = game(2);
        std::map<std::string, long long> highest;
        int reads = 0, commands = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool firstDone = false, secondDone = false;
        int firstStatus = -1, secondStatus = -1;
        while (!(firstDone && secondDone) && std::chrono::steady_clock::now() < giveUp) {
            for (const auto& [key, value] : GrowingKeys(settings)) {
                auto best = highest.find(key);
                // A key's first sighting has nothing to compare with, and an equal value passes.
                // After 5, reading 4 fails and the peak stays 5 for later reads.
                EXPECT_TRUE(best == highest.end() || value >= best->second)
                    << key << " went back from " << best->second << " to " << value;
                if (best == highest.end() || value > best->second) highest[key] = value;
            }
            ++reads;
            // The settings command, now and then, on keys the games only read.
            if (reads % 25 == 5 && commands < 4) {
                // Commands run at reads 5, 30, 55 and 80 at the earliest, alternating between the
                // keys, so two are enough to have set both.
                const bool sound = commands % 2 == 0;
                const pid_t command = Start({"settings", "set", sound ? "SoundOn" : "Language", sound ? "0" : "en",
                                             "--settings", settings},
                                            folder.File("command.log"));
                EXPECT_EQ(Wait(command), 0) << Contents(folder.File("command.log"));
                ++commands;
            }
            int status = 0;
            // WNOHANG gives 0 while the game runs. The flag stops a second waitpid on a child
            // already reaped, which would fail.
            if (!firstDone && waitpid(first, &status, WNOHANG) == first) {
                firstDone = true;
                firstStatus = status;
            }
            if (!secondDone && waitpid(second, &status, WNOHANG) == second) {
                secondDone = true;
                secondStatus = status;
            }
            usleep(2000);
        }
        // Games still running at the time limit are killed and reaped before the assertion below
        // can leave the test.
        for (auto [child, done] : {std::pair{first, firstDone}, std::pair{second, secondDone}}) {
            if (done) continue;
            ::kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        ASSERT_TRUE(firstDone && secondDone) << "a game did not reach its end";
        EXPECT_TRUE(WIFEXITED(firstStatus) && WEXITSTATUS(firstStatus) == 0) << Contents(folder.File("game1.log"));
        EXPECT_TRUE(WIFEXITED(secondStatus) && WEXITSTATUS(secondStatus) == 0) << Contents(folder.File("game2.log"));
        for (const char* log : {"game1.log", "game2.log"}) {
            EXPECT_EQ(Contents(folder.File(log)).find("settings:"), std::string::npos)
                << log << " had trouble with the file:\n" << Contents(folder.File(log));
        }
        auto stored = platform::OpenSqliteSettings(settings);
        // The fallbacks here and below differ from the expected values, so a missing key fails
        // too.
        EXPECT_EQ(stored->GetInt("CompleteScene", -1), 28);
        EXPECT_GT(reads, 10) << "the reader saw too little of the games";
        ASSERT_GE(commands, 2) << "the settings command ran too seldom to tell";
        EXPECT_EQ(stored->GetInt("SoundOn", 1), 0) << "a game wrote its old copy back";
        EXPECT_EQ(stored->GetString("Language", ""), "en");
    }
}

// Two games started at the same moment on a file that does not exist yet: both open it, and
// neither carries on without saving because the other was making it.
TEST(SharedStoreProcesses, TwoFirstStartsAtOnceBothSave) {
    constexpr int kPairs = 40;
    for (int pair = 0; pair < kPairs; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair + 1));
        testing_support::TempFolder folder;
        const std::string settings = folder.File("settings.sqlite");
        std::vector<pid_t> games;
        for (int game = 0; game < 2; ++game) {
            // Both are started before either is waited for; waiting in between would let the first
            // make the file alone.
            games.push_back(Start({"--headless", "--frames", "3", "--settings", settings},
                                  folder.File("game" + std::to_string(game) + ".log")));
        }
        for (int game = 0; game < 2; ++game) {
            const int status = Wait(games[game]);
            const std::string log = Contents(folder.File("game" + std::to_string(game) + ".log"));
            EXPECT_EQ(status, 0) << log;
            EXPECT_EQ(log.find("settings:"), std::string::npos) << log;
        }
        EXPECT_EQ(platform::OpenSqliteSettings(settings)->GetInt("RemainLife", -100), 6);
    }
}

}  // namespace
}  // namespace reliability
