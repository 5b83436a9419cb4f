#pragma once
// The frame-counted one-cell move of a sliding tile, and its reveal once the puzzle is ready.
// Keeps the process-wide moving-tile count in step so input waits for every tile to stop.
#include <cstdint>

#include "game/board/BlockMovingScript.h"
#include "platform/Behaviour.h"
#include "platform/Vec.h"

class StatusControlScript;

class BlockScript : public platform::Behaviour {
public:
    StatusControlScript* scs = nullptr;
    platform::Vec3 moveVector{0, 0, 0};
    platform::Vec3 targetPosition{0, 0, 0};
    std::int32_t movingCounter = 0;
    static constexpr std::int32_t DEFAULT_COUNTER = 20;
    bool visible = false;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // Begins a one-cell move: 20 frames when `motion`, else a jump in the next frame.
    // Counted as moving at once; never call it on a tile that is still moving.
    virtual void MoveTo(BlockMovingScript::Direction direction, bool motion);

    // The answer to a tap the board refused: the tile wobbles side to side for a moment and
    // comes back exactly to its cell. It never counts as moving, so it holds up nothing.
    void Shake();
    bool IsShaking() const { return shakeFrames > 0; }
    static constexpr std::int32_t SHAKE_FRAMES = 16;

private:
    void StepShake();

    std::int32_t shakeFrames = 0;
    platform::Vec3 shakeHome{0, 0, 0};
};
