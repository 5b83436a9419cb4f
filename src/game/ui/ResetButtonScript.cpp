#include "game/ui/ResetButtonScript.h"

#include <algorithm>
#include <string>

#include "game/GameStore.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/LocalizeScript.h"
#include "game/ui/RetryQuestionScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using S = StatusControlScript;

std::int32_t ResetButtonScript::HighestJump() {
    // The table may not be built yet when the buttons start; 29 levels is its size. The
    // level packs' levels after it are no jump's target: the jump sets the 29 levels' progress.
    auto levels = static_cast<std::int32_t>(LevelPacks::LevelsBeforeThePacks());
    return (levels > 0 ? levels : 29) - 1;
}

void ResetButtonScript::Start() {
    testMode = S::sTestMode;
    // As held now, which may still be the not-loaded mark if nothing has read the store yet.
    levelInput = S::sCompleteSceneNumber;
    boardShown_ = S::sCurrentSceneNumber;
    ShowLevelInput();
}

void ResetButtonScript::Update(float) {
    // The jump follows the board: once the next level's board is built, the label offers
    // that level, as it offered the first board's level at the start. A won level's board
    // stays on screen (and the label with it) until the next one replaces it.
    if (S::sCurrentSceneNumber != boardShown_) {
        boardShown_ = S::sCurrentSceneNumber;
        levelInput = std::clamp(boardShown_ - 1, kLowestJump, HighestJump());
    }
    levelCheck = levelInput;
    ShowLevelInput();
}

void ResetButtonScript::ShowLevelInput() {
    platform::GameObject* label = levelInputText.get();
    if (label == nullptr || !label->text) return;
    if (levelInput >= HighestJump()) {
        label->text->text = LocalizeScript::TranslateWord("エンディングへ", "Go to end");
        return;
    }
    std::string number = levelInput < kLowestJump ? "?" : std::to_string(levelInput + 2);
    label->text->text = LocalizeScript::TranslateWord("Lv" + number + "へ", "Go Lv" + number);
}

void ResetButtonScript::OnclickReset() {
    auto& store = platform::Engine::Current().Settings();
    store.DeleteAll();
    store.Save();
    platform::Log::Info("settings cleared");
}

void ResetButtonScript::OnClickLevel() {
    platform::Log::Info("le:" + std::to_string(levelInput));
    // Below -1 the next build would ask for a level before the first: nothing to build.
    if (levelInput < kLowestJump) {
        platform::Log::Error("level jump refused: no level follows " + std::to_string(levelInput));
        return;
    }
    auto& store = platform::Engine::Current().Settings();
    store.SetInt(kCompleteSceneKey, levelInput);
    store.Save();
    S::sCompleteSceneNumber = levelInput;
    platform::Log::Info("SetLevel:" + std::to_string(S::GetCompleteScene()) + ":" + std::to_string(levelInput));
}

void ResetButtonScript::OnClickLevelDown() {
    levelInput = std::clamp(levelInput - 1, kLowestJump, HighestJump());
    ShowLevelInput();
}

void ResetButtonScript::OnClickLevelUp() {
    levelInput = std::clamp(levelInput + 1, kLowestJump, HighestJump());
    ShowLevelInput();
}

void ResetButtonScript::OnClickMaxLife() { S::SetRemainLife(10); }

void ResetButtonScript::OnClickAgain() {
    // Before the roll the scrambled board is still there to go back to for free: ask first.
    if (S::sGameStatus == S::MADE_PUZZLE && RetryQuestionScript::Ask(scene(), *this) != nullptr) return;
    GiveUp();
}

void ResetButtonScript::GiveUp() {
    // Once a try has ended its life is already paid, and the final screen has no try to give
    // up: a second tap while the pieces leave must not take a second life.
    if (S::sGameStatus == S::GO_TO_NEXT || S::sGameStatus == S::ALL_CLEARED || S::sGameStatus == S::GAME_END) {
        platform::Log::Info(std::string("try again ignored in ") + S::StatusName(S::sGameStatus));
        return;
    }
    S::sTestMode = testMode;
    S::SetGameStatus(S::DONUTS_LOOP);
}
