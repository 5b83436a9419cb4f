// The real binary, given files it cannot use: an input replay or a level pack far too large
// (/dev/zero never ends), a screenshot or a scene dump that cannot be written (/dev/full is a
// full disk, a folder that does not exist). Each run ends at once with a non-zero exit and a
// message naming the file and why.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "model/levels/LevelPack.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// What one run left behind. The exit code stays -1 when the program could not be started, a value
// no case expects, so such a run fails its test.
struct BinaryOutcome {
    int exitCode = -1;
    std::string output;
};

// The command goes through the shell, which joins stderr to stdout so that messages from either
// land in one text. The arguments are not quoted: a space or shell character in a path would split
// or change them.
BinaryOutcome RunGameBinary(const std::string& arguments) {
    BinaryOutcome r;
    const std::string command = std::string(DONUTDROP_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    // Reading up to the end of the output comes first, so a run that prints a lot is never stuck
    // on a full pipe; pclose then waits for it to end.
    const int status = pclose(pipe);
    // Only a normal exit has a code to read. A shell that outlives a crashed program reports 128
    // plus the signal, such as 139 for signal 11, which matches no case either.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// 33554432 bytes. It has to agree with the limit the binary applies to a replay, which its message
// gives as 32 MiB.
constexpr std::size_t kReplayLimit = 32 * 1024 * 1024;

// A file of zeros one byte past `limit`; sparse, so it costs no disk.
std::string OneBytePast(const testing_support::TempFolder& folder, std::size_t limit) {
    const std::string path = folder.File("huge.json");
    // The file must exist before it can be resized.
    testing_support::WriteFile(path, "");
    fs::resize_file(path, limit + 1);
    return path;
}

struct Refusal {
    const char* name;
    // The arguments after the binary; FILE stands for the case's file, DIR for its folder.
    const char* arguments;
    // A function rather than a path, because the cases are built before any test has its temporary
    // folder. Only lambdas that capture nothing and return a std::string convert to it.
    std::string (*file)(const testing_support::TempFolder& folder);
    int exitCode;
    const char* says;  // after FILE, in the output
};

std::string Named(const char* path) { return path; }

class CommandLineFailure : public ::testing::TestWithParam<Refusal> {};

TEST_P(CommandLineFailure, EndsNonZeroNamingTheFileAndWhy) {
    testing_support::TempFolder folder;
    const std::string file = GetParam().file(folder);
    std::string arguments = GetParam().arguments;
    // Each search starts again at the front, so a path put in must not itself contain the word it
    // replaces, or the loop would not end. FILE goes first, so a DIR inside the file's path would
    // be replaced as well.
    for (std::size_t at; (at = arguments.find("FILE")) != std::string::npos;) arguments.replace(at, 4, file);
    for (std::size_t at; (at = arguments.find("DIR")) != std::string::npos;) arguments.replace(at, 3, folder.Path().string());
    const BinaryOutcome run = RunGameBinary(arguments);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    // Path and reason must stand side by side, as in "/dev/zero: more than 16 MiB".
    EXPECT_NE(run.output.find(file + GetParam().says), std::string::npos) << run.output;
    // Devices are left out, having no size to judge. For the others, a refused run must not leave
    // an empty file; existence is tested first because file_size throws on a missing one.
    if (!fs::is_character_file(file)) {
        EXPECT_FALSE(fs::exists(file) && fs::file_size(file) == 0) << "an empty " << file;
    }
}

constexpr const char* kAutoplay = "--headless --autoplay --settings DIR/s.sqlite --pack FILE";

// The last argument names each test after its case, so names must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineFailure, ::testing::Values(
    Refusal{"InputDevZero", "--headless --frames 1 --settings DIR/s.sqlite --input FILE",
            [](const testing_support::TempFolder&) { return Named("/dev/zero"); }, 3,
            ": more than 32 MiB, the most an input replay may hold; not read"},
    Refusal{"InputDevUrandom", "--headless --frames 1 --settings DIR/s.sqlite --input FILE",
            [](const testing_support::TempFolder&) { return Named("/dev/urandom"); }, 3, ": more than 32 MiB"},
    Refusal{"InputOneBytePastTheLimit", "--headless --frames 1 --settings DIR/s.sqlite --input FILE",
            [](const testing_support::TempFolder& f) { return OneBytePast(f, kReplayLimit); }, 3, ": more than 32 MiB"},
    Refusal{"AutoplayPackDevZero", kAutoplay,
            [](const testing_support::TempFolder&) { return Named("/dev/zero"); }, 3,
            ": more than 16 MiB, the most a level pack may hold; not read"},
    Refusal{"AutoplayPackOneBytePastTheLimit", kAutoplay,
            [](const testing_support::TempFolder& f) { return OneBytePast(f, levelpack::kMaxPackBytes); }, 3,
            ": more than 16 MiB"},
    Refusal{"CheckLevelsPackDevZero", "--check-levels --pack FILE",
            [](const testing_support::TempFolder&) { return Named("/dev/zero"); }, 1, ": more than 16 MiB"},
    Refusal{"MergePacksFromDevZero", "--merge-packs DIR/merged.json FILE",
            [](const testing_support::TempFolder&) { return Named("/dev/zero"); }, 1, ": more than 16 MiB"},
    Refusal{"ScreenshotToAFullDisk", "--headless --frames 1 --settings DIR/s.sqlite --screenshot FILE",
            [](const testing_support::TempFolder&) { return Named("/dev/full"); }, 1,
            ": cannot write it: No space left on device"},
    Refusal{"ScreenshotInAMissingFolder", "--headless --frames 1 --settings DIR/s.sqlite --screenshot FILE",
            [](const testing_support::TempFolder& f) { return f.File("missing/shot.png"); }, 1,
            ": cannot create it: No such file or directory"},
    Refusal{"SceneDumpToAFullDisk", "--headless --frames 1 --settings DIR/s.sqlite --dump-scene FILE",
            [](const testing_support::TempFolder&) { return Named("/dev/full"); }, 1,
            ": cannot write it: No space left on device"},
    Refusal{"SceneDumpInAMissingFolder", "--headless --frames 1 --settings DIR/s.sqlite --dump-scene FILE",
            [](const testing_support::TempFolder& f) { return f.File("missing/scene.json"); }, 1,
            ": cannot create it: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
