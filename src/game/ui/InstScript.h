#pragma once
// Labels one of the two instruction images beside the board: "ImageCan" explains a tile
// that slides, any other name one that stays put. The images are meant for the first three
// levels and take themselves away once a later level is being played. The label follows a
// language change in the menu at once, as the other captions do.
#include "platform/Behaviour.h"

class InstScript : public platform::Behaviour {
public:
    static constexpr int kLastLevelShown = 2;  // level index, counted from 0

    void Start() override;
    void Update(float dt) override;

private:
    void ShowLabel();
    bool shownJapanese_ = false;
};
