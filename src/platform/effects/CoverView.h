#pragma once
// Grows the object's sprite (keeping its proportions, never shrinking it) until it covers
// everything the main camera shows, centred on the object. A backdrop drawn for the usual
// portrait screens would otherwise leave the camera's plain colour showing as bands on
// screens taller or wider than it was drawn for.
#include "platform/Behaviour.h"
#include "platform/Vec.h"

namespace platform {

class CoverView : public Behaviour {
public:
    void Start() override;
    void Update(float dt) override;

    // The sprite size as written, before any growing (for inspection).
    Vec2 DrawnSize() const { return drawnSize_; }

private:
    void Fit();

    Vec2 drawnSize_{0, 0};
    int fittedW_ = 0;
    int fittedH_ = 0;
};

}  // namespace platform
