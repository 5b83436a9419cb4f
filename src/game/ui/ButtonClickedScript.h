#pragma once
// The roll button: a press releases the donut once the puzzle is ready and no tile is still
// sliding. The shade is drawn while the button is held; the inner circle swings back and
// forth by a degree a frame so the button looks alive.
#include "game/board/BoardLookup.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class ButtonClickedScript : public platform::Behaviour {
public:
    platform::ObjectRef shade;
    platform::ObjectRef innerCirlce;

    void Update(float dt) override;

    void OnButtonDown();
    void OnButtonUp();

private:
    void SetShadeMask(platform::MaskInteraction mask);

    float addAngle = 1.0f;  // the swing's way: +1 or -1 (a degree each 60th of a second)
    BoardLookup board_;
};
