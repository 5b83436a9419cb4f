/*
 * Keeps the sign's texts in step with the game's shared status and plays its alert. Update copies
 * the move counter into the label every frame and hides the star mark once the status reaches
 * GAME_START. Pulse only arms a countdown, which later updates run down through StepPulse until
 * the saved scale and colour are restored.
 */
#include "game/ui/CounterBoardScript.h"

#include <cmath>
#include <numbers>
#include <string>

#include "game/flow/StatusControlScript.h"
#include "game/levels/LevelLookup.h"
#include "game/ui/StarMarkText.h"
#include "model/levels/LevelGoals.h"

namespace {

// The buttons' tomato accent.
constexpr platform::Color kAlertColor{255, 107, 90, 255};

}  // namespace

void CounterBoardScript::Start() {
    if (auto* canvas = gameObject().Find("Canvas"); canvas && canvas->canvas) canvas->canvas->cameraSet = true;
    counterText = gameObject().Find("Canvas/CounterText");
    // Made as Update makes it: assigning the literal here draws a false -Wrestrict from g++ 12.
    if (auto* label = counterText.get(); label && label->text) label->text->text = std::to_string(0);
    // What three stars take on this level, under the slides left, until the roll.
    starMark = gameObject().Find("Canvas/StarMark");
    if (auto* mark = starMark.get(); mark && mark->text)
        mark->text->text = star_words::ThreeStarMark(tapboard::FewestSlides(LevelLookup::Current()));
}

void CounterBoardScript::Update(float) {
    if (auto* label = counterText.get(); label && label->text)
        label->text->text = std::to_string(StatusControlScript::sMoveCounter);
    if (auto* mark = starMark.get(); mark && mark->IsActive() && StatusControlScript::sGameStatus >= StatusControlScript::GAME_START)
        mark->SetActive(false);
    if (pulseFrames > 0) StepPulse();
}

void CounterBoardScript::Pulse() {
    // The rest values are taken only when no pulse is running. Taken in mid-pulse, the swollen
    // scale and the alert colour would be saved as the normal look. A repeated call just starts
    // the countdown over.
    if (pulseFrames == 0) {
        restScale = gameObject().LocalScale();
        if (auto* label = counterText.get(); label && label->text) restColor = label->text->color;
    }
    pulseFrames = PULSE_FRAMES;
}

void CounterBoardScript::StepPulse() {
    --pulseFrames;
    auto* label = counterText.get();
    if (pulseFrames == 0) {
        gameObject().SetLocalScale(restScale);
        if (label && label->text) label->text->color = restColor;
        return;
    }
    // Runs from 1/24 up to 23/24. With 12 frames left t is 0.5, the sine is 1 and the sign stands
    // at its largest, 1.22 times its rest scale.
    const float t = 1.0f - static_cast<float>(pulseFrames) / static_cast<float>(PULSE_FRAMES);
    const float swell = 1.0f + 0.22f * std::sin(std::numbers::pi_v<float> * t);
    gameObject().SetLocalScale(restScale * swell);
    if (label && label->text) label->text->color = kAlertColor;
}
