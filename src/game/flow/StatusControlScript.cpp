#include "game/flow/StatusControlScript.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "game/GameStore.h"
#include "game/flow/GameControlScript.h"
#include "game/levels/LevelPacks.h"
#include "game/lives/TimeHandleScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

using SCS = StatusControlScript;

constexpr std::int32_t kFramesBetweenStoreLooks = 30;

// Counts at -2 or below mark a copy that has not been read from the store yet.
bool NotLoaded(std::int32_t count) { return count <= -2; }

// A stored progress out of range (written by hand or by another tool) counts as the nearest
// real one: before the first level, or every level cleared (the final screen). The table
// may hold more than the game's own levels (a pack autoplayed after them); before it is
// built, a number far past any level stands for the top.
std::int32_t InRange(std::int32_t completed) {
    const auto levels = static_cast<std::int32_t>(LevelPacks::LevelsBeforeThePacks());
    return std::clamp(completed, -1, levels > 0 ? levels - 1 : 1'000'000);
}

std::int32_t StoredProgress(const platform::SettingsStore& store) { return InRange(store.GetInt(kCompleteSceneKey, -1)); }

void LoadRemainLife() {
    auto& store = GameStore();
    SCS::sRemainlifeCount = store.GetInt(kRemainLifeKey, SCS::MAX_LIFE);
    // A damaged negative count is repaired in the store only; the in-memory copy keeps it
    // until the next write puts it back.
    SCS::sRemainLifeStored = SCS::sRemainlifeCount < 0 ? SCS::MAX_LIFE : SCS::sRemainlifeCount;
    store.SetInt(kRemainLifeKey, SCS::sRemainLifeStored);
    store.Save();
}

// A stored count other than the one this game last read or wrote came from another program
// (a second game, the settings command): it replaces the copy in memory.
void AdoptStoredLives(const platform::SettingsStore& store) {
    const int stored = store.GetInt(kRemainLifeKey, SCS::MAX_LIFE);
    if (stored == SCS::sRemainLifeStored) return;
    SCS::sRemainlifeCount = stored;
    SCS::sRemainLifeStored = stored;
}

// Applies `next` to the lives as stored now, in one transaction of the store: another
// program's count, when it wrote one, is what the rules work on.
void ChangeLives(const std::function<std::int64_t(std::int64_t)>& next) {
    if (NotLoaded(SCS::sRemainlifeCount)) LoadRemainLife();
    GameStore().Update([&](platform::SettingsStore& store) {
        AdoptStoredLives(store);
        // Worked out wide: a damaged count near the integer limits plus a deposit must not
        // overflow. Below, the count only stops at the smallest integer.
        const std::int64_t count = next(SCS::sRemainlifeCount);
        SCS::sRemainlifeCount = static_cast<std::int32_t>(std::max<std::int64_t>(count, std::numeric_limits<std::int32_t>::min()));
        store.SetInt(kRemainLifeKey, SCS::sRemainlifeCount);
        SCS::sRemainLifeStored = SCS::sRemainlifeCount;
    });
}

}  // namespace

void StatusControlScript::ResetStatics() {
    UNIT_HEIGHT = Start::UNIT_HEIGHT;
    UNIT_WIDTH = Start::UNIT_WIDTH;
    DEFAULT_BLOCK_NUMBER_HORIZONTAL = Start::DEFAULT_BLOCK_NUMBER_HORIZONTAL;
    DEFAULT_UNIT_SIZE = Start::DEFAULT_UNIT_SIZE;
    DEFAULT_VECTOR_Y = Start::DEFAULT_VECTOR_Y;
    sUnitScale = Start::sUnitScale;
    sGameStatus = Start::sGameStatus;
    sCompleteSceneNumber = Start::sCompleteSceneNumber;
    sCurrentSceneNumber = Start::sCurrentSceneNumber;
    sMovingBlockCount = Start::sMovingBlockCount;
    sRemainlifeCount = Start::sRemainlifeCount;
    sRemainLifeStored = Start::sRemainLifeStored;
    sStoreChangesSeen = Start::sStoreChangesSeen;
    sFramesSinceStoreLook = Start::sFramesSinceStoreLook;
    sTestMode = Start::sTestMode;
    sWarpIn = Start::sWarpIn;
    sWarpOutObject = {};
    sBlackHoleIn = Start::sBlackHoleIn;
    sBlackHoleObject = {};
    sTouchCount = Start::sTouchCount;
    sMoveCounter = Start::sMoveCounter;
    gcs = Start::gcs;
}

