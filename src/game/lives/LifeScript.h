#pragma once
// The lives row: five donut icons, repainted every frame from the lives count. With L lives
// the first L - 1 icons are drawn; the others (and their children) are drawn only inside a
// sprite mask, which leaves the faded outline behind them showing.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class LifeScript : public platform::Behaviour {
public:
    static constexpr int kIconCount = 5;

    LifeScript() : lifeDonuts(kIconCount) {}
    void Update(float dt) override;

    // The icons in display order (set by the scene).
    std::vector<platform::ObjectRef> lifeDonuts;
};
