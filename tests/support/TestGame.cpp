/*
 * Collects start-up choices in a builder and turns a copy of them into a running game, held either
 * by a GameRunner or by a bare Engine. Construction settles the store path and the behaviour
 * registry and writes the seeds, and only then calls Open, which makes the store and the clock,
 * hands both over and keeps raw pointers to them. Close notes the clock's time and drops those
 * pointers before it destroys their owner, so Open can be called again and carry on from there.
 */
#include "support/TestGame.h"

#include <stdexcept>

#include "game/GameStatics.h"
#include "game/Registration.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Locale.h"
#include "platform/Scene.h"
#include "platform/Templates.h"
#include "support/ForwardingStore.h"
#include "support/SavingAsTold.h"

namespace testing_support {

namespace {

const std::string kStatusPrefix = "status:";

}  // namespace

TestGameBuilder& TestGameBuilder::Assets(std::string root) {
    assets_ = std::move(root);
    return *this;
}

TestGameBuilder& TestGameBuilder::FileStore(std::string path) {
    storeKind_ = StoreKind::File;
    storePath_ = std::move(path);
    return *this;
}

TestGameBuilder& TestGameBuilder::SharedStore(std::shared_ptr<platform::SettingsStore> store) {
    storeKind_ = StoreKind::Shared;
    sharedStore_ = std::move(store);
    return *this;
}

TestGameBuilder& TestGameBuilder::SavingWhile(std::shared_ptr<const bool> saving) {
    saving_ = std::move(saving);
    return *this;
}

TestGameBuilder& TestGameBuilder::Seed(StoreWrite write) {
    seeds_.push_back(std::move(write));
    return *this;
}

// This is an ordinary seed, so it runs in its turn among the others and a later Seed can still
// change what it wrote.
TestGameBuilder& TestGameBuilder::MetEveryPiece() {
    return Seed([](platform::SettingsStore& store) { PieceCardScript::MarkAllMet(store); });
}

TestGameBuilder& TestGameBuilder::ManualClock(std::int64_t utcTicks, std::int64_t offsetTicks) {
    clockUtc_ = utcTicks;
    clockOffset_ = offsetTicks;
    return *this;
}

TestGameBuilder& TestGameBuilder::Zone(platform::ManualClock::Zone zone) {
    zone_ = std::move(zone);
    return *this;
}

TestGameBuilder& TestGameBuilder::Ads(const std::string& mode, float delaySeconds) {
    // Starting from a config given earlier lets its other settings carry over; without one the
    // defaults apply.
    platform::ads::AdsConfig config = ads_.value_or(platform::ads::AdsConfig{});
    std::string error;
    platform::ads::ApplyAdsOption(config, "--ads", mode, error);
    platform::ads::ApplyAdsOption(config, "--ads-delay", std::to_string(delaySeconds), error);
    if (!error.empty()) throw std::invalid_argument(error);
    return Ads(config);
}

TestGameBuilder& TestGameBuilder::Ads(platform::ads::AdsConfig config) {
    ads_ = std::move(config);
    return *this;
}

TestGameBuilder& TestGameBuilder::InstallAds(std::function<void(platform::Engine&)> install) {
    installAds_ = std::move(install);
    return *this;
}

TestGameBuilder& TestGameBuilder::Language(std::string language) {
    language_ = std::move(language);
    return *this;
}

TestGameBuilder& TestGameBuilder::Screen(int width, int height) {
    screen_ = {width, height};
    return *this;
}

TestGameBuilder& TestGameBuilder::Dev(bool dev) {
    dev_ = dev;
    return *this;
}

TestGameBuilder& TestGameBuilder::RandomSeed(std::uint64_t seed) {
    seed_ = seed;
    return *this;
}

TestGameBuilder& TestGameBuilder::Scene(std::string name) {
    scene_ = std::move(name);
    return *this;
}

TestGameBuilder& TestGameBuilder::Scramble(bool scramble) {
    scramble_ = scramble;
    return *this;
}

TestGameBuilder& TestGameBuilder::InputFile(std::string path) {
    inputFile_ = std::move(path);
    return *this;
}

TestGameBuilder& TestGameBuilder::Autoplay(bool autoplay) {
    autoplay_ = autoplay;
    return *this;
}

TestGameBuilder& TestGameBuilder::BareEngine(Behaviours behaviours) {
    bare_ = true;
    behaviours_ = std::move(behaviours);
    return *this;
}

TestGameBuilder& TestGameBuilder::Audio(std::function<std::unique_ptr<platform::AudioDevice>()> make) {
    audio_ = std::move(make);
    return *this;
}

TestGame::TestGame(const TestGameBuilder& how) : how_(how) {
    using Kind = TestGameBuilder::StoreKind;
    if (how_.storeKind_ == Kind::File) {
        if (how_.storePath_.empty()) {
            // The folder belongs to the TestGame, not to one start, so the settings file survives
            // Close and is found again by the next Open.
            folder_.emplace();
            storePath_ = folder_->File("settings.sqlite");
        } else {
            storePath_ = how_.storePath_;
        }
    }
    if (how_.bare_) {
        // The registry is filled once, here, and serves each later OpenEngine. A null function
        // means the full set of game behaviours.
        if (how_.behaviours_)
            how_.behaviours_(registry_);
        else
            RegisterGameBehaviours(registry_);
    }
    WriteSeeds();
    Open();
}

TestGame::~TestGame() {
    // Close goes first, so the running game is gone before the process-wide state it uses is
    // reset.
    Close();
    // The next test in this process finds a fresh game's state, the device's language and a
    // talking log.
    ResetGameStatics();
    platform::SetLanguageOverride("");
    platform::Log::SetStderr(true);
}

void TestGame::WriteSeeds() {
    using Kind = TestGameBuilder::StoreKind;
    if (how_.seeds_.empty() || how_.storeKind_ == Kind::Memory) return;  // a memory store is seeded as it is made
    // Owns the store only in the file case. It is destroyed on return, so this handle is gone
    // before Open reaches the same path; a shared store is written directly and stays with the
    // test.
    std::unique_ptr<platform::SettingsStore> file;
    platform::SettingsStore& store =
        how_.storeKind_ == Kind::File ? *(file = platform::OpenSqliteSettings(storePath_)) : *how_.sharedStore_;
    for (const auto& write : how_.seeds_) write(store);
    store.Save();
}

// A null result is meaningful: it leaves the runner to open the file from settingsPath.
std::unique_ptr<platform::SettingsStore> TestGame::MakeStore() {
    using Kind = TestGameBuilder::StoreKind;
    std::unique_ptr<platform::SettingsStore> store;
    switch (how_.storeKind_) {
        case Kind::Memory:
            // started_ turns true at the end of the first successful Open, so Restart on a memory
            // store closes the game and then throws here.
            if (started_) throw std::logic_error("a memory store does not outlive its game: nothing to open again");
            store = platform::MakeMemorySettings();
            for (const auto& write : how_.seeds_) write(*store);
            if (!how_.seeds_.empty()) store->Save();
            break;
        case Kind::File:
            // The runner opens the file itself, as the binary does, unless the test wraps it.
            if (!how_.bare_ && !how_.saving_) return nullptr;
            store = platform::OpenSqliteSettings(storePath_);
            break;
        case Kind::Shared:
            // The engine takes sole ownership of what it is given, so it gets a forwarder and the
            // shared store lives on when that is destroyed.
            store = std::make_unique<ForwardingStore>(how_.sharedStore_);
            break;
    }
    if (!how_.saving_) return store;
    return std::make_unique<SavingAsTold>(std::move(store), how_.saving_);
}

std::unique_ptr<platform::ManualClock> TestGame::MakeClock(std::int64_t utcTicks) {
    auto clock = std::make_unique<platform::ManualClock>(utcTicks, how_.clockOffset_);
    if (how_.zone_) clock->SetZone(how_.zone_);
    return clock;
}

void TestGame::Open() {
    if (runner_ || engine_) throw std::logic_error("the game is open already");
    auto store = MakeStore();
    // The cast holds because MakeStore wraps its result in SavingAsTold whenever saving_ is set.
    // The raw pointers are taken now, since the moves below empty the unique_ptrs.
    auto* saving = how_.saving_ ? static_cast<SavingAsTold*>(store.get()) : nullptr;
    std::unique_ptr<platform::ManualClock> clock;
    // The first start uses the builder's time, later ones the time at Close: built at 1000 ticks
    // and moved on to 1600, the clock reopens at 1600.
    if (how_.clockUtc_) clock = MakeClock(clockAtClose_.value_or(*how_.clockUtc_));
    platform::ManualClock* manual = clock.get();
    if (how_.bare_)
        OpenEngine(std::move(store), std::move(clock));
    else
        OpenRunner(std::move(store), std::move(clock));
    // Both are the engine's now; kept only once it stands.
    saving_ = saving;
    clock_ = manual;
    started_ = true;
}

void TestGame::OpenRunner(std::unique_ptr<platform::SettingsStore> store, std::unique_ptr<platform::ManualClock> clock) {
    CommandLine cl;
    cl.headless = true;
    cl.assets = how_.assets_;
    cl.settingsPath = storePath_;
    cl.language = how_.language_;
    // Without a chosen size the CommandLine's own width and height stay as they are.
    if (how_.screen_) std::tie(cl.width, cl.height) = *how_.screen_;
    cl.dev = how_.dev_;
    cl.seed = how_.seed_;
    if (!how_.scene_.empty()) cl.scene = how_.scene_;
    if (!started_) cl.inputFile = how_.inputFile_;
    cl.autoplay = how_.autoplay_;
    if (how_.ads_) cl.ads = *how_.ads_;

    RunnerOverrides overrides;
    overrides.settings = std::move(store);
    overrides.clock = std::move(clock);
    overrides.quietLog = true;
    overrides.beforeScene = how_.installAds_;
    runner_ = std::make_unique<GameRunner>(cl, std::move(overrides));
    // The runner starts every game from fresh process-wide state; the level is built in the
    // first frame, so the scramble choice made here is the one it sees.
    if (how_.scramble_) StatusControlScript::sTestMode = !*how_.scramble_;
}

void TestGame::OpenEngine(std::unique_ptr<platform::SettingsStore> store, std::unique_ptr<platform::ManualClock> clock) {
    // No runner does this for a bare engine, so the reset and the quiet log are handled here, on
    // each start.
    ResetGameStatics();
    // The flag is the opposite of the choice: Scramble(false) sets it to true, and no choice
    // leaves it alone. It is set after the reset so that the reset cannot undo it, and before the
    // scene loads.
    if (how_.scramble_) StatusControlScript::sTestMode = !*how_.scramble_;
    platform::Log::SetStderr(false);
    platform::EngineServices s;
    s.templates = std::make_unique<platform::Templates>(how_.assets_.empty() ? DONUT_SOURCE_ASSETS : how_.assets_);
    s.settings = std::move(store);
    s.clock = std::move(clock);
    // The device is handed over to the engine, so each start calls the function for a new one.
    if (how_.audio_) s.audio = how_.audio_();
    if (!how_.language_.empty()) s.language = how_.language_;
    if (how_.screen_) std::tie(s.screenWidth, s.screenHeight) = *how_.screen_;
    s.seed = how_.seed_;
    engine_ = std::make_unique<platform::Engine>(std::move(s), registry_);
    if (how_.installAds_) how_.installAds_(*engine_);
    if (!how_.scene_.empty()) engine_->GetScene().LoadScene(how_.scene_);
}

void TestGame::Close() {
    // The time must be read while the engine still owns the clock. On a second Close clock_ is
    // already null, so the saved time is kept and the destructor can follow an explicit Close.
    if (clock_) clockAtClose_ = clock_->NowUtcTicks();
    clock_ = nullptr;
    saving_ = nullptr;
    runner_.reset();
    engine_.reset();
}

GameRunner& TestGame::Runner() {
    if (!runner_) throw std::logic_error("a bare engine has no runner");
    return *runner_;
}

platform::Engine& TestGame::Engine() {
    if (runner_) return runner_->engine();
    if (!engine_) throw std::logic_error("the game is closed");
    return *engine_;
}

// This also throws after Close, which clears the pointer, until the game is opened again.
platform::ManualClock& TestGame::Clock() {
    if (!clock_) throw std::logic_error("the game runs on no manual clock");
    return *clock_;
}

void TestGame::Frames(long long n) {
    if (runner_) {
        runner_->Step(n);
        return;
    }
    for (long long i = 0; i < n; ++i) Engine().Frame();
}

// The condition is checked before each frame and once more after the last: a limit of 3 allows
// three frames and four checks, and a limit of 0 checks once without stepping.
bool TestGame::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

bool TestGame::RunUntilStatus(StatusControlScript::GSE status, int limit) {
    return RunUntil([status] { return StatusControlScript::sGameStatus == status; }, limit);
}

// Each half of a tap runs its own frame, so Tap advances the game by two. On a bare engine
// Runner() throws before anything is stepped.
void TestGame::Press(platform::Vec2 world) {
    Runner().PressWorld(world, platform::PointerInput::Press);
    Frames(1);
}

void TestGame::Release(platform::Vec2 world) {
    Runner().PressWorld(world, platform::PointerInput::Release);
    Frames(1);
}

int TestGame::Instances(const std::string& templatePath) {
    int count = 0;
    // The name must match exactly, so "Caption" counts only "Caption(Clone)", and objects already
    // marked destroyed are left out even if the scene still lists them.
    for (platform::GameObject* o : Scene().Objects())
        if (o->Name() == templatePath + "(Clone)" && !o->IsDestroyed()) ++count;
    return count;
}

std::vector<std::string> TestGame::StatusLines() const {
    std::vector<std::string> lines;
    // rfind from position 0 can match only at the start of a line: "status:BASKET_IN" yields
    // "BASKET_IN", while a line with the prefix further in is skipped. Close does not touch log_,
    // so lines from before a restart remain.
    for (const std::string& line : log_.Lines())
        if (line.rfind(kStatusPrefix, 0) == 0) lines.push_back(line.substr(kStatusPrefix.size()));
    return lines;
}

int TestGame::CountStatus(const std::string& name) const { return log_.Count(kStatusPrefix + name); }

}  // namespace testing_support
