// A shipped level pack grown far past any real pack is named in the log and left out, like
// one that cannot be read, after reading no more of it than the limit: the game starts and
// the other packs still play.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/levels/LevelPack.h"
#include "support/TempFolder.h"
#include "reliability/support/DamagedFiles.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

TEST(OversizedShippedPack, IsNamedInTheLogAndLeftOut) {
    testing_support::TempFolder folder;
    const std::string assets = folder.File("assets");
    fs::create_directories(assets);
    LinkAssets(assets);
    const std::string easy = assets + "/packs/easy.json";
    fs::remove(easy);
    testing_support::WriteFile(easy, "");
    fs::resize_file(easy, levelpack::kMaxPackBytes + 1);  // sparse: zeros that take no disk

    const std::string settings = folder.File(kSettingsFile);
    MakeSettings(settings, kRoads[2]);  // the final screen, which shows every pack
    const Outcome run = RunInProcess(assets, settings, folder.Path().string(), /*draw=*/false);

    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("error: level pack left out: <here>/packs/easy.json: more than 16 MiB, the most a "
                           "level pack may hold; not read"),
              std::string::npos)
        << run.log;
    EXPECT_EQ(run.log.find("medium.json"), std::string::npos) << run.log;
}

}  // namespace
}  // namespace reliability
