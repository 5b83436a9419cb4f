// The daily puzzle's records in the store: the day's stars and the streak of days won on
// their own day.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/flow/DailyRecords.h"
#include "platform/clock/PackedDate.h"
#include "support/TestGame.h"

namespace {

using model::CivilDate;

// Checks how daily wins change the records kept in the settings store. Tests write the keys as
// earlier days would have left them, call DailyRecords and read back the result. Days are stored
// as one number, year, month and day in turn, so 5 January 2027 is 20270105. The streak functions
// are given today's date as an argument; the manual clock matters where Today() is asked for.
class DailyRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testing_support::TestGame>(
            testing_support::TestGameBuilder().BareEngine().Assets("/nonexistent").ManualClock(
                platform::clock::CivilToTicks(2027, 1, 5, 12)));
    }
    platform::SettingsStore& store() { return game->Store(); }
    std::unique_ptr<testing_support::TestGame> game;
};

TEST_F(DailyRecordsTest, AWinOnItsOwnDayCarriesTheStreakOnceAndAMissedDayStartsItAgain) {
    const CivilDate today{2027, 1, 5};
    struct Case {
        const char* name;
        // An empty optional leaves its key out of the store, so the first row also covers the
        // values used when nothing was saved.
        std::optional<int> streak, streakDay, best;  // stored before the win
        CivilDate won;                              // the day whose puzzle is won today
        int shownBefore;                            // Streak(today) before the win
        int streakAfter, bestAfter;
    };
    // In the missed-day row the last counted day is the 3rd and today is the 5th: 4 is shown as 0,
    // the win starts again at 1 and the best stays 7. A win for an earlier day leaves streak and
    // best as they were.
    const Case cases[] = {
        {"the first daily ever", std::nullopt, std::nullopt, std::nullopt, today, 0, 1, 1},
        {"won today after yesterday", 4, 20270104, 4, today, 4, 5, 5},
        {"a missed day", 4, 20270103, 7, today, 0, 1, 7},
        {"won today again: a replay", 3, 20270105, 3, today, 3, 3, 3},
        {"yesterday won late, today not yet", 2, 20270103, 2, {2027, 1, 4}, 0, 2, 2},
        {"an older day won late", 9, 20261231, 9, {2027, 1, 1}, 0, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteAll();
        if (c.streak) store().SetInt(DailyRecords::kStreakKey, *c.streak);
        if (c.streakDay) store().SetInt(DailyRecords::kStreakDayKey, *c.streakDay);
        if (c.best) store().SetInt(DailyRecords::kBestStreakKey, *c.best);
        EXPECT_EQ(DailyRecords::Streak(today), c.shownBefore);
        DailyRecords::CountWin(c.won, today);
        // Read from the key, not through Streak(): a broken streak is shown as 0 while its number
        // stays stored, as the 9 in the last row does.
        EXPECT_EQ(store().GetInt(DailyRecords::kStreakKey, 0), c.streakAfter);
        EXPECT_EQ(DailyRecords::BestStreak(), c.bestAfter);
    }
    // The year's end, on its own day.
    store().DeleteAll();
    store().SetInt(DailyRecords::kStreakKey, 9);
    store().SetInt(DailyRecords::kStreakDayKey, 20261231);
    // 20261231 and 20270101 are neighbouring days though the numbers are 8870 apart, so days can't
    // be compared by subtracting the stored numbers.
    DailyRecords::CountWin({2027, 1, 1}, {2027, 1, 1});
    EXPECT_EQ(DailyRecords::Streak({2027, 1, 1}), 10);
    EXPECT_EQ(DailyRecords::Streak({2027, 1, 2}), 10) << "not broken before the day is over";
    // By the 3rd the whole of the 2nd has passed without a win.
    EXPECT_EQ(DailyRecords::Streak({2027, 1, 3}), 0);
}

TEST_F(DailyRecordsTest, TodayIsThePlayersLocalDate) {
    auto& clock = game->Clock();
    struct Case {
        std::int64_t utc, offset;
        CivilDate today;
    };
    // 20:00 on the 4th plus nine hours is 05:00 on the 5th; 03:00 on the 5th minus five hours is
    // 22:00 on the 4th. The last row lies before 1970, where rounding toward zero could give the
    // wrong day.
    const Case cases[] = {
        {platform::clock::CivilToTicks(2027, 1, 4, 20), 9 * platform::kTicksPerHour, {2027, 1, 5}},
        {platform::clock::CivilToTicks(2027, 1, 5, 3), -5 * platform::kTicksPerHour, {2027, 1, 4}},
        {platform::clock::CivilToTicks(2027, 1, 5, 0), 0, {2027, 1, 5}},
        {platform::clock::CivilToTicks(1969, 12, 31, 23, 59), 0, {1969, 12, 31}},
    };
    for (const Case& c : cases) {
        clock.Set(c.utc);
        clock.SetOffset(c.offset);
        EXPECT_EQ(DailyRecords::Today(), c.today) << model::IsoText(c.today);
    }
}

TEST_F(DailyRecordsTest, ADaysStarsAreItsOwn) {
    // The key is written out in full, so a change of its format, which would lose players' saved
    // stars, fails here.
    store().SetInt("Daily.Won.20270105", 2);
    EXPECT_EQ(DailyRecords::StarsKey({2027, 1, 5}), "Daily.Won.20270105");
    EXPECT_EQ(DailyRecords::Stars({2027, 1, 5}), 2);
    EXPECT_EQ(DailyRecords::Stars({2027, 1, 6}), 0);
}

}  // namespace
