#include "game/ui/LocalizedTextScript.h"

#include "game/ui/LocalizeScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

void LocalizedTextScript::Start() {
    if (!gameObject().text) {
        platform::Log::Error(gameObject().Name() + ": LocalizedTextScript needs a text label");
        return;
    }
    gameObject().text->text = LocalizeScript::TranslateWord(jpn, eng);
}

// The language can change while the game runs (the menu): the label follows at once.
void LocalizedTextScript::Update(float) {
    if (gameObject().text) gameObject().text->text = LocalizeScript::TranslateWord(jpn, eng);
}
