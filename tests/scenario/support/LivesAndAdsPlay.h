#pragma once
// The real game, headless, for the lives and ads scenarios (a TestGame): a settings file in a
// temporary folder (it outlives one run, so a test can close the game and open it again), a wall clock
// that moves only when the test says so, the simulated ad network in a chosen mode, and taps
// that go through the same pointer path as a player's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameRunner.h"
#include "game/flow/StatusControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/ui/PieceCardScript.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/clock/PackedDate.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

namespace lives_ads {

using SCS = StatusControlScript;
namespace pc = platform::clock;

constexpr std::int64_t kSecond = platform::kTicksPerSecond;
constexpr std::int64_t kMinute = platform::kTicksPerMinute;
constexpr std::int64_t kHour = 60 * kMinute;

// An ordinary afternoon to play in.
inline std::int64_t AfternoonUtc() { return pc::CivilToTicks(2026, 3, 14, 15, 0, 0); }

// A settings file of its own in a temporary folder, removed with the object.
class SettingsFile {
public:
    SettingsFile() {
        // A player who has met every kind of piece: no introduction card over the boards.
        Seed([](platform::SettingsStore& s) { PieceCardScript::MarkAllMet(s); });
    }

    std::string Path() const { return folder_.File("settings.sqlite"); }

    // Writes values as a previous run of the game would have left them.
    void Seed(const std::function<void(platform::SettingsStore&)>& write) const {
        auto store = platform::OpenSqliteSettings(Path());
        write(*store);
        store->Save();
    }
    std::optional<std::string> StoredString(const std::string& key) const {
        auto store = platform::OpenSqliteSettings(Path());
        if (!store->HasKey(key)) return std::nullopt;
        return store->GetString(key, "");
    }
    int StoredInt(const std::string& key, int fallback) const {
        return platform::OpenSqliteSettings(Path())->GetInt(key, fallback);
    }

private:
    testing_support::TempFolder folder_;
};

// The decimal text the refill clock stores for a local wall time under a zone offset.
inline std::string StoredStartFor(std::int64_t localTicks, std::int64_t offset = 0) {
    platform::ManualClock zone(0, offset);
    return pc::ToDecimal(pc::PackLocal(localTicks, zone));
}

// The local ticks a stored start reads back as under a zone offset.
inline std::int64_t LocalStartOf(const std::string& stored, std::int64_t offset = 0) {
    platform::ManualClock zone(0, offset);
    auto packed = pc::ParseDecimal(stored);
    EXPECT_TRUE(packed.has_value()) << stored;
    return packed ? pc::UnpackToLocal(*packed, zone) : 0;
}

struct PlayOptions {
    std::string scene = "game";
    std::string ads = "ok";
    float adsDelaySeconds = 1.0f;
    std::string language = "en";
    std::int64_t nowUtc = AfternoonUtc();
    std::int64_t zoneOffset = 0;
    // Zone rules in place of the fixed offset (daylight saving).
    platform::ManualClock::Zone zone = nullptr;
    int width = 540, height = 960;
    bool dev = false;  // --dev
    // In place of the simulated network (a test that drives the ad events itself).
    std::function<void(platform::Engine&)> installAds = nullptr;
    // When set, the store says it is saving only while this is true (the values still go to
    // the settings file).
    std::shared_ptr<const bool> saving = nullptr;
};

inline testing_support::TestGameBuilder HowToPlay(const SettingsFile& settings, const PlayOptions& options) {
    testing_support::TestGameBuilder how;
    how.FileStore(settings.Path())
        .Scene(options.scene)
        .Language(options.language)
        .Screen(options.width, options.height)
        .Dev(options.dev)
        .Ads(options.ads, options.adsDelaySeconds)
        .ManualClock(options.nowUtc, options.zoneOffset);
    if (options.zone) how.Zone(options.zone);
    if (options.installAds) how.InstallAds(options.installAds);
    if (options.saving) how.SavingWhile(options.saving);
    return how;
}

class PlayedGame {
public:
    PlayedGame(const SettingsFile& settings, PlayOptions options = {}) : game_(HowToPlay(settings, options)) {}

    GameRunner& runner() { return game_.Runner(); }
    platform::Engine& engine() { return game_.Engine(); }
    platform::Scene& scene() { return game_.Scene(); }
    platform::ManualClock& clock() { return game_.Clock(); }
    platform::LogCapture& log() { return game_.Log(); }

    void Frames(long long n) { game_.Frames(n); }
    void Seconds(double s) { Frames(static_cast<long long>(s * 60 + 0.5)); }
    // Steps until `done` holds, at most `limit` frames; true when it held.
    bool RunUntil(const std::function<bool()>& done, int limit = 3000) { return game_.RunUntil(done, limit); }
    bool RunUntilStatus(SCS::GSE gse, int limit = 3000) { return game_.RunUntilStatus(gse, limit); }
    // Plays until the level is scrambled and waits for the player.
    bool RunUntilPlayable() { return RunUntilStatus(SCS::MADE_PUZZLE); }

    // Live instances of a template ("AdsBoard" counts "AdsBoard(Clone)").
    int Instances(const std::string& templatePath) { return game_.Instances(templatePath); }
    int Count(const std::string& line) const { return game_.Log().Count(line); }

    // A tap on the object at `path` ("AdsBoard(Clone)/YesButton"): a press and, a frame
    // later, a release at its world position.
    void Tap(const std::string& path) {
        platform::GameObject* target = scene().FindPath(path);
        ASSERT_NE(target, nullptr) << path;
        TapAt(target->WorldPosition());
    }
    void TapAt(platform::Vec3 world) { game_.Tap(world.xy()); }

    // The text of a label at a child path, or "<none>".
    std::string LabelAt(const std::string& path) {
        auto* o = scene().FindPath(path);
        return o && o->text ? o->text->text : "<none>";
    }

    // How many icons of the lives row a player sees drawn.
    int LifeIconsShown() {
        int shown = 0;
        for (int i = 0; i < 5; ++i) {
            auto* icon = scene().FindPath("LivesRow/LifeDonut" + std::to_string(i));
            if (icon && icon->sprite && icon->sprite->mask == platform::MaskInteraction::None) ++shown;
        }
        return shown;
    }

    // The start of the running refill period, as the clock keeps it in the store.
    std::string StoredStart() { return engine().Settings().GetString("StartTime", "<none>"); }

    // Loses the try now, as the retry control does: the pieces fall and a life is taken.
    void LoseTheTry() { SCS::SetGameStatus(SCS::DONUTS_LOOP); }

private:
    testing_support::TestGame game_;
};

}  // namespace lives_ads
