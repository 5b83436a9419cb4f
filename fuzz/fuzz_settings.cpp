// Any values under the keys the game reads back ("CompleteScene", "RemainLife" and
// "StartTime", each missing, an integer or text), any clock and zone: the refill clock and
// the progress and lives store take them without a crash or an overflow, and never store
// more than full lives.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/GameStatics.h"
#include "game/flow/StatusControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/Templates.h"
#include "platform/clock/PackedDate.h"

namespace {

using SCS = StatusControlScript;

void PutValue(FuzzedDataProvider& in, platform::SettingsStore& store, const std::string& key) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: break;  // missing
        case 1: store.SetInt(key, in.ConsumeIntegral<int>()); break;
        case 2: store.SetInt(key, in.ConsumeIntegralInRange<int>(-12, 40)); break;
        default: store.SetString(key, in.ConsumeRandomLengthString(40)); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetStderr(false), true);
    (void)quiet;
    FuzzedDataProvider in(data, size);
    ResetGameStatics();

    auto store = platform::MakeMemorySettings();
    PutValue(in, *store, "CompleteScene");
    PutValue(in, *store, "RemainLife");
    if (in.ConsumeBool()) {
        // A packed date as the clock writes it, near one or anywhere.
        store->SetString("StartTime", std::to_string(in.ConsumeIntegral<std::int64_t>()));
    } else {
        PutValue(in, *store, "StartTime");
    }
    const std::int64_t now = in.ConsumeIntegralInRange<std::int64_t>(0, platform::clock::kMaxTicks);
    const std::int64_t zone = in.ConsumeIntegralInRange<std::int64_t>(-14, 14) * 3600 * platform::kTicksPerSecond;

    platform::EngineServices services;
    services.templates = std::make_unique<platform::Templates>(DONUT_SOURCE_ASSETS);
    services.settings = std::move(store);
    auto clock = std::make_unique<platform::ManualClock>(now, zone);
    platform::ManualClock& manual = *clock;
    services.clock = std::move(clock);
    platform::Engine engine(std::move(services));

    auto& holder = engine.GetScene().CreateObject("Clock");
    auto& refill = holder.AddBehaviour<TimeHandleScript>();
    refill.Start();
    SCS::GetCompleteScene();
    SCS::GetRemainLife();
    for (int frame = 0; frame < 4 && in.remaining_bytes() > 0; ++frame) {
        manual.Advance(in.ConsumeIntegralInRange<std::int64_t>(-3'600'000, 3'600'000) * platform::kTicksPerSecond);
        refill.Update(1.0f / 60.0f);
        SCS::SetRemainLife(TimeHandleScript::GetDeposit());
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
            case 0: SCS::SetRemainLife(-1); break;                // a lost try
            case 1: SCS::SetRemainLife(SCS::MAX_LIFE); break;     // a rewarded video
            case 2: SCS::SetRemainLife(10); break;                // the refill control
            default: SCS::SetCompleteScene(); break;              // a won level
        }
        if (SCS::sRemainlifeCount > SCS::MAX_LIFE) __builtin_trap();
        if (engine.Settings().GetInt("RemainLife", 0) > SCS::MAX_LIFE) __builtin_trap();
    }
    // The stored start read back as the clock of another zone would.
    if (auto packed = platform::clock::ParseDecimal(engine.Settings().GetString("StartTime", "0")))
        (void)platform::clock::UnpackToLocal(*packed, *platform::MakeSystemClock());
    return 0;
}
