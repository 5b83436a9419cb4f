#include "platform/effects/CoverView.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {

void CoverView::Start() {
    if (!gameObject().sprite || gameObject().sprite->size.x <= 0 || gameObject().sprite->size.y <= 0) {
        Log::Error(gameObject().Name() + ": CoverView needs a sprite with a set size");
        return;
    }
    drawnSize_ = gameObject().sprite->size;
    Fit();
}

void CoverView::Update(float) {
    // The window may be resized while the scene runs.
    const auto& engine = Engine::Current();
    if (engine.ScreenWidth() != fittedW_ || engine.ScreenHeight() != fittedH_) Fit();
}

void CoverView::Fit() {
    if (drawnSize_.x <= 0 || drawnSize_.y <= 0) return;
    const auto& engine = Engine::Current();
    fittedW_ = engine.ScreenWidth();
    fittedH_ = engine.ScreenHeight();
    if (fittedW_ <= 0 || fittedH_ <= 0) return;
    const Rect seen = scene().MainCamera().VisibleWorld(fittedW_, fittedH_);
    const Vec3 at = gameObject().WorldPosition();
    // Half the seen rectangle's reach from the object's centre, each way, so an object off
    // the camera's centre still covers the far side.
    // One pixel more, as sprites land on whole pixels.
    const float pixel = scene().MainCamera().UnitsPerPixel(fittedH_);
    const float reachX = std::max(std::abs(seen.x - at.x), std::abs(seen.x + seen.w - at.x)) + pixel;
    const float reachY = std::max(std::abs(seen.y - at.y), std::abs(seen.y + seen.h - at.y)) + pixel;
    const float grow = std::max({1.0f, 2.0f * reachX / drawnSize_.x, 2.0f * reachY / drawnSize_.y});
    gameObject().sprite->size = {drawnSize_.x * grow, drawnSize_.y * grow};
}

}  // namespace platform
