// Every file the game reads, damaged, through the same start-up the binary uses but in this
// process: one linked copy of the assets and one intact game per road for all the files of a
// kind, instead of a process or two per case. The real binary plays one file of each kind
// (damaged_files_test.cpp); a crash here names the case on standard error before it goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reliability/support/DamagedFiles.h"

namespace reliability {
namespace {

struct Share {
    const char* kind;  // a folder of the assets, or "other": the settings, the sounds, the rest
    int part, parts;   // this test takes every parts-th file of the kind, from the part-th
};

class DamagedFilesOf : public ::testing::TestWithParam<Share> {};

TEST_P(DamagedFilesOf, AreReportedByNameOrChangeNothing) {
    const Share share = GetParam();
    const std::string kind = share.kind;
    int files = 0;
    for (const std::string& file : FilesTheGameReads()) {
        const bool ofKind = kind == "other" ? file.find('/') == std::string::npos || file.rfind("sounds/", 0) == 0
                                            : file.rfind(kind + "/", 0) == 0;
        if (!ofKind || files++ % share.parts != share.part) continue;
        CheckDamagedFile(file, RunInProcess);
    }
    EXPECT_GT(files, share.part);
}

// Tests of a few seconds each, so that they run side by side: a sprite is drawn, which
// costs far more than the frames.
INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFilesOf,
                         ::testing::Values(Share{"templates", 0, 1}, Share{"scenes", 0, 1}, Share{"packs", 0, 1},
                                           Share{"other", 0, 1},
                                           Share{"sprites", 0, 4}, Share{"sprites", 1, 4}, Share{"sprites", 2, 4},
                                           Share{"sprites", 3, 4}),
                         [](const auto& info) {
                             return std::string(info.param.kind) + std::to_string(info.param.part + 1) + "of" +
                                    std::to_string(info.param.parts);
                         });

}  // namespace
}  // namespace reliability
