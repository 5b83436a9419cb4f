/*
 * Reads and writes daily stars and streaks in the shared game store, with days as YYYYMMDD
 * integers. CountWin compares the last counted day with today and yesterday to ignore, extend or
 * restart the streak. Streak makes the same comparison when reading, so a broken streak reads 0
 * without the store being changed.
 */
#include "game/flow/DailyRecords.h"

#include <algorithm>

#include "game/GameStore.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

// Going through the day number crosses months: 20240301 gives 20240229, where subtracting 1 from
// the key would give 20240300.
int Yesterday(const model::CivilDate& today) { return model::DateKey(model::DateOfDay(model::DayNumber(today) - 1)); }

}  // namespace

std::string DailyRecords::StarsKey(const model::CivilDate& day) {
    return "Daily.Won." + std::to_string(model::DateKey(day));
}

model::CivilDate DailyRecords::Today() {
    const std::int64_t local = platform::Engine::Current().GetClock().NowLocalTicks() - platform::kUnixEpochTicks;
    // Rounds toward the earlier day before 1970 too: -1 tick gives day -1, where plain division
    // would give 0.
    const std::int64_t days = local >= 0 ? local / platform::kTicksPerDay : -((-local + platform::kTicksPerDay - 1) / platform::kTicksPerDay);
    return model::DateOfDay(days);
}

int DailyRecords::Stars(const model::CivilDate& day) { return std::clamp(GameStore().GetInt(StarsKey(day), 0), 0, 3); }

void DailyRecords::CountWin(const model::CivilDate& day, const model::CivilDate& today) {
    if (!(day == today)) return;
    auto& store = GameStore();
    const int last = store.GetInt(kStreakDayKey, 0);
    if (last == model::DateKey(today)) return;
    const int streak = last == Yesterday(today) ? store.GetInt(kStreakKey, 0) + 1 : 1;
    store.SetInt(kStreakKey, streak);
    store.SetInt(kStreakDayKey, model::DateKey(today));
    store.RaiseInt(kBestStreakKey, streak);
    store.Save();
    platform::Log::Info("daily streak:" + std::to_string(streak));
}

int DailyRecords::Streak(const model::CivilDate& today) {
    const auto& store = GameStore();
    const int last = store.GetInt(kStreakDayKey, 0);
    // Yesterday still counts, since today's puzzle can yet be won.
    if (last != model::DateKey(today) && last != Yesterday(today)) return 0;
    return std::max(store.GetInt(kStreakKey, 0), 0);
}

int DailyRecords::BestStreak() { return std::max(GameStore().GetInt(kBestStreakKey, 0), 0); }
