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
    shownJapanese = LocalizeScript::IsJapanese();
}

// The language can change while the game runs (the menu): the label follows at once. Only
// then: a caption that the game rewrites for a while (a button saying it is loading) keeps
// what it was given.
void LocalizedTextScript::Update(float) {
    if (!gameObject().text || LocalizeScript::IsJapanese() == shownJapanese) return;
    shownJapanese = LocalizeScript::IsJapanese();
    gameObject().text->text = LocalizeScript::TranslateWord(jpn, eng);
}

void LocalizedTextScript::Set(platform::GameObject& object, const std::string& jpn, const std::string& eng) {
    if (auto* both = object.GetBehaviour<LocalizedTextScript>()) {
        both->jpn = jpn;
        both->eng = eng;
    }
    if (object.text) object.text->text = LocalizeScript::TranslateWord(jpn, eng);
}
