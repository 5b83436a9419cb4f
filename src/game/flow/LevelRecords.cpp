/*
 * Rates a win in stars, keeps the best in the store, and picks the level to build next. RecordWin
 * comes first on a win: it ends a replay and reports it, and Advance is meant for wins that were
 * not one. Progress itself lives in StatusControlScript for the game's own levels and in
 * PackProgress for packs, so most questions here branch on InPack.
 */
#include "game/flow/LevelRecords.h"

#include <algorithm>

#include "game/flow/PackProgress.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelPacks.h"
#include "model/levels/LevelGoals.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

using S = StatusControlScript;

std::string LevelRecords::StarsKey(const model::Level& level) {
    if (level.InPack()) return PackProgress::StarsKey(level.pack, level.number);
    return "Stars_" + std::to_string(level.index + 1);
}

std::int32_t LevelRecords::StarsFor(const model::Level& level, std::int32_t slidesUsed, bool hinted) {
    if (hinted) return 1;
    const int fewest = tapboard::FewestSlides(level);
    if (fewest < 0 || !level.inTable) return 1;
    // With a fewest of 4 and a budget of 10, up to 4 slides earn 3 stars, 5 to 7 earn 2 (7 gives 2
    // * 3 <= 6), and 8 or more earn 1.
    const int budget = level.table.moves;
    if (slidesUsed <= fewest) return 3;
    // "Within half of the rest": at most half of the slides the fewest leave unused.
    if (2 * (slidesUsed - fewest) <= budget - fewest) return 2;
    return 1;
}

std::int32_t LevelRecords::BestStars(const model::Level& level) {
    const int stored = platform::Engine::Current().Settings().GetInt(StarsKey(level), 0);
    return std::clamp(stored, 0, MAX_STARS);
}

bool LevelRecords::RecordWin(const model::Level& level, std::int32_t slidesUsed) {
    sLastStars = StarsFor(level, slidesUsed, sHintUsedThisTry);
    if (sPreviewUsedThisTry) sLastStars = std::min(sLastStars, MAX_STARS_AFTER_PREVIEW);
    platform::Log::Info("stars:" + std::to_string(sLastStars) + " level " + std::to_string(level.index + 1));
    if (sLastStars > BestStars(level)) {
        auto& store = platform::Engine::Current().Settings();
        // Never below what another game stored meanwhile.
        store.RaiseInt(StarsKey(level), sLastStars);
        store.Save();
    }
    // Read before the field is cleared; left set, it would make LevelToBuild lay out the same
    // level again.
    const bool replay = sReplayLevel >= 0;
    sReplayLevel = -1;
    return replay;
}

void LevelRecords::Advance(const model::Level& level) {
    if (level.InPack())
        PackProgress::ClearOneMore(level.pack, level.number);
    else
        S::SetCompleteScene();
}

std::int32_t LevelRecords::LevelToBuild() {
    if (sReplayLevel >= 0) return sReplayLevel;
    if (const int pack = PackProgress::Playing(); pack >= 0) return LevelPacks::TableIndex(pack, PackProgress::Cleared(pack));
    return S::GetCompleteScene() + 1;
}

bool LevelRecords::Cleared(const model::Level& level) {
    if (level.InPack()) return level.number < PackProgress::Cleared(level.pack);
    return level.index >= 0 && level.index <= S::GetCompleteScene();
}

bool LevelRecords::Open(const model::Level& level) {
    // Pack numbers count from 0, so with 3 cleared, levels 0 to 2 are cleared and number 3 is the
    // one due.
    if (level.InPack()) return PackProgress::Open(level.pack) && level.number <= PackProgress::Cleared(level.pack);
    return level.index >= 0 && level.index < static_cast<int>(LevelPacks::LevelsBeforeThePacks()) &&
           level.index <= S::GetCompleteScene() + 1;
}
