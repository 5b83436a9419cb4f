#pragma once
// The donut: hangs still until the roll button starts the try, then rolls under physics.
// It notices two ends of a try by itself (coming to rest, falling off the board) and carries
// out the warp jump and the black-hole capture that those tiles request through the status
// holder's hand-over fields.
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class DonutsScript : public platform::Behaviour {
public:
    bool donutsMoving = false;
    bool donutsSleeping = false;

    void Start() override;
    void Update(float dt) override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

    // Whether a black hole has caught the donut in this try.
    bool Swallowed() const { return mBlackHoleCounter > 0; }

    // One frame of a capture by the hole (null: gone, the donut is pulled nowhere); `counter`
    // counts the capture's frames. True in the frame the donut is dropped away, which ends
    // the capture. The roll preview carries out the same frames on its copy of the donut.
    static bool BlackHoleStep(platform::GameObject& donut, std::int32_t& counter, const platform::GameObject* hole);
    // Whether the donut has left the board: below the fall line.
    static bool BelowFallLine(const platform::GameObject& donut);

private:
    void CheckReleaseAndEnd();
    void CarryOutWarp();
    void CarryOutBlackHole();

    std::int32_t mBlackHoleCounter = 0;
};
