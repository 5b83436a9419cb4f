#include "game/lives/RemainTimerScript.h"

#include "game/flow/StatusControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/ui/LocalizeScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

void SetLabel(platform::GameObject* object, const std::string& text) {
    if (object && object->text) object->text->text = text;
}

}  // namespace

void RemainTimerScript::Start() {
    if (auto* canvas = gameObject().Find("Canvas"); canvas && canvas->canvas) canvas->canvas->cameraSet = true;
    counterText = gameObject().Find("Canvas/CounterText");
    SetLabel(gameObject().Find("Canvas/Text"), LocalizeScript::TranslateWord("次のドーナツまで", "To next donuts,"));
    SetLabel(counterText.get(), "00:00");
    originalCounter = StatusControlScript::GetRemainLife();
    platform::Log::Info("originalCounter:" + std::to_string(originalCounter));
}

void RemainTimerScript::OnClickVideo() {
    platform::Log::Info("back to the video offer");
    auto& scene = gameObject().GetScene();
    scene.Destroy(&gameObject());
    scene.Instantiate("AdsBoard");
}

void RemainTimerScript::Update(float) {
    SetLabel(counterText.get(), TimeHandleScript::GetRemainTimeText());
    platform::Engine::Current().WakeWithin(TimeHandleScript::SecondsToTextChange());
    if (StatusControlScript::GetRemainLife() <= 0) return;
    // Only a game still waiting for lives moves on. A life can be collected between the offer
    // board opening and the refusal; the status is then still DONUTS_ZERO, and without this
    // nothing would move the game on. But a video watched on a second offer board (a retry
    // at no lives opens one) may already have rebuilt the level: moving on then would wait
    // for the new level's pieces to leave, and they never do.
    if (StatusControlScript::sGameStatus == StatusControlScript::DONUTS_ZERO)
        StatusControlScript::SetGameStatus(StatusControlScript::GO_TO_NEXT);
    gameObject().GetScene().Destroy(&gameObject());
}
