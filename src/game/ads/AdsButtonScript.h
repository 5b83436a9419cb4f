#pragma once
// A button of the video offer board. Yes asks the broker for a video, No swaps the board for
// the refill-time board; either removes the whole board (the button's parent). The child
// "button_shade" is drawn while the button is pressed. A Yes tapped before any video has
// loaded says so on the button and waits for one, up to LOAD_WAIT_FRAMES, before asking.
#include <cstdint>

#include "platform/Behaviour.h"

class AdsButtonScript : public platform::Behaviour {
public:
    static constexpr std::int32_t LOAD_WAIT_FRAMES = 4 * 60;

    void Update(float dt) override;

    void OnClickYes();
    void OnClickNo();
    void LeaveButton();

    bool IsWaitingForVideo() const { return waitFrames > 0; }

private:
    void ShowShade(bool shown);
    void RemoveBoard();
    void AskForVideo();
    void ShowLoading();

    std::int32_t waitFrames = 0;
};
