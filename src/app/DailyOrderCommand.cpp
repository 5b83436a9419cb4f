/*
 * Reads one level pack per weekday, trims them all to the length of the smallest, orders them by
 * each level's set of special pieces and writes each back to the path it came from. The pools,
 * their kinds and the order share their indexes: weekday first, then position in the trimmed pack.
 * Nothing is written until every pool has been read and an order found.
 */
#include "app/DailyOrderCommand.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "model/daily/DailyPool.h"
#include "model/levels/LevelPack.h"

namespace {

// The levels of a pool of `size` kept when `count` are played: spread evenly from its first to
// its last. The merge writes a pool easiest first, so a weekday with levels to spare keeps its
// share of the hard ones.
std::vector<int> EvenlySpread(std::size_t size, std::size_t count) {
    std::vector<int> kept;
    // Whole-number steps: 4 out of 10 keeps 0, 2, 5 and 7. As count is never above size here, no
    // index comes twice.
    for (std::size_t k = 0; k < count; ++k) kept.push_back(static_cast<int>(k * size / count));
    return kept;
}

}  // namespace

int RunDailyOrder(const std::string& folder, std::ostream& out, std::ostream& err) {
    std::vector<levelpack::LevelPack> pools;
    std::vector<std::vector<unsigned>> kinds;
    // The largest value there is, so the first pool's size replaces it.
    std::size_t count = static_cast<std::size_t>(-1);
    try {
        for (int w = 0; w < model::kDailyWeekdays; ++w) {
            pools.push_back(levelpack::ReadPack(model::DailyPoolPath(folder, w)));
            count = std::min(count, pools.back().levels.size());
        }
        // A second loop, since the smallest size is known only once all pools are read.
        for (levelpack::LevelPack& pool : pools) {
            std::vector<levelpack::PackLevel> spread;
            for (int i : EvenlySpread(pool.levels.size(), count)) spread.push_back(pool.levels[i]);
            pool.levels = std::move(spread);
            auto& poolKinds = kinds.emplace_back();
            for (const levelpack::PackLevel& level : pool.levels)
                poolKinds.push_back(model::SpecialKinds(levelpack::ToTableLevel(level).board));
        }
    } catch (const std::runtime_error& e) {
        err << "donutdrop: --order-daily: " << e.what() << "\n";
        return 1;
    }
    const auto order = model::OrderForVariety(kinds, static_cast<int>(count));
    if (!order) {
        err << "donutdrop: --order-daily: no order of " << count
            << " levels a weekday keeps the special pieces of two days in a row apart\n";
        return 1;
    }
    for (int w = 0; w < model::kDailyWeekdays; ++w) {
        levelpack::LevelPack ordered{pools[w].name, {}};
        std::map<unsigned, int> sets;
        // i counts within the trimmed pool, as the kinds were gathered after the cut.
        for (int i : (*order)[w]) {
            ordered.levels.push_back(pools[w].levels[i]);
            ++sets[kinds[w][i]];
        }
        const std::string path = model::DailyPoolPath(folder, w);
        if (!levelpack::WritePack(path, ordered)) {
            err << "donutdrop: --order-daily: cannot write " << path << "\n";
            return 1;
        }
        out << model::kDailyPoolNames[w] << ": " << ordered.levels.size() << " levels";
        for (const auto& [set, n] : sets) out << ", " << model::SpecialKindsText(set) << " " << n;
        out << "\n";
    }
    out << count * model::kDailyWeekdays << " days before the pools start again\n";
    return 0;
}
