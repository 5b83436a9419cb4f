// Local dates as the daily puzzle counts them: day numbers, weekdays and the text forms.
#include <gtest/gtest.h>

#include "model/daily/CivilDate.h"

namespace {

using model::CivilDate;

TEST(CivilDate, DayNumbersWeekdaysAndTextAgreeWithTheCalendar) {
    struct Case {
        CivilDate date;
        // Days counted from 1970-01-01 as day 0, so earlier dates are negative.
        long long dayNumber;
        int weekday;  // 0 Monday
        const char* iso;
    };
    // The rows sit where calendar sums go wrong: the day before day 0, 29 February in 2000, which
    // is a leap year though it ends a century, and 1 March 2100, whose February has only 28 days.
    const Case cases[] = {
        {{1970, 1, 1}, 0, 3, "1970-01-01"},
        {{1969, 12, 31}, -1, 2, "1969-12-31"},
        {{2000, 2, 29}, 11016, 1, "2000-02-29"},
        {{2027, 1, 4}, 20822, 0, "2027-01-04"},
        {{2028, 2, 29}, 21243, 1, "2028-02-29"},
        {{2100, 3, 1}, 47541, 0, "2100-03-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iso);
        EXPECT_EQ(model::DayNumber(c.date), c.dayNumber);
        // Each function is checked against the table and not against its inverse, so two errors
        // that cancel out would still show.
        EXPECT_EQ(model::DateOfDay(c.dayNumber), c.date);
        EXPECT_EQ(model::Weekday(c.date), c.weekday);
        EXPECT_EQ(model::IsoText(c.date), c.iso);
        EXPECT_EQ(model::ParseIsoDate(c.iso), c.date);
    }
    // The key is the date's digits read as one number: 2027 * 10000 + 1 * 100 + 2.
    EXPECT_EQ(model::DateKey({2027, 1, 2}), 20270102);
}

// Four hundred years are one full round of the leap year rule, so each kind of year and century
// end is met.
TEST(CivilDate, EveryDayFollowsTheOneBeforeForFourHundredYears) {
    CivilDate before = model::DateOfDay(model::DayNumber({1999, 12, 31}));
    for (long long n = model::DayNumber({2000, 1, 1}); n < model::DayNumber({2400, 1, 1}); ++n) {
        const CivilDate day = model::DateOfDay(n);
        ASSERT_EQ(model::DayNumber(day), n);
        // A day follows if it is one later in the same month, or the first of the next month, with
        // January after December.
        const bool next = (day.day == before.day + 1 && day.month == before.month && day.year == before.year) ||
                          (day.day == 1 && (day.month == before.month + 1 || (day.month == 1 && before.month == 12)));
        ASSERT_TRUE(next) << model::IsoText(before) << " then " << model::IsoText(day);
        ASSERT_EQ(model::ParseIsoDate(model::IsoText(day)), day);
        before = day;
    }
}

TEST(CivilDate, OnlyARealDayInTheExactFormIsRead) {
    // Some are well formed but no real day, such as 29 February 2027; others are real days with a
    // missing zero, a wrong separator, a trailing space or a sign.
    for (const char* text : {"2027-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "0000-01-01", "2027-1-05",
                             "2027/01/05", "2027-01-05 ", "+027-01-05", "", "20270105"})
        EXPECT_FALSE(model::ParseIsoDate(text)) << text;
    EXPECT_TRUE(model::ParseIsoDate("2028-02-29"));
}

}  // namespace
