/*
 * Puts up the retry question and carries out the answer. Ask creates the board and remembers the
 * object that asked; each answer then closes the board, after taking the taps back or before
 * handing over to GiveUp. Update closes it too, as soon as the game status is no longer
 * MADE_PUZZLE.
 */
#include "game/ui/RetryQuestionScript.h"

#include <exception>
#include <string>

#include "game/board/BlockMovingScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/ui/ResetButtonScript.h"
#include "platform/Log.h"
#include "platform/Scene.h"

using S = StatusControlScript;

// On null the caller, OnClickAgain, goes straight on to GiveUp, so a failure here must not throw:
// Retry would then do nothing.
RetryQuestionScript* RetryQuestionScript::Ask(platform::Scene& scene, ResetButtonScript& asker) {
    try {
        platform::GameObject& board = scene.Instantiate(kTemplate);
        auto* question = board.GetBehaviour<RetryQuestionScript>();
        if (question == nullptr) return nullptr;
        question->asker_ = &asker.gameObject();
        platform::Log::Info("retry asks: start again or give up");
        return question;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("retry question not shown: ") + e.what());
        return nullptr;
    }
}

void RetryQuestionScript::Update(float) {
    // Only a try still before its roll has a scrambled board to go back to.
    if (S::sGameStatus != S::MADE_PUZZLE) Close();
}

void RetryQuestionScript::OnClickStartAgain() {
    platform::GameObject* controller = scene().Find("GameController");
    if (auto* board = controller ? controller->GetBehaviour<BlockMovingScript>() : nullptr)
        platform::Log::Info("retry: started again from the scrambled board, " + std::to_string(board->TakeBackAllTaps()) +
                            " taps taken back");
    Close();
}

void RetryQuestionScript::OnClickGiveUp() {
    // Read before Close, which has the scene destroy the object this member belongs to.
    platform::GameObject* asker = asker_.get();
    Close();
    // GiveUp checks the status again itself, so a try that has already ended costs no second life.
    if (auto* retry = asker ? asker->GetBehaviour<ResetButtonScript>() : nullptr) retry->GiveUp();
}

void RetryQuestionScript::OnClickKeepPlaying() { Close(); }

void RetryQuestionScript::Close() {
    // An answer and Update may both close the board; the check keeps the second call from
    // destroying it again.
    if (!gameObject().IsDestroyed()) scene().Destroy(&gameObject());
}
