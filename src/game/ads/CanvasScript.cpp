#include "game/ads/CanvasScript.h"

#include "platform/Engine.h"

namespace {

std::string TranslateWord(const std::string& jpnString, const std::string& engString) {
    return platform::Engine::Current().Language() == "ja" ? jpnString : engString;
}

}  // namespace

void CanvasScript::Start() {
    text = gameObject().Find("Text");
    if (auto* label = text.get(); label && label->text)
        label->text->text = TranslateWord("動画を見て\nドーナツを満タンに！", "Check a movie ads\nto fill donuts up.");
    if (gameObject().canvas) gameObject().canvas->cameraSet = true;
}
