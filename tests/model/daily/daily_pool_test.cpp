// The daily puzzle's pick and order: which pool and place a date gets, and the offline order
// that keeps two days in a row apart.
#include <gtest/gtest.h>

#include <vector>

#include "model/daily/DailyPool.h"
#include "model/levels/CellCode.h"

namespace {

using model::CivilDate;

CivilDate Plus(const CivilDate& day, long long days) { return model::DateOfDay(model::DayNumber(day) + days); }

TEST(DailyPlace, AWeekdayTakesTheNextPlaceOfItsPoolEachWeekAndWrapsAround) {
    constexpr int kPool = 5;
    const CivilDate first = model::kDailyFirstMonday;
    for (int week = -12; week < 12; ++week)
        for (int w = 0; w < 7; ++w) {
            const model::DailyPlace place = model::DailyPlaceOf(Plus(first, week * 7 + w), kPool);
            EXPECT_EQ(place.weekday, w);
            EXPECT_EQ(place.place, ((week % kPool) + kPool) % kPool) << "week " << week;
        }
}

TEST(SpecialKinds, NameEachSpecialPieceOnce) {
    struct Case {
        std::vector<const char*> cells;
        unsigned kinds;
    };
    using namespace model;
    const Case cases[] = {
        {{"SP", "NO", "MF", "[MR]", "LF:90"}, 0},
        {{"SP", "WI", "WO"}, kWarpKind},
        {{"SP", "[BH]"}, kBlackHoleKind},
        {{"SP", "RMF", "RLF:90"}, kTurningKind},
        {{"SP", "FMR"}, kMirroringKind},
        {{"SP", "TR", "TL:180"}, kTriangleKind},
        {{"SP", "RT"}, kTurningKind | kTriangleKind},
        {{"SP", "FT", "BH"}, kMirroringKind | kTriangleKind | kBlackHoleKind},
    };
    for (const Case& c : cases) {
        Grid<Cell> board(1, static_cast<int>(c.cells.size()));
        for (int i = 0; i < board.Columns(); ++i) board.at(0, i) = *ParseCellCode(c.cells[i]);
        EXPECT_EQ(SpecialKinds(board), c.kinds) << SpecialKindsText(c.kinds);
    }
}

// Whether `order` plays `count` weeks with no two days in a row alike, the wrap included.
bool Varied(const std::vector<std::vector<unsigned>>& kinds, const std::vector<std::vector<int>>& order, int count) {
    std::vector<unsigned> days;
    for (int week = 0; week < count; ++week)
        for (int w = 0; w < 7; ++w) days.push_back(kinds[w][order[w][week]]);
    for (std::size_t d = 0; d < days.size(); ++d)
        if (days[d] == days[(d + 1) % days.size()]) return false;
    return true;
}

TEST(OrderForVariety, KeepsTwoDaysInARowApartOrSaysItCannot) {
    // Monday and Tuesday share their two sets, so each week one must take the set the other
    // leaves; Wednesday's one level of Thursday's set must never be played.
    const std::vector<std::vector<unsigned>> kinds = {
        {0, 0, 1, 1, 1, 0}, {1, 1, 0, 0, 0, 1}, {3, 2, 3, 3, 3, 3, 3}, {2, 2, 2, 2, 2, 2},
        {3, 3, 3, 3, 3, 3}, {2, 2, 2, 2, 2, 2}, {4, 4, 4, 4, 4, 4},
    };
    for (int count : {1, 4, 6}) {
        const auto order = model::OrderForVariety(kinds, count);
        ASSERT_TRUE(order) << count;
        for (const auto& pool : *order) ASSERT_EQ(static_cast<int>(pool.size()), count);
        EXPECT_TRUE(Varied(kinds, *order, count)) << count;
    }
    // Each pool's levels are used once at most.
    const auto order = model::OrderForVariety(kinds, 6);
    for (const auto& pool : *order) {
        std::vector<int> seen(7, 0);
        for (int i : pool) EXPECT_EQ(++seen[i], 1);
    }

    std::vector<std::vector<unsigned>> stuck = kinds;
    stuck[3] = {3, 3, 3, 3, 3, 3};  // Thursday meets Friday's only set every week
    EXPECT_FALSE(model::OrderForVariety(stuck, 2));
    EXPECT_FALSE(model::OrderForVariety(kinds, 7)) << "more weeks than Monday's levels";
}

}  // namespace
