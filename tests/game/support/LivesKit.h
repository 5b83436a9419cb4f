#pragma once
// A bare engine for the lives pieces (a TestGame): a manual wall clock, a settings store that outlives the
// engine (so a test can close the game and start it again), the status holder for the refill
// step, and the game's own templates.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/flow/StatusControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "platform/Engine.h"
#include "platform/clock/PackedDate.h"
#include "support/TestGame.h"

namespace livestest {

constexpr std::int64_t kMinute = platform::kTicksPerMinute;
constexpr std::int64_t kSecond = platform::kTicksPerSecond;
constexpr std::int64_t kHour = 60 * kMinute;

class LivesKit {
public:
    // `store` defaults to a fresh memory store.
    explicit LivesKit(std::int64_t nowUtc, std::int64_t offset = 0,
                      std::shared_ptr<platform::SettingsStore> store = nullptr)
        : store_(store ? std::move(store) : std::shared_ptr<platform::SettingsStore>(platform::MakeMemorySettings())),
          game_(testing_support::TestGameBuilder().BareEngine().SharedStore(store_).ManualClock(nowUtc, offset)) {}

    platform::Engine& engine() { return game_.Engine(); }
    platform::Scene& scene() { return game_.Scene(); }
    platform::ManualClock& clock() { return game_.Clock(); }
    platform::SettingsStore& store() { return *store_; }
    std::shared_ptr<platform::SettingsStore> sharedStore() { return store_; }

    // The refill clock with its label, and the status holder whose frame collects the deposit.
    TimeHandleScript& AddClockAndRefill() {
        scene().CreateObject("GameController").AddBehaviour<StatusControlScript>();
        auto& object = scene().Instantiate("ClockObject");
        clockObject_ = &object;
        return *object.GetBehaviour<TimeHandleScript>();
    }
    std::string ClockLabel() const {
        auto* label = clockObject_.get() ? clockObject_->Find("MessageText") : nullptr;
        return label && label->text ? label->text->text : "<none>";
    }

    void Frame() { game_.Frames(1); }
    // Advances the wall clock by `ticks` spread over `frames` frames.
    void Run(int frames, std::int64_t ticksPerFrame) {
        for (int i = 0; i < frames; ++i) {
            clock().Advance(ticksPerFrame);
            Frame();
        }
    }

    std::string StoredStart() const { return store_->GetString("StartTime", "<missing>"); }
    // The UTC instant the stored start names; the smallest integer when it names none.
    std::int64_t StoredStartUtc() {
        auto packed = platform::clock::ParseDecimal(StoredStart());
        return packed ? platform::clock::UnpackToInstant(*packed, clock()) : INT64_MIN;
    }
    int StoredLives() const { return store_->GetInt("RemainLife", -100); }
    // Stores a start instant `ago` before the clock's current local time.
    void StoreStartAgo(std::int64_t ago) {
        std::int64_t local = clock().NowLocalTicks() - ago;
        store_->SetString("StartTime", platform::clock::ToDecimal(platform::clock::PackLocal(local, clock())));
    }

private:
    std::shared_ptr<platform::SettingsStore> store_;
    testing_support::TestGame game_;
    platform::ObjectRef clockObject_;
};

}  // namespace livestest
