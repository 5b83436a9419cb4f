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
    // Ends a shake at once, the tile back where it shook about.
    void StopShake() {
        if (shakeFrames == 0) return;
        shakeFrames = 0;
        gameObject().SetWorldPosition(shakeHome);
    }
    static constexpr std::int32_t SHAKE_FRAMES = 16;

    // The board parts of a turning or mirroring tile take their new place at once (the donut
    // rolls on that); these only let the player see the change happen: a quarter turn swung
    // over TURN_FRAMES, or the slope narrowing to its edge and widening mirrored. Each also
    // moves the badge clear of the slope's new place; `animate` is false while scrambling.
    void ShowTurn(bool animate);
    void ShowFlip(bool animate);
    bool IsShowingChange() const { return turnFrames > 0 || flipFrames > 0; }
    static constexpr std::int32_t TURN_FRAMES = 9;
    static constexpr std::int32_t FLIP_FRAMES = 12;

private:
    void StepShake();
    void StepChange();
    void SetBoardDrawing(float turn, float width);
    // Puts the badge in the tile's corner farthest from its slope, so it never hides where a
    // plank ends, whichever way the slope now lies.
    void PlaceBadge();

    std::int32_t shakeFrames = 0;
    platform::Vec3 shakeHome{0, 0, 0};
    std::int32_t turnFrames = 0, flipFrames = 0;
    float turnFrom = 0, flipFrom = 1;
    float turn = 0, width = 1;  // as drawn now
    platform::GameObject* badge = nullptr;
};
