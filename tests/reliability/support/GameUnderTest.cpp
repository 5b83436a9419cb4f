/*
 * Turns a RunSetup into a whole game and steps it one frame at a time. HowToRun fills a builder
 * from the setup, the constructor makes the TestGame from it, and Frame moves the manual clock
 * before it runs the frame.
 */
#include "reliability/support/GameUnderTest.h"

#include "platform/SettingsStore.h"
#include "platform/clock/PackedDate.h"

namespace reliability {
namespace {

constexpr std::int64_t kTicksPerFrame = platform::kTicksPerSecond / 60;
constexpr std::int64_t kTicksPerWaitingFrame = 20 * platform::kTicksPerSecond;

}  // namespace

std::int64_t TestEpochTicks() { return platform::clock::CivilToTicks(2026, 1, 15, 9, 0, 0); }

namespace {

testing_support::TestGameBuilder HowToRun(const RunSetup& setup) {
    testing_support::TestGameBuilder how;
    how.FileStore()
        .ManualClock(TestEpochTicks())
        .RandomSeed(setup.seed)
        .InputFile(setup.inputFile)
        .Autoplay(setup.autoplay)
        .Ads(setup.ads)
        .InstallAds(setup.beforeScene)
        // The progress a player would have after clearing the levels before the first one.
        .Seed([setup](platform::SettingsStore& store) {
            // startLevel counts from 0: a start at level 2 stores 1, and a start at level 0 stores
            // -1, no level cleared.
            store.SetInt("CompleteScene", setup.startLevel - 1);
            store.SetInt("RemainLife", setup.lives);
        })
        .MetEveryPiece();
    if (setup.seedSettings) how.Seed(setup.seedSettings);
    return how;
}

}  // namespace

GameUnderTest::GameUnderTest(const RunSetup& setup) : setup_(setup), game_(HowToRun(setup)) {}

void GameUnderTest::Relaunch() {
    if (setup_.beforeShutdown) setup_.beforeShutdown();
    game_.Restart();
}

GameUnderTest::~GameUnderTest() {
    if (setup_.beforeShutdown) setup_.beforeShutdown();
    game_.Close();
}

void GameUnderTest::Frame() {
    // Looked up before the frame runs, so the frame that puts the board up still lasts 1/60 s and
    // the long steps begin with the next.
    const bool waiting = Engine().GetScene().Find("RemainTimeBoard(Clone)") != nullptr;
    game_.Clock().Advance(waiting ? kTicksPerWaitingFrame : kTicksPerFrame);
    game_.Frames(1);
}

}  // namespace reliability
