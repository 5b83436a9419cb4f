#pragma once
// Zones for a manual clock: a fixed offset, and New York's rules of 2027 (EST, UTC-5; EDT,
// UTC-4 from 2027-03-14 07:00 UTC, when 02:00 EST becomes 03:00 EDT, to 2027-11-07 06:00 UTC,
// when 02:00 EDT becomes 01:00 EST and that hour runs twice).
#include <cstdint>

#include "platform/Clock.h"
#include "platform/clock/PackedDate.h"

namespace testzones {

inline platform::ManualClock::Zone FixedZone(std::int64_t offsetTicks) {
    return [offsetTicks](std::int64_t) { return offsetTicks; };
}

inline std::int64_t NewYork2027Offset(std::int64_t utcTicks) {
    namespace pc = platform::clock;
    const bool summer = utcTicks >= pc::CivilToTicks(2027, 3, 14, 7) && utcTicks < pc::CivilToTicks(2027, 11, 7, 6);
    return (summer ? -4 : -5) * platform::kTicksPerHour;
}

inline platform::ManualClock::Zone NewYork2027() { return NewYork2027Offset; }

}  // namespace testzones
