/*
 * Works out the donut's roll over several frames and hands the finished trace to the trail object
 * to draw. OnClickPreview makes the preview, Update advances it by one slice a frame and shows it
 * once, and Drop ends it when the board it was made for has changed. The flag in LevelRecords
 * belongs to the try, not to the preview: dropping a preview leaves it set, and a new empty tile
 * clears it.
 */
#include "game/ui/PreviewButtonScript.h"

#include "game/board/BlockMovingScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/StatusControlScript.h"
#include "game/ui/RollTrailScript.h"
#include "game/ui/SideButton.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"

using S = StatusControlScript;

namespace {

constexpr const char* kDonutName = "Donuts_0_1(Clone)";

// The empty tile names the try: every layout of a level makes a new one.
platform::GameObject* EmptyTile(const BlockMovingScript& board) {
    if (board.mSpaceLine >= board.mSdLine || board.mSpaceColumn >= board.mSdColumn) return nullptr;
    const auto& entry = board.allocateDatas[board.mSpaceLine][board.mSpaceColumn];
    return entry ? entry->blockObject.get() : nullptr;
}

}  // namespace

void PreviewButtonScript::Start() { side_button::Show(gameObject(), false, false); }

RollTrailScript* PreviewButtonScript::Trail() {
    platform::GameObject* holder = scene().Find(RollTrailScript::kObjectName);
    return holder ? holder->GetBehaviour<RollTrailScript>() : nullptr;
}

// Clears the trail only if this preview had been drawn, and does no harm when there is none.
void PreviewButtonScript::Drop() {
    preview_.reset();
    if (shown_)
        if (RollTrailScript* trail = Trail()) trail->ClearPreview();
    shown_ = false;
}

void PreviewButtonScript::Update(float dt) {
    (void)dt;
    const bool playing = S::sGameStatus == S::MADE_PUZZLE;
    BlockMovingScript* board = board_.Get(scene());
    // Comes before the key is read: a preview asked for in the first frame of a new try would
    // otherwise lose its mark here.
    if (board != nullptr)
        if (platform::GameObject* empty = EmptyTile(*board); empty != nullptr && empty != tryShown_.get()) {
            tryShown_ = empty;
            LevelRecords::sPreviewUsedThisTry = false;
        }

    if (platform::Engine::Current().GetInput().KeyPressed("P")) OnClickPreview();

    // A preview holds for the board it was worked out on.
    if (preview_ && (!playing || board == nullptr || board->takenTaps.size() != tapsWhenAsked_)) Drop();
    if (preview_ && !shown_ && preview_->Advance(FRAMES_PER_SLICE)) {
        if (RollTrailScript* trail = Trail()) trail->ShowPreview(preview_->Trace());
        shown_ = true;
    }
    side_button::Show(gameObject(), playing, S::GetMovingBlockStatus() == S::STOP);
}

void PreviewButtonScript::OnClickPreview() {
    BlockMovingScript* board = board_.Get(scene());
    // The P key gets here whatever state the button is in, so the conditions are tested again.
    if (board == nullptr || S::sGameStatus != S::MADE_PUZZLE || S::GetMovingBlockStatus() != S::STOP) return;
    platform::GameObject* donut = scene().Find(kDonutName);
    if (donut == nullptr) return;
    Drop();
    // The board settles before the preview is built from the scene and before the taps are
    // counted, so neither reflects the state before it.
    board->SettleForRoll();
    preview_ = std::make_unique<RollPreview>(scene(), *donut);
    tapsWhenAsked_ = board->takenTaps.size();
    LevelRecords::sPreviewUsedThisTry = true;
    platform::Log::Info("preview: asked");
}
