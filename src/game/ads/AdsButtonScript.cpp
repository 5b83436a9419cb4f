#include "game/ads/AdsButtonScript.h"

#include "game/ads/AdsHandleScript.h"

#include <algorithm>
#include <string>

#include "game/ui/LocalizeScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

void AdsButtonScript::ShowShade(bool shown) {
    auto* shade = gameObject().Find("button_shade");
    if (!shade || !shade->sprite) return;
    // Hidden means drawn only inside a mask, and the board has none.
    shade->sprite->mask = shown ? platform::MaskInteraction::None : platform::MaskInteraction::VisibleInsideMask;
}

void AdsButtonScript::RemoveBoard() {
    if (auto* board = gameObject().Parent()) gameObject().GetScene().Destroy(board);
}

void AdsButtonScript::OnClickYes() {
    if (IsWaitingForVideo()) return;
    ShowShade(true);
    if (AdsHandleScript::IsAdsReady()) {
        AskForVideo();
        return;
    }
    platform::Log::Info("no video loaded yet: waiting");
    waitFrames = LOAD_WAIT_FRAMES;
    ShowLoading();
}

void AdsButtonScript::Update(float) {
    if (!IsWaitingForVideo()) return;
    --waitFrames;
    platform::Engine::Current().KeepAwake();
    // Once one has loaded, or when the wait is over: then the broker finds none and the
    // video fails as it would have at once.
    if (AdsHandleScript::IsAdsReady() || waitFrames == 0) {
        waitFrames = 0;
        AskForVideo();
        return;
    }
    ShowLoading();
}

void AdsButtonScript::AskForVideo() {
    AdsHandleScript::ShowAdsPriorityA();
    RemoveBoard();
}

void AdsButtonScript::ShowLoading() {
    auto* label = gameObject().Find("Label");
    if (!label || !label->text) return;
    // Dots that come and go, so the player sees that something is under way.
    const int dots = 1 + (LOAD_WAIT_FRAMES - waitFrames) / 20 % 3;
    label->text->fontSize = std::min(label->text->fontSize, 0.25f);  // the longer word fits the button
    label->text->text = LocalizeScript::TranslateWord("読込中", "Loading") + std::string(static_cast<std::size_t>(dots), '.');
}

void AdsButtonScript::OnClickNo() {
    ShowShade(true);
    RemoveBoard();
    gameObject().GetScene().Instantiate("RemainTimeBoard");
}

void AdsButtonScript::LeaveButton() { ShowShade(false); }
