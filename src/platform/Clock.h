#pragma once
// Wall-clock time for the game: the current instant and the local zone's UTC offset at
// any instant. Tests inject a manual clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Ticks are 100-nanosecond units since 0001-01-01 00:00:00 (proleptic Gregorian).
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class Clock {
public:
    virtual ~Clock() = default;
    // The current instant, in UTC ticks.
    virtual std::int64_t NowUtcTicks() const = 0;
    // The local zone's offset from UTC at the given UTC instant, in ticks (UTC+9 = 9 h).
    virtual std::int64_t UtcOffsetTicksAt(std::int64_t utcTicks) const = 0;
    // Offset for a local wall time (for packing a local time): the offset in force there.
    virtual std::int64_t UtcOffsetTicksForLocal(std::int64_t localTicks) const;
    std::int64_t NowLocalTicks() const { auto u = NowUtcTicks(); return u + UtcOffsetTicksAt(u); }
};

// The system clock and the system's time zone (TZ, /etc/localtime).
std::unique_ptr<Clock> MakeSystemClock();

// A clock that only moves when told to; a fixed offset unless a zone function is given.
class ManualClock : public Clock {
public:
    // A zone's rules: its offset from UTC at each UTC instant (daylight saving and all).
    using Zone = std::function<std::int64_t(std::int64_t utcTicks)>;

    explicit ManualClock(std::int64_t utcTicks, std::int64_t offsetTicks = 0)
        : now_(utcTicks), offset_(offsetTicks) {}
    std::int64_t NowUtcTicks() const override { return now_; }
    std::int64_t UtcOffsetTicksAt(std::int64_t utcTicks) const override {
        return zone_ ? zone_(utcTicks) : offset_;
    }
    void Set(std::int64_t utcTicks) { now_ = utcTicks; }
    void Advance(std::int64_t ticks) { now_ += ticks; }
    void SetOffset(std::int64_t offsetTicks) {
        offset_ = offsetTicks;
        zone_ = nullptr;
    }
    void SetZone(Zone zone) { zone_ = std::move(zone); }

private:
    std::int64_t now_;
    std::int64_t offset_;
    Zone zone_;
};

}  // namespace platform
