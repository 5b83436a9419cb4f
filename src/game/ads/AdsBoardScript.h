#pragma once
// The offer board steps aside once a life is back: lives that the refill clock brings while
// the offer is up (or that came back while the game was closed, which reach the count only
// after the first level build has already found none) mean there is a level to play, and no
// reason to ask for a video.
#include "platform/Behaviour.h"

class AdsBoardScript : public platform::Behaviour {
public:
    void Update(float dt) override;
};
