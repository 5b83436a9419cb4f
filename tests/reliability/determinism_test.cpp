// The same seed and the same input give the same game: a monkey's run played live and then
// again from its replay file logs the same lines and leaves every object in the same state,
// frame for frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/SceneDump.h"
#include "reliability/GameUnderTest.h"
#include "reliability/MonkeyPlayer.h"
#include "reliability/ReplayFile.h"

namespace reliability {
namespace {

constexpr long long kFrames = 6000;

struct Trace {
    std::vector<std::size_t> frames;  // a hash of the whole scene dump after each frame
    std::vector<std::string> log;
    std::string lastDump;
};

Trace Play(RunSetup setup, const std::function<void(GameUnderTest&)>& beforeFrame) {
    GameUnderTest game(setup);
    Trace trace;
    for (long long i = 0; i < kFrames && !game.Engine().QuitRequested(); ++i) {
        beforeFrame(game);
        game.Frame();
        trace.lastDump = DumpScene(game.Engine()).dump();
        trace.frames.push_back(std::hash<std::string>{}(trace.lastDump));
    }
    trace.log = game.Log().Lines();
    return trace;
}

TEST(Determinism, AReplayedRunIsTheSameGameFrameForFrame) {
    const std::string path = (std::filesystem::temp_directory_path() / "donut-determinism-replay.json").string();
    RunSetup setup;
    setup.seed = 4242;
    setup.startLevel = 3;
    setup.lives = 2;
    setup.ads.loadDelaySeconds = 0.5f;
    setup.ads.videoSeconds = 2.0f;

    Trace live;
    {
        ReplayFile record(path);
        MonkeyPlayer monkey(99, &record);
        live = Play(setup, [&](GameUnderTest& game) { monkey.Act(game.Engine()); });
        record.Close();
        ASSERT_GT(monkey.Events(), 1000);
    }
    setup.inputFile = path;
    const Trace replayed = Play(setup, [](GameUnderTest&) {});
    std::filesystem::remove(path);

    ASSERT_EQ(live.frames.size(), replayed.frames.size());
    for (std::size_t f = 0; f < live.frames.size(); ++f)
        ASSERT_EQ(live.frames[f], replayed.frames[f]) << "the scenes part at frame " << f + 1;
    EXPECT_EQ(live.log, replayed.log);
    EXPECT_EQ(live.lastDump, replayed.lastDump);
}

}  // namespace
}  // namespace reliability
