// A damaged pool of the daily puzzle: a run asked for a day's puzzle stops before the game
// starts and names the file; the game without --daily never reads the pools and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "platform/Log.h"
#include "reliability/support/DamagedFiles.h"
#include "support/TempFolder.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

struct Ended {
    int exitCode = 0;
    std::string log;
};

Ended Play(const std::string& assets, const std::string& settings, const std::string& daily) {
    CommandLine cl;
    cl.headless = true;
    cl.frames = 30;
    cl.assets = assets;
    cl.settingsPath = settings;
    cl.dailyDate = daily;
    Ended run;
    {
        platform::LogCapture capture;
        RunnerOverrides overrides;
        overrides.quietLog = true;
        run.exitCode = RunGame(cl, std::move(overrides));
        for (const std::string& line : capture.Lines()) run.log += line + "\n";
    }
    platform::Log::SetStderr(true);
    return run;
}

TEST(DamagedDailyPool, StopsADailyRunNamingTheFileAndNothingElse) {
    for (Damage damage : kDamages) {
        SCOPED_TRACE(DamageName(damage));
        testing_support::TempFolder folder;
        const std::string assets = folder.File("assets");
        fs::create_directories(assets);
        LinkAssets(assets);
        // Thursday's pool spoiled; the day asked is a Tuesday: every pool is read together.
        Spoil(assets + "/daily/Thu.json", damage, 11);
        const Ended daily = Play(assets, folder.File("a.sqlite"), "2027-01-05");
        EXPECT_NE(daily.exitCode, 0) << daily.log;
        EXPECT_NE(daily.log.find("Thu.json"), std::string::npos) << daily.log;
        const Ended plain = Play(assets, folder.File("b.sqlite"), "");
        EXPECT_EQ(plain.exitCode, 0) << plain.log;
        EXPECT_EQ(plain.log.find("daily"), std::string::npos) << plain.log;
    }
}

}  // namespace
}  // namespace reliability
