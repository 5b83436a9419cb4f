#pragma once
// Fits the fixed portrait design (9:16) to the real screen once, when its object is created:
// a wider screen gets a centred viewport with bands left and right, a taller one a camera
// that sees more height so the whole design width stays on screen. A portrait screen taller
// than 9:16 sees at least the height the thumb row of controls needs below the board (beside
// the board a phone has no room for a finger's circle): where the screen is not tall enough
// for that by its shape, the picture is a little smaller, shows a little more than the
// design's width, still centred across, and is moved up to keep the design's top edge in view.
// Later changes of the screen size are picked up by the next scene start, not mid-game.
#include "platform/Behaviour.h"

class DisplaySettingScript : public platform::Behaviour {
public:
    static constexpr float kPortraitAspect = 0.5625f;     // 9 / 16
    static constexpr float kLandscapeAspect = 1.7777778f;  // 16 / 9

    void Awake() override;

    // Centres a viewport of the design aspect width / height on the current screen.
    static void SetDisplayRatio(float width, float height);

    float sh = 0;   // screen height in pixels, at creation
    float sw = 0;   // screen width in pixels, at creation
    float rectR = 0;  // design aspect / screen aspect, at creation
    float sizeR = 1;  // how much higher than the design the camera sees, at creation
    bool verticalDisp = true;
};
