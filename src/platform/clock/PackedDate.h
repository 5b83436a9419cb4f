#pragma once
// A date-time packed into one signed 64-bit value, the form the game stores its dates in:
//   bits 0-61  ticks (100 ns) since 0001-01-01 00:00:00
//   bits 62-63 kind: 00 unspecified, 01 UTC, 10 local, 11 local in the repeated DST hour
// A local date is stored as its UTC instant, so the same instant gives the same decimal text
// on every device and a change of zone between runs does not change the elapsed time.
// Also: the decimal text of a packed value, and the minute/second components of a span.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace platform::clock {

constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;
// The largest tick count a date may have: 9999-12-31 23:59:59.9999999.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

enum class DateKind { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

// Packs a local wall time (local ticks); the zone offset is the one in force at that wall time.
std::int64_t PackLocal(std::int64_t localTicks, const Clock& clock);
// Packs the local date of a UTC instant: the bits PackLocal gives for that instant's wall
// time, but exact in the hour that runs twice when clocks go back, and free of any zone.
std::int64_t PackInstantAsLocal(std::int64_t utcTicks);
// Unpacks to local ticks in the clock's current zone. Local kinds are UTC instants and are
// converted; a UTC value is converted too; an unspecified value is taken as it stands.
std::int64_t UnpackToLocal(std::int64_t packed, const Clock& clock);
// The UTC instant a packed date names. Only an unspecified value needs the zone: it is read
// as a wall time of the clock's zone.
std::int64_t UnpackToInstant(std::int64_t packed, const Clock& clock);
DateKind KindOf(std::int64_t packed);

// Decimal text: optional leading '-', digits only, no separators.
std::string ToDecimal(std::int64_t value);
// Strict parse of the text above; nothing else (blanks, '+', overflow, empty) is accepted.
std::optional<std::int64_t> ParseDecimal(const std::string& text);

// Span components, truncated toward zero: whole minutes modulo 60 (-59..59) and whole
// seconds modulo 60 (-59..59). Hours are dropped.
int MinutesComponent(std::int64_t spanTicks);
int SecondsComponent(std::int64_t spanTicks);
// The span in fractional minutes.
double TotalMinutes(std::int64_t spanTicks);

// Ticks of a proleptic Gregorian date and time of day (no range checks beyond the calendar).
std::int64_t CivilToTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

}  // namespace platform::clock
