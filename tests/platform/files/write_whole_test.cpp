// A file that cannot be written whole is a failure with its reason, and no part-written
// regular file is left behind; a device named as the target stays where it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/support/FileSizeLimit.h"
#include "platform/files/WriteWhole.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kBytes(64 * 1024, 'x');

struct CannotWrite {
    const char* name;
    std::string (*path)(const testing_support::TempFolder& folder);
    const char* why;
};

class WriteWholeFails : public ::testing::TestWithParam<CannotWrite> {};

TEST_P(WriteWholeFails, SayingWhyAndLeavingNoPartialFile) {
    testing_support::TempFolder folder;
    const std::string path = GetParam().path(folder);
    const bool existed = fs::exists(path);
    std::string why;
    {
        // Past 4 KiB a regular file cannot grow: the disk is full from there on.
        FileSizeLimit fullAfter(4 * 1024);
        EXPECT_FALSE(platform::WriteWholeFile(path, kBytes, why));
    }
    EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
    if (existed) {
        EXPECT_TRUE(fs::is_character_file(path)) << path << " is a device and stays one";
    } else {
        EXPECT_FALSE(fs::exists(path)) << "left behind: " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WriteWholeFails, ::testing::Values(
    CannotWrite{"DevFull", [](const testing_support::TempFolder&) { return std::string("/dev/full"); },
                "cannot write it: No space left on device"},
    CannotWrite{"MissingFolder", [](const testing_support::TempFolder& f) { return f.File("no/such/folder/out.png"); },
                "cannot create it: No such file or directory"},
    CannotWrite{"DiskFullPartway", [](const testing_support::TempFolder& f) { return f.File("out.png"); },
                "cannot write it: File too large"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteWhole, WritesEveryByteOverWhatWasThere) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("out.json");
    testing_support::WriteFile(path, std::string(100 * 1024, 'o'));
    std::string why;
    ASSERT_TRUE(platform::WriteWholeFile(path, kBytes, why)) << why;
    EXPECT_EQ(testing_support::ReadFile(path), kBytes);
}

}  // namespace
