#include "game/GameStatics.h"

#include "game/ads/AdsHandleScript.h"
#include "game/board/TouchInputScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/PackProgress.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelPacks.h"
#include "game/levels/SceneMakeScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/pieces/WarpScript.h"
#include "game/ui/DebugLogScript.h"

void ResetGameStatics() {
    using SCS = StatusControlScript;
    SCS::UNIT_HEIGHT = 10.0f;
    SCS::UNIT_WIDTH = 0.0f;
    SCS::DEFAULT_BLOCK_NUMBER_HORIZONTAL = 4;
    SCS::DEFAULT_UNIT_SIZE = 100;
    SCS::DEFAULT_VECTOR_Y = 2.0f;
    SCS::sUnitScale = 1.0f;
    SCS::sGameStatus = SCS::BEFORE;
    SCS::sCompleteSceneNumber = -10;
    SCS::sCurrentSceneNumber = 0;
    SCS::sMovingBlockCount = 0;
    SCS::sRemainlifeCount = -10;
    SCS::sRemainLifeStored = -10;
    SCS::sStoreChangesSeen = 0;
    SCS::sFramesSinceStoreLook = 0;
    SCS::sTestMode = false;
    SCS::sWarpIn = false;
    SCS::sWarpOutObject = {};
    SCS::sBlackHoleIn = false;
    SCS::sBlackHoleObject = {};
    SCS::sTouchCount = 0;
    SCS::sMoveCounter = 0;
    SCS::gcs = nullptr;
    LevelRecords::sReplayLevel = -1;
    LevelRecords::sHintUsedThisTry = false;
    LevelRecords::sLastStars = 0;
    PackProgress::sPlaying = -10;
    LevelPacks::Reset();

    SceneMakeScript::sSceneArray.clear();
    SceneMakeScript::sDonutsPosion.clear();
    SceneMakeScript::sBusketPosion.clear();
    SceneMakeScript::sMoveCounter.clear();
    SceneMakeScript::sPuzzleClickPosition.clear();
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

    DebugLogScript::debugText = {};
}
