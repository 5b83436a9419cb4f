#include "game/ui/HintButtonScript.h"

#include <string>

#include "game/board/BlockMovingScript.h"
#include "game/flow/LevelRecords.h"
#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelLookup.h"
#include "game/levels/SceneMakeScript.h"
#include "game/ui/LocalizeScript.h"
#include "game/ui/SideButton.h"
#include "model/levels/LevelBoards.h"
#include "model/levels/LevelGoals.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

using S = StatusControlScript;
using SMS = SceneMakeScript;

namespace {

// The table of the largest level grows over a few frames rather than in one, and only once
// the player has stopped tapping for a moment: a hint asked after a pause is instant, and a
// quick player's (or autoplay's) frames pay nothing for it.
constexpr std::size_t kTableSlicePerFrame = 8000;
constexpr float kThinkingSeconds = 0.5f;
constexpr float kMessageSeconds = 3.0f;

// Appended piece by piece: g++ 12 warns falsely about "(" + std::string in Release builds.
std::string Cell(tapboard::Tap t) {
    std::string text = "(";
    text += std::to_string(t.first);
    text += ',';
    text += std::to_string(t.second);
    text += ')';
    return text;
}

}  // namespace

bool HintButtonScript::ModelOfPlay(const BlockMovingScript& board, const model::Level& level, tapboard::TapBoard& out) {
    if (!level.inTable) return false;
    out = tapboard::ScrambledBoard(level);
    int moves = level.table.moves;
    for (const BlockMovingScript::TakenTap& t : board.takenTaps) out.PlayerTap(t.line, t.column, moves);
    if (out.Lines() != board.mSdLine || out.Columns() != board.mSdColumn || moves != S::sMoveCounter) return false;
    for (int l = 0; l < out.Lines(); ++l)
        for (int c = 0; c < out.Columns(); ++c) {
            const auto& entry = board.allocateDatas[l][c];
            if (!entry || out.At(l, c).home != tapboard::Tap{entry->line, entry->column}) return false;
        }
    return true;
}

BlockMovingScript* HintButtonScript::Board() { return board_.Get(scene()); }

void HintButtonScript::Start() {
    side_button::Show(gameObject(), false, false);
    if (platform::GameObject* m = gameObject().Find("HintMessage")) m->SetActive(false);
}

// May be called with no hint shown. The message object is not touched here: Update hides it once
// the time left is 0.
void HintButtonScript::Clear() {
    if (platform::GameObject* f = finger_.get()) scene().Destroy(f);
    finger_ = {};
    messageLeft_ = 0;
}

void HintButtonScript::Point(platform::Vec3 at) {
    try {
        platform::GameObject& f = scene().Instantiate("Finger", at + SMS::sFingerDiff, 0.0f);
        f.SetName(kFingerName);
        finger_ = &f;
    } catch (const platform::TemplateError& e) {
        platform::Log::Error(std::string("cannot show the hint: ") + e.what());
    }
}

void HintButtonScript::Say(const std::string& text) {
    platform::GameObject* label = gameObject().Find("HintMessage/Text");
    if (label && label->text) label->text->text = text;
    messageLeft_ = kMessageSeconds;
}

