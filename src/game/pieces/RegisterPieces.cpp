/*
 * Enters the piece behaviours in the registry under the names by which they can be looked up,
 * along with the methods and the field that must be reachable by name.
 */
#include "game/Registration.h"
#include "game/pieces/BasketScript.h"
#include "game/pieces/BlackHoleScript.h"
#include "game/pieces/DefaultGOScript.h"
#include "game/pieces/DonutsScript.h"
#include "game/pieces/NgHandleScript.h"
#include "game/pieces/RollingSoundScript.h"
#include "game/pieces/WarpScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterPiecesBehaviours(platform::BehaviourRegistry& registry) {
    // The exits are delayed calls by method name, so both methods must be known by name.
    registry.Add<DefaultGOScript>("DefaultGOScript")
        .Method("FallMe", &DefaultGOScript::FallMe)
        .Method("EraseMe", &DefaultGOScript::EraseMe);
    registry.Add<DonutsScript>("DonutsScript");
    registry.Add<RollingSoundScript>("RollingSoundScript");
    registry.Add<BasketScript>("BasketScript");
    // The template sets warpIn before WarpScript::Start reads it to file the gate as entrance or
    // exit; left unset, it makes an exit.
    registry.Add<WarpScript>("WarpScript").Field("warpIn", &WarpScript::warpIn);
    registry.Add<BlackHoleScript>("BlackHoleScript");
    registry.Add<NgHandleScript>("NgHandleScript");
}
