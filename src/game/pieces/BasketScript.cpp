#include "game/pieces/BasketScript.h"

#include "game/SoundCue.h"
#include "game/flow/StatusControlScript.h"
#include "platform/GameObject.h"

void BasketScript::OnTriggerEnter2D(const platform::TriggerContact& contact) {
    // Only a donut arriving during play counts; one falling in with the pieces of a lost try
    // (or anything else dropping in) reports nothing.
    if (alreadyDone || StatusControlScript::sGameStatus != StatusControlScript::GSE::GAME_START) return;
    if (!contact.other || contact.other->Name().find("Donuts") == std::string::npos) return;
    // The soft thump of the donut landing, heard before the win is celebrated.
    if (gameObject().audio) gameObject().audio->Play();
    // The bright chime of the catch rings over it.
    PlayCue(gameObject(), "chime");
    StatusControlScript::SetGameStatus(StatusControlScript::GSE::BASKET_IN);
    alreadyDone = true;
}
