#include "reliability/support/GameUnderTest.h"

#include "game/ui/PieceCardScript.h"
#include "platform/SettingsStore.h"
#include "platform/clock/PackedDate.h"

namespace reliability {
namespace {

constexpr std::int64_t kTicksPerFrame = platform::kTicksPerSecond / 60;
constexpr std::int64_t kTicksPerWaitingFrame = 20 * platform::kTicksPerSecond;

}  // namespace

std::int64_t TestEpochTicks() { return platform::clock::CivilToTicks(2026, 1, 15, 9, 0, 0); }

GameUnderTest::GameUnderTest(const RunSetup& setup)
    : setup_(setup), settingsPath_(folder_.File("settings.sqlite")), now_(TestEpochTicks()) {
    {
        // The progress a player would have after clearing the levels before the first one.
        auto store = platform::OpenSqliteSettings(settingsPath_);
        store->SetInt("CompleteScene", setup.startLevel - 1);
        store->SetInt("RemainLife", setup.lives);
        PieceCardScript::MarkAllMet(*store);
        if (setup.seedSettings) setup.seedSettings(*store);
        store->Save();
    }
    Launch(setup.inputFile);
}

void GameUnderTest::Launch(const std::string& inputFile) {
    CommandLine cl;
    cl.headless = true;
    cl.seed = setup_.seed;
    cl.settingsPath = settingsPath_;
    cl.inputFile = inputFile;
    cl.autoplay = setup_.autoplay;
    cl.ads = setup_.ads;

    RunnerOverrides overrides;
    auto clock = std::make_unique<platform::ManualClock>(now_);
    clock_ = clock.get();
    overrides.clock = std::move(clock);
    overrides.quietLog = true;
    overrides.beforeScene = setup_.beforeScene;
    runner_ = std::make_unique<GameRunner>(cl, std::move(overrides));
}

void GameUnderTest::Relaunch() {
    if (setup_.beforeShutdown) setup_.beforeShutdown();
    runner_.reset();
    Launch("");
}

GameUnderTest::~GameUnderTest() {
    if (setup_.beforeShutdown) setup_.beforeShutdown();
    runner_.reset();
    platform::Log::SetStderr(true);
}

void GameUnderTest::Frame() {
    const bool waiting = runner_->engine().GetScene().Find("RemainTimeBoard(Clone)") != nullptr;
    now_ += waiting ? kTicksPerWaitingFrame : kTicksPerFrame;
    clock_->Set(now_);
    runner_->Step(1);
}

}  // namespace reliability
