#include "game/flow/StatusControlScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "game/GameStore.h"
#include "game/flow/GameControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

// Counts at -2 or below mark a copy that has not been read from the store yet.
bool NotLoaded(std::int32_t count) { return count <= -2; }

// A damaged stored progress near the integer limit is held to a million, so that the level
// due and the level shown (a step or two past it) are always numbers; any such value is far
// past the last level anyway.
std::int32_t BelowTheTop(std::int32_t completed) { return std::min(completed, std::int32_t{1'000'000}); }

void LoadRemainLife() {
    auto& store = GameStore();
    StatusControlScript::sRemainlifeCount = store.GetInt(kRemainLifeKey, StatusControlScript::MAX_LIFE);
    // A damaged negative count is repaired in the store only; the in-memory copy keeps it
    // until the next write puts it back.
    int repaired = StatusControlScript::sRemainlifeCount < 0 ? StatusControlScript::MAX_LIFE
                                                             : StatusControlScript::sRemainlifeCount;
    store.SetInt(kRemainLifeKey, repaired);
    store.Save();
}

}  // namespace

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
    if (NotLoaded(sCompleteSceneNumber)) sCompleteSceneNumber = BelowTheTop(GameStore().GetInt(kCompleteSceneKey, -1));
    return sCompleteSceneNumber;
}

void StatusControlScript::SetCompleteScene() {
    auto& store = GameStore();
    // Counted from the store, so a level select that moved the in-memory copy does not skew it.
    store.SetInt(kCompleteSceneKey, BelowTheTop(store.GetInt(kCompleteSceneKey, -1)) + 1);
    store.Save();
    sCompleteSceneNumber = BelowTheTop(store.GetInt(kCompleteSceneKey, -1));
}

std::int32_t StatusControlScript::GetRemainLife() {
    if (NotLoaded(sRemainlifeCount)) LoadRemainLife();
    return sRemainlifeCount;
}

void StatusControlScript::SetRemainLife(std::int32_t diff) {
    if (NotLoaded(sRemainlifeCount)) LoadRemainLife();
    // Summed wide: a damaged stored count near the integer limits plus a deposit must not
    // overflow. The cap is as before; below, the sum only stops at the smallest integer.
    std::int64_t sum = static_cast<std::int64_t>(sRemainlifeCount) + diff;
    if (sum > MAX_LIFE) sum = MAX_LIFE;
    sRemainlifeCount = static_cast<std::int32_t>(std::max<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min()));
    auto& store = GameStore();
    store.SetInt(kRemainLifeKey, sRemainlifeCount);
    store.Save();
    if (diff < 0) SetGameStatus(sRemainlifeCount <= 0 ? DONUTS_ZERO : GO_TO_NEXT);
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
    SetRemainLife(TimeHandleScript::GetDeposit());
}
