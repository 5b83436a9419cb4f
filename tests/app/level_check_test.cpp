// The shipped game proves every level winnable: donutdrop --check-levels plays each level's
// stored taps in the real game, headless, and must report 29 of 29.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct BinaryRun {
    int exitCode = -1;
    std::string output;
};

BinaryRun RunBinary(const std::string& arguments) {
    BinaryRun r;
    std::string command = std::string(DONUTDROP_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(LevelCheck, EveryLevelIsWonByTheRealGame) {
    BinaryRun r = RunBinary("--check-levels");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("winnable: 29/29"), std::string::npos) << r.output;
    // One line a level, each a robust win.
    int wins = 0;
    for (std::size_t at = r.output.find("WIN "); at != std::string::npos; at = r.output.find("WIN ", at + 1)) ++wins;
    EXPECT_EQ(wins, 29) << r.output;
    EXPECT_EQ(r.output.find("LOST"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("FRAIL"), std::string::npos) << r.output;
}

}  // namespace
