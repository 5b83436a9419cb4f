/*
 * Keeps the pack being played and the cleared count of each pack in the game store. The choice of
 * pack is cached in sPlaying after the first read, while cleared counts are read from the store
 * each time and clamped to the pack's size.
 */
#include "game/flow/PackProgress.h"

#include <algorithm>

#include "game/GameStore.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelPacks.h"
#include "platform/Log.h"

namespace {

const char* const kPlayingKey = "PackPlaying";
// The game's own levels, counted from 0.
constexpr std::int32_t kOwnLevels = 29;

}  // namespace

std::int32_t PackProgress::Playing() {
    // -1 is a cached answer too (no pack), so only the start value of -10 leads to a read of the
    // store.
    if (sPlaying > -10) return sPlaying;
    const std::string key = GameStore().GetString(kPlayingKey, "");
    sPlaying = LevelPacks::PackNamed(key);
    if (sPlaying >= 0 && LevelPacks::Size(sPlaying) == 0) {
        platform::Log::Error("the pack " + key + " cannot be played; back to the game's own levels");
        sPlaying = -1;
    }
    return sPlaying;
}

void PackProgress::Play(std::int32_t pack) {
    sPlaying = pack >= 0 && pack < LevelPacks::kPacks ? pack : -1;
    GameStore().SetString(kPlayingKey, sPlaying >= 0 ? LevelPacks::Info(sPlaying).key : "");
    GameStore().Save();
    platform::Log::Info(std::string("playing ") + (sPlaying >= 0 ? LevelPacks::Info(sPlaying).key : "the game's own levels"));
}

std::int32_t PackProgress::Cleared(std::int32_t pack) {
    if (pack < 0 || pack >= LevelPacks::kPacks) return 0;
    return std::clamp(GameStore().GetInt(ClearedKey(pack), 0), 0, LevelPacks::Size(pack));
}

void PackProgress::ClearOneMore(std::int32_t pack, std::int32_t won) {
    if (pack < 0 || pack >= LevelPacks::kPacks) return;
    GameStore().Update([pack, won](platform::SettingsStore& store) {
        // As the game's own levels: one more than stored, unless another game has cleared
        // this level too meanwhile.
        const std::int32_t cleared = Cleared(pack);
        // With 4 cleared, winning level 4 stores 5; with 6 already stored, the same win leaves 6.
        // The count stops at the pack's size.
        store.RaiseInt(ClearedKey(pack), cleared <= won ? std::min(cleared + 1, LevelPacks::Size(pack)) : cleared);
    });
}

bool PackProgress::Open(std::int32_t pack) {
    if (LevelPacks::Size(pack) == 0) return false;
    // GetCompleteScene gives the index of the last cleared level, so 28 + 1 reaches the 29 needed.
    return StatusControlScript::GetCompleteScene() + 1 >= kOwnLevels || Cleared(pack) > 0;
}

std::string PackProgress::ClearedKey(std::int32_t pack) { return std::string("PackLevel.") + LevelPacks::Info(pack).key; }

std::string PackProgress::StarsKey(std::int32_t pack, std::int32_t number) {
    return std::string("PackStars.") + LevelPacks::Info(pack).key + "_" + std::to_string(number + 1);
}
