#include "game/pieces/WarpScript.h"

#include "game/SoundCue.h"
#include "game/flow/StatusControlScript.h"

namespace {

bool TryUnderWay() { return StatusControlScript::sGameStatus == StatusControlScript::GSE::GAME_START; }

}  // namespace

void WarpScript::Start() {
    if (warpIn)
        sWarpInObject = &gameObject();
    else
        sWarpOutObject = &gameObject();
}

bool WarpScript::Looped() const { return warpCounter > MAX_PASSES; }

void WarpScript::Update(float dt) {
    // Only from play: once the try has ended the gate raises nothing more, so a loop costs one life.
    if (Looped() && TryUnderWay())
        StatusControlScript::SetGameStatus(StatusControlScript::GSE::DONUTS_LOOP);
}

void WarpScript::OnTriggerEnter2D(const platform::TriggerContact& contact) {
    if (!TryUnderWay()) return;
    // Entrance or exit alike: during play only the donut moves, so whatever entered is the donut.
    ++warpCounter;
    // Heard once a pass, from the entrance: the exit is entered by the same jump.
    if (warpIn) PlayCue(gameObject(), "warp");
    StatusControlScript::WarpIn(sWarpOutObject);
}
