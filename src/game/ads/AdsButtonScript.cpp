#include "game/ads/AdsButtonScript.h"

#include "game/ads/AdsHandleScript.h"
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
    ShowShade(true);
    AdsHandleScript::ShowAdsPriorityA();
    RemoveBoard();
}

void AdsButtonScript::OnClickNo() {
    ShowShade(true);
    RemoveBoard();
    gameObject().GetScene().Instantiate("RemainTimeBoard");
}

void AdsButtonScript::LeaveButton() { ShowShade(false); }
