// The machine's clock and time zone. Offsets come from the C library's zone rules
// (TZ, else /etc/localtime). Reloading those rules (tzset) looks at the zone file on disk,
// and offsets may be asked for often (packing one local date asks for several), so the rules
// are reloaded only when the TZ text changed or a second has passed since the last reload: a
// change of TZ is seen at once, a new /etc/localtime within a second. localtime_r itself keeps
// to the loaded rules.
#include "platform/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>

namespace platform {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

class SystemClock final : public Clock {
public:
    std::int64_t NowUtcTicks() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
        auto sinceUnixEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        return kUnixEpochTicks + sinceUnixEpoch.count();
    }

    std::int64_t UtcOffsetTicksAt(std::int64_t utcTicks) const override {
        std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
        std::lock_guard lock(mutex_);
        // The same second under the same rules has the same offset: a frame asks that often.
        if (!ReloadZoneRulesIfStale() && haveLast_ && seconds == lastSecond_) return lastOffset_;
        std::tm local{};
        // Outside what the C library can express there is no zone rule; call it UTC.
        lastOffset_ = localtime_r(&seconds, &local) ? static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond : 0;
        lastSecond_ = seconds;
        haveLast_ = true;
        return lastOffset_;
    }

private:
    // True when the rules were loaded afresh.
    bool ReloadZoneRulesIfStale() const {
        const char* tz = std::getenv("TZ");
        const bool sameZone = tz ? (loadedZone_ && *loadedZone_ == tz) : !loadedZone_;
        const auto now = std::chrono::steady_clock::now();
        if (loaded_ && sameZone && now - loadedAt_ < std::chrono::seconds(1)) return false;
        tzset();
        loaded_ = true;
        loadedZone_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        loadedAt_ = now;
        return true;
    }

    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable std::optional<std::string> loadedZone_;
    mutable std::chrono::steady_clock::time_point loadedAt_{};
    mutable bool haveLast_ = false;
    mutable std::time_t lastSecond_ = 0;
    mutable std::int64_t lastOffset_ = 0;
};

}  // namespace

// A local wall time maps back to UTC through an offset that holds at the instant it names.
// Around a change of offset there may be two such offsets (clocks set back: the hour runs
// twice) or none (clocks set forward: the hour is skipped). In both cases the offset in
// force before the change is taken, so an ambiguous time is its first occurrence and a
// skipped time counts as if the clock had not yet been set forward.
std::int64_t Clock::UtcOffsetTicksForLocal(std::int64_t localTicks) const {
    // Offsets stay well within a day, so the instants a local time can name all lie
    // within a day of it read as UTC; the offsets seen there are the candidates.
    std::int64_t candidates[] = {UtcOffsetTicksAt(localTicks - kTicksPerDay), UtcOffsetTicksAt(localTicks),
                                 UtcOffsetTicksAt(localTicks + kTicksPerDay)};
    bool found = false;
    std::int64_t best = 0;
    for (std::int64_t offset : candidates) {
        if (UtcOffsetTicksAt(localTicks - offset) != offset) continue;
        // The larger offset names the earlier instant: the first occurrence.
        best = found ? std::max(best, offset) : offset;
        found = true;
    }
    if (found) return best;
    // Skipped: clocks moved forward, so the offset before the change is the smaller one.
    return *std::min_element(std::begin(candidates), std::end(candidates));
}

std::unique_ptr<Clock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace platform
