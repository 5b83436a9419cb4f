/*
 * Start writes the caption and notes its language; Update rewrites it only when the language
 * differs, and destroys the object once the level index passes the limit.
 */
#include "game/ui/InstScript.h"

#include "game/flow/StatusControlScript.h"
#include "game/ui/LocalizeScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

void InstScript::Start() { ShowLabel(); }

void InstScript::ShowLabel() {
    // Noted before the label is checked, so a missing label is logged once per language change,
    // not every frame.
    shownJapanese_ = LocalizeScript::IsJapanese();
    const bool can = gameObject().Name() == "ImageCan";
    platform::GameObject* label = gameObject().Find("Text");
    if (label == nullptr || !label->text) {
        platform::Log::Error(gameObject().Name() + ": no label at Text");
        return;
    }
    label->text->text = can ? LocalizeScript::TranslateWord("動く", "Can move")
                            : LocalizeScript::TranslateWord("動かない", "Can't move");
}

void InstScript::Update(float) {
    if (StatusControlScript::sCurrentSceneNumber > kLastLevelShown) {
        scene().Destroy(&gameObject());
        return;
    }
    if (LocalizeScript::IsJapanese() != shownJapanese_) ShowLabel();
}
