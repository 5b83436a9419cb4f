// Every process-wide field of the game starts where its class declares it, and
// ResetGameStatics brings it back there however a game left it: the level checker and the
// tests start many games in one process.
#include <gtest/gtest.h>

#include "game/GameStatics.h"
#include "game/ads/AdsHandleScript.h"
#include "game/board/TouchInputScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/PackProgress.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/SceneMakeScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/pieces/WarpScript.h"
#include "game/ui/DebugLogScript.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Scene.h"
#include "platform/Templates.h"
#include "support/TempAssets.h"

namespace {

using SCS = StatusControlScript;

// The comparison is exact, with no tolerance: a field put back to its start holds plain zeros, so
// any leftover, however small, counts as a difference.
bool IsOrigin(platform::Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// What a fresh process holds: each class's declared start values, everything else empty.
void ExpectStartValues() {
    // Expected values come from the Start constants of each class, so a changed start value needs
    // no edit here. A new static field does need a line here, and a changed value in the reset
    // test below, or nothing notices when the reset forgets it.
    EXPECT_EQ(SCS::UNIT_HEIGHT, SCS::Start::UNIT_HEIGHT);
    EXPECT_EQ(SCS::UNIT_WIDTH, SCS::Start::UNIT_WIDTH);
    EXPECT_EQ(SCS::DEFAULT_BLOCK_NUMBER_HORIZONTAL, SCS::Start::DEFAULT_BLOCK_NUMBER_HORIZONTAL);
    EXPECT_EQ(SCS::DEFAULT_UNIT_SIZE, SCS::Start::DEFAULT_UNIT_SIZE);
    EXPECT_EQ(SCS::DEFAULT_VECTOR_Y, SCS::Start::DEFAULT_VECTOR_Y);
    EXPECT_EQ(SCS::sUnitScale, SCS::Start::sUnitScale);
    EXPECT_EQ(SCS::sGameStatus, SCS::Start::sGameStatus);
    EXPECT_EQ(SCS::sCompleteSceneNumber, SCS::Start::sCompleteSceneNumber);
    EXPECT_EQ(SCS::sCurrentSceneNumber, SCS::Start::sCurrentSceneNumber);
    EXPECT_EQ(SCS::sMovingBlockCount, SCS::Start::sMovingBlockCount);
    EXPECT_EQ(SCS::sRemainlifeCount, SCS::Start::sRemainlifeCount);
    EXPECT_EQ(SCS::sTestMode, SCS::Start::sTestMode);
    EXPECT_EQ(SCS::sWarpIn, SCS::Start::sWarpIn);
    // Object references are checked only for being empty. One left over from an earlier game would
    // point into a scene that is gone.
    EXPECT_FALSE(SCS::sWarpOutObject);
    EXPECT_EQ(SCS::sBlackHoleIn, SCS::Start::sBlackHoleIn);
    EXPECT_FALSE(SCS::sBlackHoleObject);
    EXPECT_EQ(SCS::sTouchCount, SCS::Start::sTouchCount);
    EXPECT_EQ(SCS::sMoveCounter, SCS::Start::sMoveCounter);
    EXPECT_EQ(SCS::sRemainLifeStored, SCS::Start::sRemainLifeStored);
    EXPECT_EQ(SCS::sStoreChangesSeen, SCS::Start::sStoreChangesSeen);
    EXPECT_EQ(SCS::sFramesSinceStoreLook, SCS::Start::sFramesSinceStoreLook);
    EXPECT_EQ(SCS::gcs, SCS::Start::gcs);

    EXPECT_EQ(LevelRecords::sReplayLevel, LevelRecords::Start::sReplayLevel);
    EXPECT_EQ(LevelRecords::sHintUsedThisTry, LevelRecords::Start::sHintUsedThisTry);
    EXPECT_EQ(LevelRecords::sLastStars, LevelRecords::Start::sLastStars);
    EXPECT_EQ(PackProgress::sPlaying, PackProgress::Start::sPlaying);

    // The level tables start with no entries at all, not with 29 blank ones, because MakeSceneData
    // is what fills them.
    EXPECT_TRUE(SceneMakeScript::sSceneArray.empty());
    EXPECT_TRUE(SceneMakeScript::sDonutsPosion.empty());
    EXPECT_TRUE(SceneMakeScript::sBusketPosion.empty());
    EXPECT_TRUE(SceneMakeScript::sMoveCounter.empty());
    EXPECT_TRUE(SceneMakeScript::sPuzzleClickPosition.empty());
    EXPECT_TRUE(IsOrigin(SceneMakeScript::sFingerDiff));
    EXPECT_TRUE(IsOrigin(SceneMakeScript::sFingerVector1));
    EXPECT_TRUE(IsOrigin(SceneMakeScript::sFingerVector2));

    // From here on the start values are written out in the test, so they have to be kept in step
    // with the classes by hand.
    EXPECT_EQ(TimeHandleScript::sDeposit, 0);
    EXPECT_EQ(TimeHandleScript::sRemainTime, "");
    EXPECT_FALSE(WarpScript::sWarpInObject);
    EXPECT_FALSE(WarpScript::sWarpOutObject);
    EXPECT_TRUE(IsOrigin(TouchInputScript::touchPosition));
    // A stored function cannot be compared with an expected one, so the class is asked whether it
    // holds any.
    EXPECT_FALSE(TouchInputScript::HasCallback());

    EXPECT_FALSE(AdsHandleScript::sLogText);
    EXPECT_EQ(AdsHandleScript::rewardBasedVideoA, nullptr);
    EXPECT_EQ(AdsHandleScript::adsStatus, AdsHandleScript::ADS_NO);
    EXPECT_FALSE(AdsHandleScript::adsStartLoad);
    EXPECT_FALSE(AdsHandleScript::onceCheck);
    EXPECT_EQ(AdsHandleScript::appIdAndroId, "");
    EXPECT_EQ(AdsHandleScript::appIdIphone, "");
    EXPECT_EQ(AdsHandleScript::adsUnitIdAndroid, "");
    EXPECT_EQ(AdsHandleScript::adUnitIdIphone, "");

    EXPECT_FALSE(DebugLogScript::debugText);
}

// This holds only while nothing run earlier in the same process has left a field changed, which is
// why tests that touch these fields reset them when they finish.
TEST(GameStatics, AFreshProcessHoldsTheDeclaredStartValues) { ExpectStartValues(); }

// Dirties the fields, resets once, then runs the same check as the fresh-process case. A field set
// here to its own start value would pass even if the reset skipped it, so each value has to differ
// from the start.
TEST(GameStatics, ResetBringsEveryFieldBackToItsStartValue) {
    // The scene is built on the templates and the registry, so they are declared before it and
    // destroyed after it.
    TempAssets assets;
    platform::Templates templates(assets.Root());
    platform::BehaviourRegistry registry;
    platform::Scene scene(templates, registry);
    // One object serves all the references below, since only whether they are empty matters
    // afterwards.
    platform::GameObject& object = scene.CreateObject("Anything");
    // Pointers the fields only hold: none is followed before the reset empties it.
    auto* someController = reinterpret_cast<GameControlScript*>(&object);
    auto* someVideo = reinterpret_cast<platform::ads::RewardedVideoA*>(&object);
    // The callbacks below capture this local by reference, so one that survived the reset would
    // also outlive the variable it writes to.
    bool calledBack = false;

    SCS::UNIT_HEIGHT = 7.5f;
    SCS::UNIT_WIDTH = 3.25f;
    SCS::DEFAULT_BLOCK_NUMBER_HORIZONTAL = 9;
    SCS::DEFAULT_UNIT_SIZE = 37;
    SCS::DEFAULT_VECTOR_Y = -4.0f;
    SCS::sUnitScale = 0.3f;
    // The field is written directly. SetGameStatus would log and let the controller react, and the
    // controller pointer used in this test is no real controller.
    SCS::sGameStatus = SCS::GAME_END;
    SCS::sCompleteSceneNumber = 12;
    SCS::sCurrentSceneNumber = 13;
    SCS::sMovingBlockCount = 3;
    SCS::sRemainlifeCount = 2;
    SCS::sTestMode = true;
    SCS::sWarpIn = true;
    SCS::sWarpOutObject = &object;
    SCS::sBlackHoleIn = true;
    SCS::sBlackHoleObject = &object;
    SCS::sTouchCount = 5;
    SCS::sMoveCounter = 6;
    SCS::sRemainLifeStored = 4;
    SCS::sStoreChangesSeen = 99;
    SCS::sFramesSinceStoreLook = 17;
    SCS::gcs = someController;

    LevelRecords::sReplayLevel = 8;
    LevelRecords::sHintUsedThisTry = true;
    LevelRecords::sLastStars = 3;
    PackProgress::sPlaying = 2;

    // Two default records are enough: the reset has to bring the size back to zero, whatever the
    // entries hold.
    SceneMakeScript::sSceneArray.resize(2);
    SceneMakeScript::sDonutsPosion = {1, 2};
    SceneMakeScript::sBusketPosion = {3};
    SceneMakeScript::sMoveCounter = {4};
    SceneMakeScript::sPuzzleClickPosition.resize(1);
    SceneMakeScript::sFingerDiff = {1, 2, 3};
    SceneMakeScript::sFingerVector1 = {4, 5, 6};
    SceneMakeScript::sFingerVector2 = {7, 8, 9};

    TimeHandleScript::sDeposit = 3;
    TimeHandleScript::sRemainTime = "12 : 34";
    WarpScript::sWarpInObject = &object;
    WarpScript::sWarpOutObject = &object;
    TouchInputScript::touchPosition = {1, 1, 0};
    TouchInputScript::SetOnCallback([&](platform::Vec3) { calledBack = true; });

    AdsHandleScript::sLogText = &object;
    AdsHandleScript::rewardBasedVideoA = someVideo;
    AdsHandleScript::adsStatus = AdsHandleScript::ADS_CLOSED;
    AdsHandleScript::adsStartLoad = true;
    AdsHandleScript::onceCheck = true;
    AdsHandleScript::appIdAndroId = "a";
    AdsHandleScript::appIdIphone = "b";
    AdsHandleScript::adsUnitIdAndroid = "c";
    AdsHandleScript::adUnitIdIphone = "d";
    // All three outcomes get a callback, because ExpectStartValues has no way to see whether these
    // are still set. The calls after the reset stand in for that check.
    AdsHandleScript::SetCallBack([&] { calledBack = true; }, [&] { calledBack = true; }, [&] { calledBack = true; });

    DebugLogScript::debugText = &object;

    // Runs while the scene still lives, so the references let go of the object before it is
    // destroyed.
    ResetGameStatics();

    ExpectStartValues();
    // Fires the touch handler and the three video outcomes with nothing registered. Each must cope
    // with an empty callback, and none may reach a lambda from before the reset.
    TouchInputScript::HandleTouch();
    AdsHandleScript::OnAdsFinished();
    AdsHandleScript::OnAdsSkipped();
    AdsHandleScript::OnAdsFailed();
    EXPECT_FALSE(calledBack) << "a callback of the game before outlived the reset";
}

}  // namespace
