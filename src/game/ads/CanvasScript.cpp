/*
 * Fills in the caption once at start; a missing Text child, text component or canvas is simply
 * skipped.
 */
#include "game/ads/CanvasScript.h"

#include "game/ui/LocalizeScript.h"

void CanvasScript::Start() {
    text = gameObject().Find("Text");
    if (auto* label = text.get(); label && label->text)
        label->text->text = LocalizeScript::TranslateWord("動画を見て\nドーナツを満タンに！", "Check a movie ads\nto fill donuts up.");
    if (gameObject().canvas) gameObject().canvas->cameraSet = true;
}
