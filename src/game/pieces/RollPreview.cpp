/*
 * Plays a roll ahead of time in a private physics world and records the donut's path and how it
 * ended. The constructor sorts the copied pieces by the behaviours on their originals, and Advance
 * then plays frames until the trace closes. Warp and hole contacts from one frame's physics step
 * only leave requests, which the donut's steps carry out in the next frame.
 */
#include "game/pieces/RollPreview.h"

#include <algorithm>

#include "game/pieces/BasketScript.h"
#include "game/pieces/BlackHoleScript.h"
#include "game/pieces/DonutsScript.h"
#include "game/pieces/WarpScript.h"
#include "platform/Engine.h"

RollPreview::RollPreview(platform::Scene& scene, platform::GameObject& donut)
    : copy_(std::make_unique<platform::PhysicsCopy>(scene, platform::Engine::Current().Physics().Settings())),
      donut_(copy_->CopyOf(&donut)),
      donutSerial_(donut.Serial()) {
    for (platform::GameObject* o : scene.PhysicsObjects()) {
        platform::GameObject* c = copy_->CopyOf(o);
        if (c == nullptr || o->IsDestroyed()) continue;
        if (o->GetBehaviour<WarpScript>()) warps_.push_back({c, o->Serial()});
        if (o->GetBehaviour<BasketScript>()) baskets_.push_back(c);
        if (o->GetBehaviour<BlackHoleScript>()) holes_.push_back(c);
    }
    if (const platform::GameObject* exit = WarpScript::sWarpOutObject.get()) {
        hasWarpExit_ = true;
        warpExit_ = exit->WorldPosition();
    }
    // Closing at once keeps Advance from ever reaching Frame, which uses donut_ unchecked.
    if (donut_ == nullptr) trace_.Close(RollTrace::End::Unfinished, donut.WorldPosition().xy());
}

RollPreview::~RollPreview() = default;

bool RollPreview::Advance(int frames) {
    for (int i = 0; i < frames && !Done(); ++i) Frame();
    return Done();
}

void RollPreview::End(RollTrace::End how) { trace_.Close(how, donut_->WorldPosition().xy()); }

// One frame as the game runs it: the trail takes the donut's place, the donut's and the warps'
// steps run in creation order, then the world steps and the triggers that began answer.
void RollPreview::Frame() {
    // With a limit of 5400, frames 1 to 5400 are played and the next call closes the trace.
    if (frames_++ >= MAX_FRAMES) {
        End(RollTrace::End::Unfinished);
        return;
    }
    // Must come before Add: once captured, the trace takes no more places and any later end reads
    // as Swallowed.
    if (holeRequest_ && hole_) trace_.Capture(hole_->WorldPosition().xy());
    trace_.Add(donut_->WorldPosition().xy());
    bool donutDone = false;
    for (Warp& warp : warps_) {
        if (!donutDone && donutSerial_ < warp.serial) {
            DonutSteps();
            donutDone = true;
        }
        // The sixth contact makes passes 6, over the limit of 5, and the next frame ends the roll.
        if (!Done() && warp.passes > WarpScript::MAX_PASSES) End(RollTrace::End::Looped);
    }
    if (!donutDone) DonutSteps();
    if (Done()) return;
    for (const platform::BegunContact& c : copy_->Step(platform::kFrameTime)) {
        if (!c.trigger) continue;
        // Either side may be the tile, so each is tried as self.
        Contact(c.a.get(), c.b.get());
        Contact(c.b.get(), c.a.get());
    }
}

void RollPreview::DonutSteps() {
    if (moving_ && !sleeping_) {
        if (donut_->body && donut_->body->IsSleeping()) {
            sleeping_ = true;
            if (!Done()) End(RollTrace::End::Stuck);
        }
        if (!Done() && DonutsScript::BelowFallLine(*donut_)) End(RollTrace::End::Fell);
    } else if (!moving_ && !Done()) {
        moving_ = true;
        if (donut_->body) donut_->body->SetType(platform::BodyType::Dynamic);
    }
    // The jump comes before the pull, so a donut with both requests is drawn in from the exit.
    if (warpRequest_) {
        warpRequest_ = false;
        if (hasWarpExit_) donut_->SetWorldPosition(warpExit_);
    }
    // The request stays set over many frames, until the step that drops the donut returns true.
    if (holeRequest_ && DonutsScript::BlackHoleStep(*donut_, holeCounter_, hole_)) {
        holeRequest_ = false;
        hole_ = nullptr;
    }
}

// What the basket, a warp and a black hole do when something enters their trigger in play.
void RollPreview::Contact(platform::GameObject* self, platform::GameObject* other) {
    if (self == nullptr || other == nullptr || Done()) return;
    if (std::find(baskets_.begin(), baskets_.end(), self) != baskets_.end() &&
        other->Name().find("Donuts") != std::string::npos)
        End(RollTrace::End::Basket);
    for (Warp& warp : warps_)
        if (warp.copy == self) {
            ++warp.passes;
            warpRequest_ = true;
        }
    // Each hole answers once; a second one becomes the pull's target, though the trace keeps its
    // first mark.
    if (std::find(holes_.begin(), holes_.end(), self) != holes_.end() &&
        std::find(holesDone_.begin(), holesDone_.end(), self) == holesDone_.end()) {
        holesDone_.push_back(self);
        holeRequest_ = true;
        hole_ = self;
    }
}
