#include "game/ui/LevelScript.h"

#include <string>

#include "game/flow/StatusControlScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void LevelScript::Start() {
    levelText = gameObject().text ? &*gameObject().text : nullptr;
    if (levelText == nullptr) platform::Log::Error(gameObject().Name() + ": LevelScript needs a text label");
}

void LevelScript::Update(float) {
    if (levelText == nullptr) return;
    // The completed index is -1 before the first win, and levels are shown counted from 1.
    levelText->text = "Level:" + std::to_string(StatusControlScript::GetCompleteScene() + 2);
}
