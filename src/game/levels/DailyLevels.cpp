/*
 * Turns a calendar date into a level and hands it to CodedLevels to be played. The pools are read
 * into shared state by the first call that needs them, and a failed read is remembered as well, so
 * it is not tried again until ResetStatics. Play takes its level through For, so both give the
 * same level for a date.
 */
#include "game/levels/DailyLevels.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/levels/CodedLevels.h"
#include "model/daily/DailyPool.h"
#include "model/levels/LevelPack.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace {

struct Pools {
    bool read = false;
    std::array<levelpack::LevelPack, model::kDailyWeekdays> pools;
    int size = 0;
};

Pools& PoolState() {
    static Pools pools;
    return pools;
}

Pools& ReadPools() {
    Pools& pools = PoolState();
    if (pools.read) return pools;
    pools.read = true;
    const std::string folder = platform::Engine::Current().GetTemplates().Root() + "/" + model::kDailyFolder;
    try {
        // Starts far above a real pool's size so that the first min replaces it. The smallest pool
        // then sets the size for all: pools of 40, 38 and 45 levels give 38.
        int size = 1 << 30;
        for (int w = 0; w < model::kDailyWeekdays; ++w) {
            pools.pools[w] = levelpack::ReadPack(model::DailyPoolPath(folder, w));
            size = std::min(size, static_cast<int>(pools.pools[w].levels.size()));
        }
        pools.size = size;
    } catch (const std::runtime_error& e) {
        platform::Log::Error(std::string("no daily puzzle: ") + e.what());
        // Pools read before the failure stay in the array, but size 0 makes For return nothing.
        pools.size = 0;
    }
    return pools;
}

}  // namespace

int DailyLevels::PoolSize() { return ReadPools().size; }

std::optional<DailyLevels::Day> DailyLevels::For(const model::CivilDate& date) {
    const Pools& pools = ReadPools();
    if (pools.size <= 0) return std::nullopt;
    const model::DailyPlace place = model::DailyPlaceOf(date, pools.size);
    const levelpack::PackLevel& level = pools.pools[place.weekday].levels[place.place];
    return Day{date, levelpack::ToTableLevel(level), level.slides > 0 ? level.slides : -1, level.solution};
}

bool DailyLevels::Play(const model::CivilDate& date) {
    const std::optional<Day> day = For(date);
    if (!day) return false;
    CodedLevels::PlayDaily(day->level, date, day->fewestSlides, day->winningTaps);
    platform::Log::Info("daily puzzle of " + model::IsoText(date));
    return true;
}

void DailyLevels::ResetStatics() { PoolState() = Pools{}; }
