/*
 * The two resets are nested: the full one runs the scene one and adds the ad broker, so a class
 * listed in ResetSceneStatics is covered by both.
 */
#include "game/GameStatics.h"

#include "game/ads/AdsHandleScript.h"
#include "game/board/TouchInputScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/PackProgress.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/CodedLevels.h"
#include "game/levels/DailyLevels.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/pieces/WarpScript.h"
#include "game/ui/DebugLogScript.h"
#include "game/ui/RollTrailScript.h"

void ResetGameStatics() {
    ResetSceneStatics();
    // This also clears the broker's onceCheck and callbacks, so its next Awake sets it up again
    // and SetCallBack must be called anew.
    AdsHandleScript::ResetStatics();
}

void ResetSceneStatics() {
    StatusControlScript::ResetStatics();
    LevelRecords::ResetStatics();
    PackProgress::ResetStatics();
    LevelPacks::ResetStatics();
    LevelLookup::ResetStatics();
    CodedLevels::ResetStatics();
    DailyLevels::ResetStatics();
    SceneMakeScript::ResetStatics();
    TimeHandleScript::ResetStatics();
    WarpScript::ResetStatics();
    TouchInputScript::ResetStatics();
    DebugLogScript::ResetStatics();
    RollTrailScript::ResetStatics();
}
