#pragma once
// The control buttons around the board. Try again is every player's: after the roll it gives
// up the current try, which costs a life like a failed roll; before it, it asks whether to
// start again from the scrambled board (free) or give up. The developer buttons clear the stored progress,
// pick the level to build next, and fill the lives.
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class ResetButtonScript : public platform::Behaviour {
public:
    // Completed-level number to jump to: the next level built is levelInput + 1.
    std::int32_t levelInput = 0;
    std::int32_t levelCheck = 0;
    bool testMode = false;
    // Optional label showing the level number that a jump would build.
    platform::ObjectRef levelInputText;

    void Start() override;
    void Update(float dt) override;

    void OnclickReset();
    void OnClickLevel();
    void OnClickLevelDown();
    void OnClickLevelUp();
    void OnClickMaxLife();
    void OnClickAgain();
    // Gives up the try in play: a life, as a failed roll costs.
    void GiveUp();

    // The range a jump may target: -1 (the first level next) to the last level (the final screen next).
    static constexpr std::int32_t kLowestJump = -1;
    static std::int32_t HighestJump();

private:
    void ShowLevelInput();

    // The level index of the board the label last followed.
    std::int32_t boardShown_ = 0;
};
