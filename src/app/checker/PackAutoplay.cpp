/*
 * Makes packs playable by autoplay: each level goes into gExtraLevels and its stored taps into
 * gPackTaps under the index it will have in the game. Both are emptied first, so only the packs of
 * the last call count, and several packs follow one another.
 */
#include "app/checker/PackAutoplay.h"

#include "game/flow/StatusControlScript.h"
#include "game/levels/ExtraLevels.h"
#include "model/levels/LevelPack.h"
#include "platform/Log.h"

namespace checker {

using levelpack::LevelPack;
using levelpack::PackLevel;
using levelpack::ReadPack;
using levelpack::ToTableLevel;
using tapboard::Solution;
using tapboard::Solutions;
namespace {

Solutions gPackTaps;

// The built-in table's length; the packs' levels take the indexes after it.
constexpr int kTableLevels = 29;

}  // namespace

const Solutions& PackTaps() { return gPackTaps; }

RunnerOverrides PreparePackAutoplay(const std::vector<std::string>& packs) {
    gExtraLevels.clear();
    gPackTaps.clear();
    for (const std::string& path : packs) {
        LevelPack pack = ReadPack(path);
        for (const PackLevel& level : pack.levels) {
            Solution s;
            // Must be worked out before the level is appended below: with no extra levels yet the
            // first gets 29, the tenth 38.
            s.level = kTableLevels + static_cast<int>(gExtraLevels.size());
            s.taps = level.solution;
            gPackTaps[s.level] = s;
            gExtraLevels.push_back(ToTableLevel(level));
        }
        platform::Log::Info("autoplay: pack " + pack.name + ", " + std::to_string(pack.levels.size()) +
                            " levels from level " + std::to_string(kTableLevels + 1));
    }
    RunnerOverrides overrides;
    overrides.settings = platform::MakeMemorySettings();
    // The last completed level is index 28, so play begins at 29, the first pack level.
    overrides.settings->SetInt("CompleteScene", kTableLevels - 1);
    overrides.settings->SetInt("RemainLife", StatusControlScript::MAX_LIFE);
    return overrides;
}

}  // namespace checker
