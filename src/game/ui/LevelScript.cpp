#include "game/ui/LevelScript.h"

#include <string>

#include "game/flow/LevelRecords.h"
#include "game/flow/PackProgress.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/CodedLevels.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/LocalizeScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void LevelScript::Start() {
    levelText = gameObject().text ? &*gameObject().text : nullptr;
    if (levelText == nullptr) platform::Log::Error(gameObject().Name() + ": LevelScript needs a text label");
    else shownSize = levelText->fontSize;
}

namespace {

using S = StatusControlScript;

constexpr float kSharedNameScale = 0.83f;  // as a pack's name
constexpr float kDailyJapaneseScale = 0.6f;

// Between the basket and the next build the cleared level is still on screen, though the
// progress already counts it as cleared.
bool WonLevelStillShown() {
    return (S::sGameStatus == S::BASKET_IN || S::sGameStatus == S::GO_TO_NEXT) &&
           S::GetCompleteScene() == S::sCurrentSceneNumber;
}

// The pack level the label names, or -1 when it names one of the game's own levels: the
// level played again, else in the pack being played the level won and still on screen or
// the level due.
int PackLevelShown() {
    if (LevelRecords::sReplayLevel >= 0)
        return LevelPacks::PackOf(LevelRecords::sReplayLevel) >= 0 ? LevelRecords::sReplayLevel : -1;
    if (PackProgress::Playing() < 0) return -1;
    const bool wonStillShown = (S::sGameStatus == S::BASKET_IN || S::sGameStatus == S::GO_TO_NEXT) &&
                               LevelPacks::PackOf(S::sCurrentSceneNumber) >= 0;
    return wonStillShown ? S::sCurrentSceneNumber : LevelRecords::LevelToBuild();
}

// A pack's name in the player's language; "" for a level of no pack.
std::string ShownPackName(int pack) {
    if (pack < 0 || pack >= LevelPacks::kPacks) return "";
    const LevelPacks::Shipped& shipped = LevelPacks::Info(pack);
    return LocalizeScript::TranslateWord(shipped.jpn, shipped.eng);
}

}  // namespace

void LevelScript::Update(float) {
    if (levelText == nullptr) return;
    // A level from a code has no number: it is named as shared, from its build to its exit; a
    // day's daily puzzle by its day, "Daily 1/5".
    const CodedLevels::Entry* coded = nullptr;
    if (S::sGameStatus != S::GAME_END) {
        coded = CodedLevels::At(LevelRecords::sReplayLevel);
        if (coded == nullptr && (S::sGameStatus == S::BASKET_IN || S::sGameStatus == S::GO_TO_NEXT))
            coded = CodedLevels::At(S::sCurrentSceneNumber);
    }
    if (coded != nullptr) {
        levelText->fontSize = shownSize * kSharedNameScale;
        if (coded->daily) {
            const std::string day = " " + std::to_string(coded->daily->month) + "/" + std::to_string(coded->daily->day);
            levelText->text = LocalizeScript::TranslateWord("デイリー" + day, "Daily" + day);
            // "デイリー 12/31" in the room of "Daily 12/31", left of Retry.
            if (LocalizeScript::IsJapanese()) levelText->fontSize = shownSize * kDailyJapaneseScale;
        } else {
            levelText->text = LocalizeScript::TranslateWord("シェア", "Shared");
        }
        return;
    }
    // A pack's levels are named by the pack and counted from 1 in it: "Easy 5".
    constexpr float kPackNameScale = 0.83f;  // "Medium 123" in the room of "Level:26"
    if (S::sGameStatus != S::GAME_END)
        if (const int level = PackLevelShown(); level >= 0) {
            levelText->text = ShownPackName(LevelPacks::PackOf(level)) + " " +
                              std::to_string(LevelPacks::NumberOf(level) + 1);
            levelText->fontSize = shownSize * kPackNameScale;
            return;
        }
    levelText->fontSize = shownSize;
    // The completed index is -1 before the first win, and levels are shown counted from 1.
    // A cleared level played again shows its own number.
    const int due = LevelRecords::sReplayLevel >= 0 ? LevelRecords::sReplayLevel + 1 : S::GetCompleteScene() + 2;
    const int shown = WonLevelStillShown() ? S::sCurrentSceneNumber + 1 : due;
    const auto levels = static_cast<int>(LevelPacks::LevelsBeforeThePacks());
    if (S::sGameStatus == S::GAME_END || (levels > 0 && shown > levels)) {
        levelText->text = "";
        return;
    }
    levelText->text = "Level:" + std::to_string(shown);
}
