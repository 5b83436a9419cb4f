#include "game/ui/LevelScript.h"

#include <string>

#include "game/flow/LevelRecords.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void LevelScript::Start() {
    levelText = gameObject().text ? &*gameObject().text : nullptr;
    if (levelText == nullptr) platform::Log::Error(gameObject().Name() + ": LevelScript needs a text label");
}

namespace {

using S = StatusControlScript;

// Between the basket and the next build the cleared level is still on screen, though the
// progress already counts it as cleared.
bool WonLevelStillShown() {
    return (S::sGameStatus == S::BASKET_IN || S::sGameStatus == S::GO_TO_NEXT) &&
           S::GetCompleteScene() == S::sCurrentSceneNumber;
}

}  // namespace

void LevelScript::Update(float) {
    if (levelText == nullptr) return;
    // The completed index is -1 before the first win, and levels are shown counted from 1.
    // A cleared level played again shows its own number.
    const int due = LevelRecords::sReplayLevel >= 0 ? LevelRecords::sReplayLevel + 1 : S::GetCompleteScene() + 2;
    const int shown = WonLevelStillShown() ? S::sCurrentSceneNumber + 1 : due;
    const auto levels = static_cast<int>(SceneMakeScript::sSceneArray.size());
    if (S::sGameStatus == S::GAME_END || (levels > 0 && shown > levels)) {
        levelText->text = "";
        return;
    }
    levelText->text = "Level:" + std::to_string(shown);
}
