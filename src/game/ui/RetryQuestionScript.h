#pragma once
// The question Retry asks before the roll: start again from the scrambled board, which costs
// nothing (every tap is taken back, moves included), or give up the try, which costs a donut
// as a lost roll does. A tap beside the board keeps playing. The board goes by itself when the
// try ends some other way while it shows.
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class ResetButtonScript;

class RetryQuestionScript : public platform::Behaviour {
public:
    static constexpr const char* kTemplate = "RetryQuestion";

    // Shows the question over the board for the retry control `asker`; null if the template
    // could not be made.
    static RetryQuestionScript* Ask(platform::Scene& scene, ResetButtonScript& asker);

    void Update(float dt) override;

    void OnClickStartAgain();
    void OnClickGiveUp();
    void OnClickKeepPlaying();

private:
    void Close();

    platform::ObjectRef asker_;
};
