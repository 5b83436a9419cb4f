#include "game/GameStatics.h"

#include "game/ads/AdsHandleScript.h"
#include "game/board/TouchInputScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/pieces/WarpScript.h"

void ResetGameStatics() {
    using SCS = StatusControlScript;
    SCS::sUnitScale = 1.0f;
    SCS::sGameStatus = SCS::BEFORE;
    SCS::sCompleteSceneNumber = -10;
    SCS::sCurrentSceneNumber = 0;
    SCS::sMovingBlockCount = 0;
    SCS::sRemainlifeCount = -10;
    SCS::sTestMode = false;
    SCS::sWarpIn = false;
    SCS::sWarpOutObject = {};
    SCS::sBlackHoleIn = false;
    SCS::sBlackHoleObject = {};
    SCS::sTouchCount = 0;
    SCS::sMoveCounter = 0;
    SCS::gcs = nullptr;

    SceneMakeScript::sFingerDiff = {0, 0, 0};
    SceneMakeScript::sFingerVector1 = {0, 0, 0};
    SceneMakeScript::sFingerVector2 = {0, 0, 0};

    TimeHandleScript::sDeposit = 0;
    TimeHandleScript::sRemainTime.clear();

    WarpScript::sWarpInObject = {};
    WarpScript::sWarpOutObject = {};

    TouchInputScript::touchPosition = {0, 0, 0};
    TouchInputScript::SetOnCallback(nullptr);

    AdsHandleScript::ResetForTests();
}