const char* StatusControlScript::StatusName(GSE gse) {
    switch (gse) {
        case BEFORE: return "BEFORE";
        case SCENE_META_DATA_MADE: return "SCENE_META_DATA_MADE";
        case SCENE_DATA_MADE: return "SCENE_DATA_MADE";
        case ORIGINAL_ALLOCATED: return "ORIGINAL_ALLOCATED";
        case ON_MAKING_PUZZLE: return "ON_MAKING_PUZZLE";
        case MADE_PUZZLE: return "MADE_PUZZLE";
        case GAME_START: return "GAME_START";
        case DONUTS_SLEEP: return "DONUTS_SLEEP";
        case DONUTS_FALL: return "DONUTS_FALL";
        case DONUTS_LOOP: return "DONUTS_LOOP";
        case DONUTS_ZERO: return "DONUTS_ZERO";
        case ADS_REWARDED: return "ADS_REWARDED";
        case ADS_SKIPPED: return "ADS_SKIPPED";
        case ADS_FAILED: return "ADS_FAILED";
        case ADS_REFUSED: return "ADS_REFUSED";
        case BASKET_IN: return "BASKET_IN";
        case GO_TO_NEXT: return "GO_TO_NEXT";
        case ALL_CLEARED: return "ALL_CLEARED";
        case GAME_END: return "GAME_END";
    }
    return "UNKNOWN";
}

void StatusControlScript::SetGameStatus(GSE gse) {
    GSE old = sGameStatus;
    sGameStatus = gse;
    if (gse == old) return;
    platform::Log::Info(std::string("status:") + StatusName(gse));
    if (gcs == nullptr) {
        platform::Log::Error(std::string("no game controller hears status ") + StatusName(gse));
        return;
    }
    gcs->CallbackStatusUpdate(gse);
}

std::int32_t StatusControlScript::GetCompleteScene() {
    if (NotLoaded(sCompleteSceneNumber)) sCompleteSceneNumber = StoredProgress(GameStore());
    return sCompleteSceneNumber;
}

void StatusControlScript::SetCompleteScene() {
    auto& store = GameStore();
    const std::int32_t won = sCurrentSceneNumber;
    store.Update([won](platform::SettingsStore& stored) {
        // Counted from the store as it is now, so a level select that moved the in-memory
        // copy does not skew it; but another game that has gone past this level meanwhile
        // keeps its progress.
        const std::int32_t completed = StoredProgress(stored);
        stored.RaiseInt(kCompleteSceneKey, completed < won ? completed + 1 : completed);
    });
    sCompleteSceneNumber = StoredProgress(store);
}

std::int32_t StatusControlScript::GetRemainLife() {
    if (NotLoaded(sRemainlifeCount)) LoadRemainLife();
    return sRemainlifeCount;
}

void StatusControlScript::SetRemainLife(std::int32_t diff) {
    if (NotLoaded(sRemainlifeCount)) LoadRemainLife();
    // The refill step adds nothing almost every frame: the stored count is only read again
    // when the one in memory still has to reach it, or to be capped. The save of every frame
    // stays: it also carries what others wrote without saving (the clock's first start).
    if (diff != 0 || sRemainlifeCount != sRemainLifeStored || sRemainlifeCount > MAX_LIFE)
        ChangeLives([diff](std::int64_t count) { return std::min<std::int64_t>(count + diff, MAX_LIFE); });
    else
        GameStore().Save();
    if (diff < 0) SetGameStatus(sRemainlifeCount <= 0 ? DONUTS_ZERO : GO_TO_NEXT);
}

void StatusControlScript::FillLives() {
    ChangeLives([](std::int64_t) { return std::int64_t{MAX_LIFE}; });
}

void StatusControlScript::TakeInStoredChanges() {
    auto& store = GameStore();
    if (store.OutsideChanges() == sStoreChangesSeen) return;
    sStoreChangesSeen = store.OutsideChanges();
    if (!NotLoaded(sCompleteSceneNumber)) sCompleteSceneNumber = StoredProgress(store);
    if (!NotLoaded(sRemainlifeCount)) AdoptStoredLives(store);
}

void StatusControlScript::WarpIn(platform::ObjectRef warpOutObject) {
    sWarpOutObject = warpOutObject;
    sWarpIn = true;
}

void StatusControlScript::UpTouchCount() {
    ++sTouchCount;
    --sMoveCounter;
}

void StatusControlScript::Awake() {
    gcs = gameObject().GetBehaviour<GameControlScript>();
    if (gcs == nullptr) platform::Log::Error("StatusControlScript: no GameControlScript on " + gameObject().Name());
}

void StatusControlScript::Update(float dt) {
    // Another program's commits (a second game, the settings command) are looked for a few
    // times a second, so the lives shown and the next level follow them.
    if (++sFramesSinceStoreLook >= kFramesBetweenStoreLooks) {
        sFramesSinceStoreLook = 0;
        GameStore().Refresh();
    }
    TakeInStoredChanges();
    SetRemainLife(TimeHandleScript::GetDeposit());
}
