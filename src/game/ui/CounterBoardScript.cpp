#include "game/ui/CounterBoardScript.h"

#include <string>

#include "game/flow/StatusControlScript.h"

void CounterBoardScript::Start() {
    if (auto* canvas = gameObject().Find("Canvas"); canvas && canvas->canvas) canvas->canvas->cameraSet = true;
    counterText = gameObject().Find("Canvas/CounterText");
    if (auto* label = counterText.get(); label && label->text) label->text->text = "0";
}

void CounterBoardScript::Update(float) {
    if (auto* label = counterText.get(); label && label->text)
        label->text->text = std::to_string(StatusControlScript::sMoveCounter);
}
