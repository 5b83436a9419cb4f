// The daily puzzle's shipped pools: two years of days before they start again, no two days
// in a row alike in size or in special pieces (the wrap-around too), and a week that starts
// easy and ends hard.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/daily/DailyPool.h"
#include "model/levels/LevelPack.h"

namespace {

struct Day {
    std::string date;
    std::pair<int, int> size;  // lines, columns
    unsigned kinds = 0;
    int slides = 0;
};

class ShippedDailyPool : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int w = 0; w < model::kDailyWeekdays; ++w)
            pools[w] = levelpack::ReadPack(model::DailyPoolPath(std::string(DONUT_SOURCE_ASSETS) + "/daily", w));
    }
    static int PoolSize() {
        std::size_t size = pools[0].levels.size();
        for (const auto& pool : pools) size = std::min(size, pool.levels.size());
        return static_cast<int>(size);
    }
    static Day DayOf(const model::CivilDate& date) {
        const model::DailyPlace place = model::DailyPlaceOf(date, PoolSize());
        const levelpack::PackLevel& level = pools[place.weekday].levels[place.place];
        const TableLevel table = levelpack::ToTableLevel(level);
        return {model::IsoText(date), {table.board.Lines(), table.board.Columns()}, model::SpecialKinds(table.board),
                level.slides};
    }
    static inline std::array<levelpack::LevelPack, model::kDailyWeekdays> pools;
};

TEST_F(ShippedDailyPool, EveryWeekdayHasAsManyLevelsForTwoYears) {
    for (const auto& pool : pools) EXPECT_EQ(pool.levels.size(), pools[0].levels.size()) << pool.name;
    EXPECT_GE(PoolSize() * model::kDailyWeekdays, 730);
}

TEST_F(ShippedDailyPool, NoTwoDaysInARowAreAlikeInSizeOrInSpecialPieces) {
    // Every day of a whole round of the pools and on into the next, so the wrap-around from the
    // last Sunday to the first Monday is among them; then two years from today's year.
    const long long first = model::DayNumber(model::kDailyFirstMonday);
    const long long round = static_cast<long long>(PoolSize()) * model::kDailyWeekdays;
    for (auto [from, days] : {std::pair{first - 3, round + 7}, std::pair{model::DayNumber({2027, 1, 1}), 731LL}}) {
        Day before = DayOf(model::DateOfDay(from));
        for (long long n = from + 1; n <= from + days; ++n) {
            const Day day = DayOf(model::DateOfDay(n));
            EXPECT_NE(day.size, before.size) << before.date << " and " << day.date;
            EXPECT_NE(day.kinds, before.kinds) << before.date << " and " << day.date << ": "
                                               << model::SpecialKindsText(day.kinds);
            before = day;
        }
    }
}

TEST_F(ShippedDailyPool, TheWeekStartsEasyAndEndsHard) {
    std::array<double, model::kDailyWeekdays> slides{}, cells{};
    for (int w = 0; w < model::kDailyWeekdays; ++w) {
        for (int p = 0; p < PoolSize(); ++p) {
            const levelpack::PackLevel& level = pools[w].levels[p];
            const TableLevel table = levelpack::ToTableLevel(level);
            slides[w] += level.slides;
            cells[w] += table.board.Lines() * table.board.Columns();
        }
        slides[w] /= PoolSize();
        cells[w] /= PoolSize();
    }
    // Monday: the fewest slides and the smallest boards; the weekend: the most slides, and
    // Sunday the largest boards.
    for (int w = 1; w < model::kDailyWeekdays; ++w) {
        EXPECT_LT(slides[0], slides[w]) << model::kDailyPoolNames[w];
        EXPECT_LT(cells[0], cells[w]) << model::kDailyPoolNames[w];
    }
    for (int w = 0; w < 5; ++w) {
        EXPECT_LT(slides[w], std::min(slides[5], slides[6])) << model::kDailyPoolNames[w];
        EXPECT_LT(cells[w], cells[6]) << model::kDailyPoolNames[w];
    }
}

}  // namespace
