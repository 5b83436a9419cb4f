// Files named by the user are read only up to a limit, whatever size they claim: a device
// that never ends (/dev/zero) or a runaway file is refused, naming the file and the limit,
// after reading one byte past the limit at most.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/files/ReadAtMost.h"
#include "support/TempFolder.h"

namespace {

constexpr std::size_t kLimit = 4 * 1024;

struct TooMuch {
    const char* name;
    // Makes the file in `folder` and returns its path.
    std::string (*make)(const testing_support::TempFolder& folder);
    const char* mentions;
};

std::string WithBytes(const testing_support::TempFolder& folder, std::size_t bytes) {
    const std::string path = folder.File("file.json");
    testing_support::WriteFile(path, std::string(bytes, '['));
    return path;
}

class ReadAtMostRefuses : public ::testing::TestWithParam<TooMuch> {};

TEST_P(ReadAtMostRefuses, NamingTheFileAndWhy) {
    testing_support::TempFolder folder;
    const std::string path = GetParam().make(folder);
    try {
        platform::ReadFileAtMost(path, kLimit, "a test file");
        FAIL() << "read " << path;
    } catch (const std::runtime_error& e) {
        const std::string error = e.what();
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadAtMostRefuses, ::testing::Values(
    TooMuch{"DevZero", [](const testing_support::TempFolder&) { return std::string("/dev/zero"); },
            "more than 4 KiB, the most a test file may hold"},
    TooMuch{"DevUrandom", [](const testing_support::TempFolder&) { return std::string("/dev/urandom"); },
            "more than 4 KiB"},
    TooMuch{"OneBytePastTheLimit", [](const testing_support::TempFolder& f) { return WithBytes(f, kLimit + 1); },
            "more than 4 KiB"},
    TooMuch{"Missing", [](const testing_support::TempFolder& f) { return f.File("missing.json"); },
            "cannot be read: No such file or directory"},
    TooMuch{"AFolder", [](const testing_support::TempFolder& f) { return f.Path().string(); },
            "cannot be read: Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadAtMost, ReadsAFileOfUpToTheLimitWhole) {
    testing_support::TempFolder folder;
    for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, kLimit - 1, kLimit}) {
        const std::string path = WithBytes(folder, bytes);
        EXPECT_EQ(platform::ReadFileAtMost(path, kLimit, "a test file"), std::string(bytes, '[')) << bytes;
    }
}

TEST(ReadAtMost, TellsALimitInTheUnitAPersonWouldUse) {
    EXPECT_EQ(platform::SizeInWords(16 * 1024 * 1024), "16 MiB");
    EXPECT_EQ(platform::SizeInWords(512 * 1024), "512 KiB");
    EXPECT_EQ(platform::SizeInWords(1000), "1000 bytes");
    EXPECT_EQ(platform::SizeInWords(1), "1 byte");
}

}  // namespace