void HintButtonScript::Update(float dt) {
    const bool playing = S::sGameStatus == S::MADE_PUZZLE;
    BlockMovingScript* board = Board();

    // Every layout of a level makes a new empty tile: a new one is a new try, whose hint
    // flag starts clear.
    platform::GameObject* empty = nullptr;
    if (board && board->mSpaceLine < board->mSdLine && board->mSpaceColumn < board->mSdColumn &&
        board->allocateDatas[board->mSpaceLine][board->mSpaceColumn])
        empty = board->allocateDatas[board->mSpaceLine][board->mSpaceColumn]->blockObject.get();
    if (empty != nullptr && empty != tryShown_.get()) {
        tryShown_ = empty;
        LevelRecords::sHintUsedThisTry = false;
    }

    // The table of the level in play grows while the player thinks.
    const std::size_t taps = board ? board->takenTaps.size() : 0;
    thinkingFor_ = taps == tapsSeen_ ? thinkingFor_ + dt : 0;
    tapsSeen_ = taps;
    if (playing && thinkingFor_ >= kThinkingSeconds)
        if (tapboard::HintGoal* goal = tapboard::LevelGoal(LevelLookup::Current()); goal && !goal->TableComplete())
            goal->GrowTable(kTableSlicePerFrame);

    if (platform::Engine::Current().GetInput().KeyPressed("H")) OnClickHint();

    // A hint holds for the board it was given on.
    if (!playing || (board && board->takenTaps.size() != tapsWhenShown_)) Clear();
    if (messageLeft_ > 0) messageLeft_ -= dt;

    platform::GameObject* message = gameObject().Find("HintMessage");
    side_button::Show(gameObject(), playing, true, message);
    if (message) message->SetActive(playing && messageLeft_ > 0);
}

void HintButtonScript::OnClickHint() {
    BlockMovingScript* board = Board();
    if (board == nullptr || S::sGameStatus != S::MADE_PUZZLE || S::GetMovingBlockStatus() != S::STOP) return;
    const model::Level& level = LevelLookup::Current();
    tapboard::HintGoal* goal = tapboard::LevelGoal(level);
    if (goal == nullptr && !level.HasWinningTaps()) {
        // A level from a code that is none of the shipped ones: nothing proves a win of it,
        // and a hint toward a layout the game has never seen win would be a guess.
        platform::Log::Info("hint: no win of this level is known");
        // It helps in nothing, so the try keeps its stars.
        Clear();
        tapsWhenShown_ = board->takenTaps.size();
        Say(LocalizeScript::TranslateWord("このレベルのヒントはありません", "No hint: no win of this level is known"));
        return;
    }
    tapboard::TapBoard now;
    if (goal == nullptr || !ModelOfPlay(*board, level, now)) {
        platform::Log::Error("hint: no model of level " + std::to_string(level.index + 1));
        return;
    }
    Clear();
    goal->CompleteTable();
    const tapboard::Hint hint = goal->Next(now, S::sMoveCounter);
    LevelRecords::sHintUsedThisTry = true;
    tapsWhenShown_ = board->takenTaps.size();
    switch (hint.kind) {
    case tapboard::Hint::Kind::Tap: {
        platform::Log::Info("hint: tap " + Cell(hint.cell) + ", " + std::to_string(hint.slides) + " slides to a win");
        const auto& entry = board->allocateDatas[hint.cell.first][hint.cell.second];
        if (entry && entry->blockObject) Point(entry->blockObject->WorldPosition());
        break;
    }
    case tapboard::Hint::Kind::Roll:
        platform::Log::Info("hint: roll");
        Point(SMS::sFingerVector2 - SMS::sFingerDiff);
        break;
    case tapboard::Hint::Kind::NoWin: {
        // Undo is free and gives every slide back: when the scrambled start still reaches a
        // win, the way there is back, not a Retry that costs a donut.
        const bool backWins = !board->takenTaps.empty() &&
                              goal->Next(tapboard::ScrambledBoard(level), level.table.moves).kind !=
                                  tapboard::Hint::Kind::NoWin;
        if (backWins) {
            platform::Log::Info("hint: no win from here, undo back to the start");
            Say(LocalizeScript::TranslateWord("ここからは届きません。元に戻して最初から",
                                              "No win from here: undo back to the start"));
        } else {
            platform::Log::Info("hint: no win within the moves left");
            Say(LocalizeScript::TranslateWord("残りの手数では届きません。再挑戦しよう",
                                              "No win within the moves left: Retry"));
        }
        if (platform::GameObject* to = scene().Find(backWins ? "UndoButton" : "TryAgainButton"))
            Point(to->WorldPosition());
        break;
    }
    }
}
