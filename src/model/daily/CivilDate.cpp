/*
 * Converts between calendar dates, a running day number, a weekday and text. DayNumber and
 * DateOfDay undo each other and count years from 1 March, so a leap day falls at the end of its
 * year and needs no special case. Weekday builds on DayNumber. Only ParseIsoDate checks its input;
 * the others take the date as valid.
 */
#include "model/daily/CivilDate.h"

#include <cstdio>

namespace model {

namespace {

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && Leap(year) ? 29 : kDays[month - 1];
}

}  // namespace

// The era-based day count of the proleptic Gregorian calendar: 400 years are 146097 days.
long long DayNumber(const CivilDate& date) {
    const long long y = date.year - (date.month <= 2 ? 1 : 0);
    // A negative year is shifted before dividing, so the era rounds down and yearOfEra stays 0 to
    // 399: year -1 becomes year 399 of era -1.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    // The days before the month, with March as month 0: April gives (153 + 2) / 5 = 31.
    const long long dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate DateOfDay(long long dayNumber) {
    const long long z = dayNumber + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long dayOfEra = z - era * 146097;
    // The corrections take out the leap days before dividing by 365; the last one keeps day
    // 146096, the era's final day, in year 399 instead of 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int Weekday(const CivilDate& date) {
    // 1970-01-01 was a Thursday (3 with Monday as 0).
    const long long w = (DayNumber(date) + 3) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto digits = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
    // Must follow the month check, since DaysIn indexes its table by month - 1.
    if (*day < 1 || *day > DaysIn(*year, *month)) return std::nullopt;
    return CivilDate{*year, *month, *day};
}

std::string IsoText(const CivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int DateKey(const CivilDate& date) { return date.year * 10000 + date.month * 100 + date.day; }

}  // namespace model
