#include "platform/clock/PackedDate.h"

#include <cmath>

#include "platform/text/ParseNumber.h"

namespace platform::clock {

namespace {
constexpr std::uint64_t kTicksMask = static_cast<std::uint64_t>(kTicksCeiling) - 1;
constexpr std::uint64_t kLocalKindBit = std::uint64_t{1} << 63;

std::int64_t TicksOf(std::int64_t packed) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & kTicksMask);
}
}  // namespace

std::int64_t PackLocal(std::int64_t localTicks, const Clock& clock) {
    return PackInstantAsLocal(localTicks - clock.UtcOffsetTicksForLocal(localTicks));
}

std::int64_t PackInstantAsLocal(std::int64_t utcTicks) {
    // A local time near 0001-01-01 east of Greenwich has a negative UTC instant; it wraps
    // into the top day of the tick range, where unpacking knows to take it back.
    if (utcTicks < 0) utcTicks += kTicksCeiling;
    auto bits = (static_cast<std::uint64_t>(utcTicks) & kTicksMask) | kLocalKindBit;
    return static_cast<std::int64_t>(bits);
}

DateKind KindOf(std::int64_t packed) {
    return static_cast<DateKind>(static_cast<std::uint64_t>(packed) >> 62);
}

std::int64_t UnpackToInstant(std::int64_t packed, const Clock& clock) {
    std::int64_t ticks = TicksOf(packed);
    switch (KindOf(packed)) {
    case DateKind::Unspecified:
        return ticks - clock.UtcOffsetTicksForLocal(ticks);
    case DateKind::Utc:
        return ticks;
    case DateKind::Local:
    case DateKind::LocalAmbiguousDst:
        break;
    }
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    return ticks;
}

std::int64_t UnpackToLocal(std::int64_t packed, const Clock& clock) {
    // An unspecified value is a wall time already: no round trip through a zone.
    if (KindOf(packed) == DateKind::Unspecified) return TicksOf(packed);
    std::int64_t instant = UnpackToInstant(packed, clock);
    return instant + clock.UtcOffsetTicksAt(instant);
}

std::string ToDecimal(std::int64_t value) { return std::to_string(value); }

std::optional<std::int64_t> ParseDecimal(const std::string& text) { return ParseNumber<std::int64_t>(text); }

int MinutesComponent(std::int64_t spanTicks) {
    return static_cast<int>((spanTicks / kTicksPerMinute) % 60);
}

int SecondsComponent(std::int64_t spanTicks) {
    return static_cast<int>((spanTicks / kTicksPerSecond) % 60);
}

double TotalMinutes(std::int64_t spanTicks) {
    return static_cast<double>(spanTicks) / static_cast<double>(kTicksPerMinute);
}

std::int64_t CivilToTicks(int year, int month, int day, int hour, int minute, int second) {
    // Days since 0001-01-01 by the usual shifted-year count (March-based years).
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t mp = (month + 9) % 12;
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    std::int64_t daysFromCivilZero = era * 146097 + doe;  // 0000-03-01 is day 0
    // 0001-01-01 is day 306 of that count.
    std::int64_t days = daysFromCivilZero - 306;
    return days * kTicksPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

}  // namespace platform::clock
