#include "game/lives/TimeHandleScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/clock/PackedDate.h"

namespace {

namespace pc = platform::clock;

constexpr const char* kStartTimeKey = "StartTime";
// What the key reads as when it was never stored.
constexpr const char* kNeverStored = "0000";
// About 380 years; keeps the count inside a 32-bit integer for start instants centuries back.
constexpr double kMinutesLimit = 200'000'000.0;

const platform::Clock& WallClock() { return platform::Engine::Current().GetClock(); }

std::int64_t NowUtc() { return WallClock().NowUtcTicks(); }

// The stored form is a packed local date, which holds the UTC instant: an older game reads
// the same start from it.
std::string PackedText(std::int64_t utcTicks) { return pc::ToDecimal(pc::PackInstantAsLocal(utcTicks)); }

// Two digits at least, a minus sign in front of a negative value: 7 -> "07", -5 -> "-05".
// Built by hand: this runs every frame, and a formatted print was the dearest part of it.
std::string TwoDigits(int value) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

int TimeHandleScript::sDeposit{};
std::string TimeHandleScript::sRemainTime;
double TimeHandleScript::sSecondsToTextChange = 1.0;

void TimeHandleScript::ResetStatics() {
    sDeposit = {};
    sRemainTime = {};
    sSecondsToTextChange = 1.0;
}

int TimeHandleScript::GetDeposit() {
    int deposit = sDeposit;
    sDeposit = 0;
    return deposit;
}

std::string TimeHandleScript::GetRemainTimeText() { return sRemainTime; }

double TimeHandleScript::SecondsToTextChange() { return sSecondsToTextChange; }

void TimeHandleScript::Start() { LoadStartTime(); }

void TimeHandleScript::LoadStartTime() {
    auto& store = platform::Engine::Current().Settings();
    // The first run starts the cycle now; the store's next save (every frame) writes it out.
    if (store.GetString(kStartTimeKey, kNeverStored) == kNeverStored)
        store.SetString(kStartTimeKey, PackedText(NowUtc()));

    std::string text = store.GetString(kStartTimeKey, PackedText(NowUtc()));
    auto packed = pc::ParseDecimal(text);
    if (!packed) {
        // Only this clock writes the key, so a damaged value is best treated like a missing one.
        platform::Log::Error("StartTime is not a decimal integer (\"" + text + "\"); a new refill period starts now");
        mStartTime = NowUtc();
        store.SetString(kStartTimeKey, PackedText(mStartTime));
        return;
    }
    mStartTime = pc::UnpackToInstant(*packed, WallClock());
}

void TimeHandleScript::StoreStartTime() {
    auto& store = platform::Engine::Current().Settings();
    store.SetString(kStartTimeKey, PackedText(mStartTime));
    store.Save();
}

// Now before the start means the clock was moved back, or had been set ahead and is put
// right: waiting for it to pass that start again could take hours or a year, so the wait
// starts over now.
void TimeHandleScript::RestartIfStartIsAhead(std::int64_t nowUtc) {
    if (nowUtc >= mStartTime) return;
    mStartTime = nowUtc;
    StoreStartTime();
}

// The whole periods passed are counted from the start as it is stored now, in one
// transaction: a second game on the same file that counted them first has moved the start
// on, and the lives it banked are in the store already.
void TimeHandleScript::CountPeriods(std::int64_t nowUtc) {
    platform::Engine::Current().Settings().Update([&](platform::SettingsStore& store) {
        if (auto packed = pc::ParseDecimal(store.GetString(kStartTimeKey, kNeverStored))) {
            const std::int64_t stored = pc::UnpackToInstant(*packed, WallClock());
            if (stored > mStartTime && stored <= nowUtc) mStartTime = stored;
        }
        const int earned = PeriodsSinceStart(nowUtc);
        if (earned < 1) return;
        sDeposit += earned;
        // Whole periods only: the part of a period already run carries over.
        mStartTime += static_cast<std::int64_t>(earned) * PeriodTicks();
        store.SetString(kStartTimeKey, PackedText(mStartTime));
    });
}

std::int64_t TimeHandleScript::PeriodTicks() const {
    return static_cast<std::int64_t>(COUNT_UP_TIME) * platform::kTicksPerMinute;
}

int TimeHandleScript::PeriodsSinceStart(std::int64_t nowUtc) const {
    const double fractional = pc::TotalMinutes(nowUtc - mStartTime);
    const int minutes = fractional > kMinutesLimit ? static_cast<int>(kMinutesLimit)
                                                   : static_cast<int>(std::trunc(fractional));
    return minutes / COUNT_UP_TIME;
}

void TimeHandleScript::Update(float) {
    const std::int64_t period = PeriodTicks();

    // One reading of the clock serves the whole frame, so all three spans below are of the
    // same instant. It is a UTC reading: a change of zone or of daylight saving is no time.
    const std::int64_t now = NowUtc();
    RestartIfStartIsAhead(now);
    if (PeriodsSinceStart(now) >= 1) CountPeriods(now);

    // The texts change once a second; between changes the ones made last are set again.
    const std::int64_t intoPeriod = now - mStartTime;
    const std::int64_t remaining = mStartTime + period - now;
    const Shown shown{pc::MinutesComponent(intoPeriod), pc::SecondsComponent(intoPeriod),
                      pc::MinutesComponent(remaining), pc::SecondsComponent(remaining)};
    if (!mShown || *mShown != shown) {
        mShown = shown;
        mElapsedText = std::to_string(shown.elapsedMinutes) + " " + std::to_string(shown.elapsedSeconds);
        mRemainText = TwoDigits(shown.remainMinutes) + " : " + TwoDigits(shown.remainSeconds);
    }
    if (auto* label = mMessageText.get(); label && label->text && label->text->text != mElapsedText)
        label->text->text = mElapsedText;
    if (sRemainTime != mRemainText) sRemainTime = mRemainText;

    // For a run loop that rests while nothing changes: a life comes at the period's end, and
    // a text on screen changes with the next second.
    const std::int64_t second = platform::kTicksPerSecond;
    sSecondsToTextChange = static_cast<double>(((remaining % second) + second) % second + 1) / second;
    auto& engine = platform::Engine::Current();
    engine.WakeWithin(static_cast<double>(std::max<std::int64_t>(remaining, 0) + 1) / second);
    if (auto* label = mMessageText.get(); label && label->ActiveInHierarchy()) engine.WakeWithin(sSecondsToTextChange);
}
