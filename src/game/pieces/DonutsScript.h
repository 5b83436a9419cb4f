#pragma once
// The donut: hangs still until the roll button starts the try, then rolls under physics.
// It notices two ends of a try by itself (coming to rest, falling off the board) and carries
// out the warp jump and the black-hole capture that those tiles request through the status
// holder's hand-over fields.
#include <cstdint>

#include "platform/Behaviour.h"

class DonutsScript : public platform::Behaviour {
public:
    bool donutsMoving = false;
    bool donutsSleeping = false;

    void Start() override;
    void Update(float dt) override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

    // Whether a black hole has caught the donut in this try.
    bool Swallowed() const { return mBlackHoleCounter > 0; }

private:
    void CheckReleaseAndEnd();
    void CarryOutWarp();
    void CarryOutBlackHole();

    std::int32_t mBlackHoleCounter = 0;
};
