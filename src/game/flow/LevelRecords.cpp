#include "game/flow/LevelRecords.h"

#include <algorithm>

#include "game/board/LevelGoals.h"
#include "game/flow/PackProgress.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

using S = StatusControlScript;

std::string LevelRecords::StarsKey(std::int32_t level) {
    if (const int pack = LevelPacks::PackOf(level); pack >= 0) return PackProgress::StarsKey(pack, LevelPacks::NumberOf(level));
    return "Stars_" + std::to_string(level + 1);
}

std::int32_t LevelRecords::StarsFor(std::int32_t level, std::int32_t slidesUsed, bool hinted) {
    if (hinted) return 1;
    const int fewest = tapboard::FewestSlides(level);
    if (fewest < 0 || level < 0 || level >= static_cast<int>(SceneMakeScript::sMoveCounter.size())) return 1;
    const int budget = SceneMakeScript::sMoveCounter[level];
    if (slidesUsed <= fewest) return 3;
    // "Within half of the rest": at most half of the slides the fewest leave unused.
    if (2 * (slidesUsed - fewest) <= budget - fewest) return 2;
    return 1;
}

std::int32_t LevelRecords::BestStars(std::int32_t level) {
    const int stored = platform::Engine::Current().Settings().GetInt(StarsKey(level), 0);
    return std::clamp(stored, 0, MAX_STARS);
}

bool LevelRecords::RecordWin(std::int32_t level, std::int32_t slidesUsed) {
    sLastStars = StarsFor(level, slidesUsed, sHintUsedThisTry);
    if (sPreviewUsedThisTry) sLastStars = std::min(sLastStars, MAX_STARS_AFTER_PREVIEW);
    platform::Log::Info("stars:" + std::to_string(sLastStars) + " level " + std::to_string(level + 1));
    if (sLastStars > BestStars(level)) {
        auto& store = platform::Engine::Current().Settings();
        // Never below what another game stored meanwhile.
        store.RaiseInt(StarsKey(level), sLastStars);
        store.Save();
    }
    const bool replay = sReplayLevel >= 0;
    sReplayLevel = -1;
    return replay;
}

void LevelRecords::Advance(std::int32_t level) {
    if (const int pack = LevelPacks::PackOf(level); pack >= 0)
        PackProgress::ClearOneMore(pack, LevelPacks::NumberOf(level));
    else
        S::SetCompleteScene();
}

std::int32_t LevelRecords::LevelToBuild() {
    if (sReplayLevel >= 0) return sReplayLevel;
    if (const int pack = PackProgress::Playing(); pack >= 0) return LevelPacks::TableIndex(pack, PackProgress::Cleared(pack));
    return S::GetCompleteScene() + 1;
}

bool LevelRecords::Cleared(std::int32_t level) {
    if (const int pack = LevelPacks::PackOf(level); pack >= 0) return LevelPacks::NumberOf(level) < PackProgress::Cleared(pack);
    return level >= 0 && level <= S::GetCompleteScene();
}

bool LevelRecords::Open(std::int32_t level) {
    if (const int pack = LevelPacks::PackOf(level); pack >= 0)
        return PackProgress::Open(pack) && LevelPacks::NumberOf(level) <= PackProgress::Cleared(pack);
    return level >= 0 && level < static_cast<int>(LevelPacks::LevelsBeforeThePacks()) && level <= S::GetCompleteScene() + 1;
}
