/*
 * Asks the engine for its language on each call, so a change shows at the next call; any language
 * but "ja" gets English.
 */
#include "game/ui/LocalizeScript.h"

#include "platform/Engine.h"

bool LocalizeScript::IsJapanese() {
    return platform::Engine::Current().Language() == "ja";
}

std::string LocalizeScript::TranslateWord(const std::string& jpn, const std::string& eng) {
    return IsJapanese() ? jpn : eng;
}
