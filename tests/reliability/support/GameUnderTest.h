#pragma once
// One whole game, headless, as the reliability tests drive it (a TestGame): the real runner
// and the real settings store on a file of its own, a clock that only moves with the frames, and every
// log line kept.
//
// The clock runs 1/60 s a frame, except while the refill-time board is up: then the player
// is taken to have put the phone away, and it runs 20 s a frame, so a life comes back within
// 90 frames instead of 30 minutes. The rule looks only at the scene, so the same input gives
// the same game again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/GameRunner.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "support/TestGame.h"

namespace reliability {

struct RunSetup {
    std::uint64_t seed = 1;
    int startLevel = 0;             // index of the first level to play
    int lives = 6;
    std::string inputFile;          // a replay to feed, as --input does
    bool autoplay = false;          // the game plays itself, as --autoplay does
    platform::ads::AdsConfig ads;   // the simulated network's options
    // Installs other ad services instead of the simulated network.
    std::function<void(platform::Engine&)> beforeScene;
    // Writes whatever else the settings file should hold before the first launch.
    std::function<void(platform::SettingsStore&)> seedSettings;
    // Called before each launch's engine goes (ad services on threads stop here).
    std::function<void()> beforeShutdown;
};

class GameUnderTest {
public:
    explicit GameUnderTest(const RunSetup& setup);
    ~GameUnderTest();

    GameRunner& Runner() { return game_.Runner(); }
    platform::Engine& Engine() { return game_.Engine(); }
    // Sets the clock for the coming frame, then runs it.
    void Frame();
    // The player starts the game again after it quit: a new process on the same settings
    // file, the clock going on from where it was.
    void Relaunch();
    long long FrameCount() { return static_cast<long long>(Engine().FrameCount()); }

    const std::string& SettingsPath() const { return game_.StorePath(); }
    const platform::LogCapture& Log() const { return game_.Log(); }

private:
    RunSetup setup_;
    testing_support::TestGame game_;
};

// 2026-01-15 09:00 UTC: where every test game's clock starts.
std::int64_t TestEpochTicks();

}  // namespace reliability
