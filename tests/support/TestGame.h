#pragma once
// The one way tests make a game: the whole runner as the binary builds it, or the bare engine
// with a chosen set of behaviours, on the game's own assets or a folder of stand-ins, with a
// memory or a file store, a manual clock, the simulated ad network in a mode, and every log
// line kept. The area harnesses (PlayGame, PlayedGame, GameUnderTest, UiGame, LivesKit,
// GameSceneKit, PresentationKit, PiecesWorld, BoardFixture) are thin wrappers over it.
//
//   TestGame game(TestGameBuilder().FileStore().ManualClock(noon).Ads("ok", 1.0f));
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Audio.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/ads/SimulatedAds.h"
#include "support/TempFolder.h"

namespace testing_support {

class SavingAsTold;

class TestGameBuilder {
public:
    using StoreWrite = std::function<void(platform::SettingsStore&)>;
    using Behaviours = std::function<void(platform::BehaviourRegistry&)>;

    // Content: the game's own assets unless a folder is named (a TempAssets of stand-ins).
    TestGameBuilder& Assets(std::string root);

    // The settings store, a fresh memory store unless one of these is chosen. A file store
    // without a path lives in a folder the game removes when it goes.
    TestGameBuilder& FileStore(std::string path = "");
    // A store the test keeps: it outlives the game, so a second game finds what the first left.
    TestGameBuilder& SharedStore(std::shared_ptr<platform::SettingsStore> store);
    // The store keeps every value, but says it is saving only while `*saving` holds.
    TestGameBuilder& SavingWhile(std::shared_ptr<const bool> saving);
    // Values a previous run would have left, written before the game starts, in this order.
    TestGameBuilder& Seed(StoreWrite write);
    // A player who has met every kind of piece: no introduction card over the boards.
    TestGameBuilder& MetEveryPiece();

    // A wall clock that moves only when the test says so; zone rules in place of the offset.
    TestGameBuilder& ManualClock(std::int64_t utcTicks, std::int64_t offsetTicks = 0);
    TestGameBuilder& Zone(platform::ManualClock::Zone zone);

    // The simulated ad network (runner only), by its command-line options or whole.
    TestGameBuilder& Ads(const std::string& mode, float delaySeconds);
    TestGameBuilder& Ads(platform::ads::AdsConfig config);
    // Called with the engine before the scene loads: ad services of the test's own.
    TestGameBuilder& InstallAds(std::function<void(platform::Engine&)> install);

    TestGameBuilder& Language(std::string language);
    TestGameBuilder& Screen(int width, int height);
    TestGameBuilder& Dev(bool dev = true);
    TestGameBuilder& RandomSeed(std::uint64_t seed);

    // The scene loaded at the start; the bare engine loads none unless told.
    TestGameBuilder& Scene(std::string name);
    // false: each level starts from its solved board, no scramble taps.
    TestGameBuilder& Scramble(bool scramble);
    // A replay fed to the first start (runner only), and the game playing itself.
    TestGameBuilder& InputFile(std::string path);
    TestGameBuilder& Autoplay(bool autoplay = true);

    // The bare engine with these behaviours (every game behaviour by default) in place of the
    // whole runner.
    TestGameBuilder& BareEngine(Behaviours behaviours = nullptr);
    // The bare engine's sound device, made at each start.
    TestGameBuilder& Audio(std::function<std::unique_ptr<platform::AudioDevice>()> make);

private:
    friend class TestGame;

    std::string assets_;
    enum class StoreKind { Memory, File, Shared } storeKind_ = StoreKind::Memory;
    std::string storePath_;
    std::shared_ptr<platform::SettingsStore> sharedStore_;
    std::shared_ptr<const bool> saving_;
    std::vector<StoreWrite> seeds_;
    std::optional<std::int64_t> clockUtc_;
    std::int64_t clockOffset_ = 0;
    platform::ManualClock::Zone zone_;
    std::optional<platform::ads::AdsConfig> ads_;
    std::function<void(platform::Engine&)> installAds_;
    std::string language_;
    std::optional<std::pair<int, int>> screen_;
    bool dev_ = false;
    std::uint64_t seed_ = 1;
    std::string scene_;
    std::optional<bool> scramble_;
    std::string inputFile_;
    bool autoplay_ = false;
    bool bare_ = false;
    Behaviours behaviours_;
    std::function<std::unique_ptr<platform::AudioDevice>()> audio_;
};

class TestGame {
public:
    explicit TestGame(const TestGameBuilder& how);
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    // Closes the game, then starts it again on the same store as a player would: a manual
    // clock goes on from where it was, the seeds are not written again, no replay is fed.
    void Close();
    void Open();
    void Restart() {
        Close();
        Open();
    }

    // The runner; a bare engine has none.
    GameRunner& Runner();
    platform::Engine& Engine();
    platform::Scene& Scene() { return Engine().GetScene(); }
    platform::SettingsStore& Store() { return Engine().Settings(); }
    platform::ManualClock& Clock();
    platform::LogCapture& Log() { return log_; }
    const platform::LogCapture& Log() const { return log_; }
    // The file store's path.
    const std::string& StorePath() const { return storePath_; }
    // The store that says it is saving as told, when the builder asked for one.
    SavingAsTold* SavingStore() { return saving_; }

    // Frames of 1/60 s: the runner's (replay events fed first) or the bare engine's.
    void Frames(long long n = 1);
    // Steps until `done` holds, at most `limit` frames; true when it held.
    bool RunUntil(const std::function<bool()>& done, int limit);
    bool RunUntilStatus(StatusControlScript::GSE status, int limit);
    // A press and, a frame later, a release at a world point, through the runner's input path.
    void Press(platform::Vec2 world);
    void Release(platform::Vec2 world);
    void Tap(platform::Vec2 world) {
        Press(world);
        Release(world);
    }

    // Live objects made from a template, by their instance name "<template>(Clone)".
    int Instances(const std::string& templatePath);
    // The "status:" lines logged so far, without the prefix, and how often one was logged.
    std::vector<std::string> StatusLines() const;
    int CountStatus(const std::string& name) const;

private:
    void WriteSeeds();
    std::unique_ptr<platform::SettingsStore> MakeStore();
    std::unique_ptr<platform::ManualClock> MakeClock(std::int64_t utcTicks);
    void OpenRunner(std::unique_ptr<platform::SettingsStore> store, std::unique_ptr<platform::ManualClock> clock);
    void OpenEngine(std::unique_ptr<platform::SettingsStore> store, std::unique_ptr<platform::ManualClock> clock);

    TestGameBuilder how_;
    std::optional<TempFolder> folder_;
    std::string storePath_;
    platform::LogCapture log_;
    std::optional<std::int64_t> clockAtClose_;
    bool started_ = false;
    platform::ManualClock* clock_ = nullptr;  // owned by the engine
    SavingAsTold* saving_ = nullptr;           // owned by the engine
    platform::BehaviourRegistry registry_;
    std::unique_ptr<GameRunner> runner_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support
