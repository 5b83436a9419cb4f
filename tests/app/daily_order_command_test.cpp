// --order-daily on a folder of seven small pools: written back cut to the smallest, in an
// order that keeps two days in a row apart; or refused, saying why, with the files untouched.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/DailyOrderCommand.h"
#include "model/daily/DailyPool.h"
#include "model/levels/LevelPack.h"
#include "support/TempFolder.h"

namespace {

// The first `counts[w]` levels of each shipped pool, written to `folder`.
void WritePools(const std::string& folder, const std::vector<std::size_t>& counts, bool allOfOneSet = false) {
    const std::string shipped = std::string(DONUT_SOURCE_ASSETS) + "/daily";
    const levelpack::LevelPack monday = levelpack::ReadPack(model::DailyPoolPath(shipped, 0));
    for (int w = 0; w < model::kDailyWeekdays; ++w) {
        levelpack::LevelPack pool = levelpack::ReadPack(model::DailyPoolPath(shipped, w));
        pool.levels.resize(counts[w]);
        // Thursday and Friday each all of the one set: they meet every week.
        if (allOfOneSet && (w == 3 || w == 4))
            for (auto& level : pool.levels) level = monday.levels[0];
        ASSERT_TRUE(levelpack::WritePack(model::DailyPoolPath(folder, w), pool));
    }
}

TEST(DailyOrderCommand, CutsThePoolsToTheSmallestAndKeepsTwoDaysInARowApart) {
    testing_support::TempFolder folder;
    WritePools(folder.Path().string(), {9, 8, 12, 8, 10, 8, 11});
    std::ostringstream out, err;
    ASSERT_EQ(RunDailyOrder(folder.Path().string(), out, err), 0) << err.str();
    EXPECT_NE(out.str().find("56 days before the pools start again"), std::string::npos) << out.str();
    std::vector<unsigned> days;
    std::vector<levelpack::LevelPack> pools;
    for (int w = 0; w < model::kDailyWeekdays; ++w) {
        pools.push_back(levelpack::ReadPack(model::DailyPoolPath(folder.Path().string(), w)));
        ASSERT_EQ(pools.back().levels.size(), 8u) << model::kDailyPoolNames[w];
    }
    for (int week = 0; week < 8; ++week)
        for (const auto& pool : pools) days.push_back(model::SpecialKinds(levelpack::ToTableLevel(pool.levels[week]).board));
    for (std::size_t d = 0; d < days.size(); ++d)
        EXPECT_NE(days[d], days[(d + 1) % days.size()]) << "day " << d;
}

TEST(DailyOrderCommand, RefusesPoolsThatCannotBeKeptApartAndWritesNothing) {
    testing_support::TempFolder folder;
    WritePools(folder.Path().string(), {4, 4, 4, 4, 4, 4, 4}, /*allOfOneSet=*/true);
    const levelpack::LevelPack before = levelpack::ReadPack(model::DailyPoolPath(folder.Path().string(), 0));
    std::ostringstream out, err;
    EXPECT_EQ(RunDailyOrder(folder.Path().string(), out, err), 1);
    EXPECT_NE(err.str().find("no order of 4 levels"), std::string::npos) << err.str();
    const levelpack::LevelPack after = levelpack::ReadPack(model::DailyPoolPath(folder.Path().string(), 0));
    ASSERT_EQ(after.levels.size(), before.levels.size());
    for (std::size_t i = 0; i < after.levels.size(); ++i) EXPECT_EQ(after.levels[i].BoardKey(), before.levels[i].BoardKey());

    std::ostringstream out2, err2;
    EXPECT_EQ(RunDailyOrder(folder.Path().string() + "/missing", out2, err2), 1);
    EXPECT_NE(err2.str().find("Mon.json"), std::string::npos) << err2.str();
}

}  // namespace
