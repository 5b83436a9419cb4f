#pragma once
// The path the donut would take if the player rolled now: the pieces' bodies are copied into a
// world of their own (platform::PhysicsCopy, made as the real roll's world is made) and the
// roll's frames are played there, with the donut's, the basket's, the warps' and the black
// holes' rules carried out on the copies. So it is the roll the player would get, frame for
// frame. It runs in slices, a few hundred frames at a time, so no frame of the game waits.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/pieces/RollTrace.h"
#include "platform/GameObject.h"
#include "platform/PhysicsCopy.h"

class RollPreview {
public:
    // A roll longer than this is shown as unfinished. The slowest end of a shipped board (the
    // donut creeping to rest on level 3's scrambled start) takes about 2,950 frames.
    static constexpr int MAX_FRAMES = 60 * 90;

    // The scene as it stands, with the donut hanging; the board must already be settled.
    RollPreview(platform::Scene& scene, platform::GameObject& donut);
    ~RollPreview();

    // Plays up to `frames` frames of the roll; true once the roll has ended.
    bool Advance(int frames);
    bool Done() const { return trace_.Closed(); }
    const RollTrace& Trace() const { return trace_; }

private:
    struct Warp {
        platform::GameObject* copy;
        std::uint64_t serial;  // of the original: the frame's steps run in creation order
        int passes = 0;
    };
    void Frame();
    void DonutSteps();
    void End(RollTrace::End how);
    void Contact(platform::GameObject* self, platform::GameObject* other);

    std::unique_ptr<platform::PhysicsCopy> copy_;
    platform::GameObject* donut_ = nullptr;
    std::uint64_t donutSerial_ = 0;
    std::vector<Warp> warps_;
    std::vector<platform::GameObject*> baskets_, holes_;
    // Where a warp sends the donut: the exit, which carries no collider and so has no copy,
    // stands still during a roll.
    bool hasWarpExit_ = false;
    platform::Vec3 warpExit_{0, 0, 0};
    bool moving_ = false, sleeping_ = false, warpRequest_ = false;
    platform::GameObject* hole_ = nullptr;  // the capture asked for, until it is done
    bool holeRequest_ = false;
    std::vector<platform::GameObject*> holesDone_;
    std::int32_t holeCounter_ = 0;
    int frames_ = 0;
    RollTrace trace_;
};
