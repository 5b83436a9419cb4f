#include "app/DailyOrderCommand.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "model/daily/DailyPool.h"
#include "model/levels/LevelPack.h"

int RunDailyOrder(const std::string& folder, std::ostream& out, std::ostream& err) {
    std::vector<levelpack::LevelPack> pools;
    std::vector<std::vector<unsigned>> kinds;
    std::size_t count = static_cast<std::size_t>(-1);
    try {
        for (int w = 0; w < model::kDailyWeekdays; ++w) {
            pools.push_back(levelpack::ReadPack(model::DailyPoolPath(folder, w)));
            auto& pool = kinds.emplace_back();
            for (const levelpack::PackLevel& level : pools.back().levels)
                pool.push_back(model::SpecialKinds(levelpack::ToTableLevel(level).board));
            count = std::min(count, pool.size());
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
        for (int i : (*order)[w]) {
            ordered.levels.push_back(pools[w].levels[i]);
            ++sets[kinds[w][i]];
        }
        const std::string path = model::DailyPoolPath(folder, w);
        if (!levelpack::WritePack(path, ordered)) {
            err << "donutdrop: --order-daily: cannot write " << path << "\n";
            return 1;
        }
        out << model::kDailyPoolNames[w] << ": " << ordered.levels.size() << " levels of " << pools[w].levels.size();
        for (const auto& [set, n] : sets) out << ", " << model::SpecialKindsText(set) << " " << n;
        out << "\n";
    }
    out << count * model::kDailyWeekdays << " days before the pools start again\n";
    return 0;
}
