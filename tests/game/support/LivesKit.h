#pragma once
// A bare engine for the lives pieces: a manual wall clock, a settings store that outlives the
// engine (so a test can close the game and start it again), the status holder for the refill
// step, and the game's own templates.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameStatics.h"
#include "game/Registration.h"
#include "game/flow/StatusControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/clock/PackedDate.h"
#include "support/ForwardingStore.h"

namespace livestest {

constexpr std::int64_t kMinute = platform::kTicksPerMinute;
constexpr std::int64_t kSecond = platform::kTicksPerSecond;
constexpr std::int64_t kHour = 60 * kMinute;

class LivesKit {
public:
    // `store` defaults to a fresh memory store.
    explicit LivesKit(std::int64_t nowUtc, std::int64_t offset = 0,
                      std::shared_ptr<platform::SettingsStore> store = nullptr)
        : store_(store ? std::move(store) : std::shared_ptr<platform::SettingsStore>(platform::MakeMemorySettings())) {
        ResetGameStatics();
        RegisterGameBehaviours(registry_);
        platform::EngineServices s;
        s.templates = std::make_unique<platform::Templates>(DONUT_SOURCE_ASSETS);
        s.settings = std::make_unique<testing_support::ForwardingStore>(store_);
        auto clock = std::make_unique<platform::ManualClock>(nowUtc, offset);
        clock_ = clock.get();
        s.clock = std::move(clock);
        engine_ = std::make_unique<platform::Engine>(std::move(s), registry_);
    }

    platform::Engine& engine() { return *engine_; }
    platform::Scene& scene() { return engine_->GetScene(); }
    platform::ManualClock& clock() { return *clock_; }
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

    void Frame() { engine_->Frame(); }
    // Advances the wall clock by `ticks` spread over `frames` frames.
    void Run(int frames, std::int64_t ticksPerFrame) {
        for (int i = 0; i < frames; ++i) {
            clock_->Advance(ticksPerFrame);
            Frame();
        }
    }

    std::string StoredStart() const { return store_->GetString("StartTime", "<missing>"); }
    // The UTC instant the stored start names; the smallest integer when it names none.
    std::int64_t StoredStartUtc() const {
        auto packed = platform::clock::ParseDecimal(StoredStart());
        return packed ? platform::clock::UnpackToInstant(*packed, *clock_) : INT64_MIN;
    }
    int StoredLives() const { return store_->GetInt("RemainLife", -100); }
    // Stores a start instant `ago` before the clock's current local time.
    void StoreStartAgo(std::int64_t ago) {
        std::int64_t local = clock_->NowLocalTicks() - ago;
        store_->SetString("StartTime", platform::clock::ToDecimal(platform::clock::PackLocal(local, *clock_)));
    }

private:
    std::shared_ptr<platform::SettingsStore> store_;
    platform::BehaviourRegistry registry_;
    platform::ManualClock* clock_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
    platform::ObjectRef clockObject_;
};

}  // namespace livestest
