#pragma once
// A button of the video offer board. Yes asks the broker for a video, No swaps the board for
// the refill-time board; either removes the whole board (the button's parent). The child
// "button_shade" is drawn while the button is pressed.
#include "platform/Behaviour.h"

class AdsButtonScript : public platform::Behaviour {
public:
    void OnClickYes();
    void OnClickNo();
    void LeaveButton();

private:
    void ShowShade(bool shown);
    void RemoveBoard();
};
