#pragma once
// A day of the proleptic Gregorian calendar, as a player's local date names it, and the
// arithmetic the daily puzzle needs: a running day number, the weekday, the text forms.
#include <optional>
#include <string>
#include <string_view>

namespace model {

struct CivilDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to the month's length

    bool operator==(const CivilDate&) const = default;
};

// Days since 1970-01-01 (negative before it), and back.
long long DayNumber(const CivilDate& date);
CivilDate DateOfDay(long long dayNumber);
// 0 for Monday to 6 for Sunday.
int Weekday(const CivilDate& date);
// Strictly "YYYY-MM-DD" (years 1 to 9999) naming a real day; none otherwise.
std::optional<CivilDate> ParseIsoDate(std::string_view text);
std::string IsoText(const CivilDate& date);
// YYYYMMDD as one number (20270102): the form the store's keys and values use.
int DateKey(const CivilDate& date);

}  // namespace model
