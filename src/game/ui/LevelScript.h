#pragma once
// The "Level:" label: the number of the level after the last one cleared, read every frame
// so a level jump shows at once. A won level keeps its own number until the next level's
// board is built, and a number past the last level (the final screen) is never shown. A level
// pack's level is named by its pack instead ("Easy 5"), a little smaller to fit the same room.
#include "platform/Behaviour.h"
#include "platform/TextLabel.h"

class LevelScript : public platform::Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

private:
    platform::TextLabel* levelText = nullptr;
    float shownSize = 0.0f;  // the label's own size, as the template gives it
};
