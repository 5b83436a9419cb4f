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
