#include "game/pieces/BlackHoleScript.h"

#include "game/SoundCue.h"
#include "game/flow/StatusControlScript.h"
#include "platform/Log.h"

void BlackHoleScript::OnTriggerEnter2D(const platform::TriggerContact& contact) {
    if (alreadyDone || StatusControlScript::sGameStatus != StatusControlScript::GSE::GAME_START) return;
    alreadyDone = true;
    platform::Log::Info("BlacHole" + contact.ToString());
    // During play only the donut moves, so whatever entered is the donut. A second hole touched
    // mid-capture simply becomes the new target.
    PlayCue(gameObject(), "black_hole");
    StatusControlScript::sBlackHoleIn = true;
    StatusControlScript::sBlackHoleObject = &gameObject();
}
