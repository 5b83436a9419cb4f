// The same seed and the same input give the same game: a monkey's run played live and then
// again from its replay file logs the same lines and leaves every object in the same state,
// frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/SceneDump.h"
#include "platform/Scene.h"
#include "reliability/support/GameUnderTest.h"
#include "reliability/support/MonkeyPlayer.h"
#include "reliability/support/ReplayFile.h"

namespace reliability {
namespace {

constexpr long long kFrames = 6000;

// Every live object's name, place, turn, scale and activity, bit for bit.
std::size_t SceneDigest(platform::Scene& scene) {
    std::size_t digest = scene.ObjectCount();
    auto mix = [&digest](std::size_t v) { digest ^= v + 0x9e3779b97f4a7c15ULL + (digest << 6) + (digest >> 2); };
    auto bits = [](float f) { std::uint32_t u; std::memcpy(&u, &f, sizeof u); return static_cast<std::size_t>(u); };
    for (platform::GameObject* o : scene.Objects()) {
        mix(std::hash<std::string>{}(o->Name()));
        const platform::Vec3 p = o->WorldPosition(), k = o->LocalScale();
        for (float f : {p.x, p.y, p.z, o->LocalRotation(), k.x, k.y, k.z}) mix(bits(f));
        mix(o->IsActive() ? 1 : 2);
    }
    return digest;
}

struct Trace {
    std::vector<std::size_t> frames;  // a digest of the scene after each frame
    std::vector<std::string> log;
    std::string lastDump;
};

Trace Play(RunSetup setup, const std::function<void(GameUnderTest&)>& beforeFrame, long long frames = kFrames) {
    GameUnderTest game(setup);
    Trace trace;
    for (long long i = 0; i < frames && !game.Engine().QuitRequested(); ++i) {
        beforeFrame(game);
        game.Frame();
        trace.frames.push_back(SceneDigest(game.Engine().GetScene()));
        // The whole dump (texts, behaviours, camera) now and then and at the end.
        if (i % 60 == 0) trace.frames.push_back(std::hash<std::string>{}(DumpScene(game.Engine()).dump()));
    }
    trace.lastDump = DumpScene(game.Engine()).dump();
    trace.log = game.Log().Lines();
    return trace;
}

TEST(Determinism, AReplayedRunIsTheSameGameFrameForFrame) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("donut-determinism-replay-" + std::to_string(getpid()) + ".json")).string();
    // Two test processes at once (two builds, two checkouts) must not share one replay file.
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
        ASSERT_EQ(live.frames[f], replayed.frames[f]) << "the scenes part at trace entry " << f << " (one a frame, and a whole dump every 60 frames)";
    EXPECT_EQ(live.log, replayed.log);
    EXPECT_EQ(live.lastDump, replayed.lastDump);
}

// The game playing itself from the first level to the final screen, twice.
TEST(Determinism, AFullAutoplayIsTheSameGameFrameForFrame) {
    RunSetup setup;
    setup.seed = 77;
    setup.autoplay = true;
    constexpr long long kLimit = 200'000;
    const Trace first = Play(setup, [](GameUnderTest&) {}, kLimit);
    const Trace second = Play(setup, [](GameUnderTest&) {}, kLimit);

    ASSERT_EQ(first.frames.size(), second.frames.size());
    for (std::size_t f = 0; f < first.frames.size(); ++f)
        ASSERT_EQ(first.frames[f], second.frames[f]) << "the scenes part at trace entry " << f << " (one a frame, and a whole dump every 60 frames)";
    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.lastDump, second.lastDump);
    EXPECT_NE(std::find(first.log.begin(), first.log.end(), "All complete"), first.log.end())
        << "the autoplay did not reach the final screen in " << first.frames.size() << " frames";
}

}  // namespace
}  // namespace reliability
