#pragma once
// The lives row: five donut icons, repainted every frame from the lives count. With L lives
// the first L - 1 icons are drawn; the others (and their children) are drawn only inside a
// sprite mask, which leaves the faded outline behind them showing. An icon that goes out
// pops first (it swells and fades for POP_FRAMES), so the player sees the life go.
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Vec.h"

class LifeScript : public platform::Behaviour {
public:
    static constexpr int kIconCount = 5;
    static constexpr std::int32_t POP_FRAMES = 24;

    LifeScript() : lifeDonuts(kIconCount) {}
    void Update(float dt) override;

    // Whether icon i is popping now.
    bool IsPopping(int i) const { return i >= 0 && i < static_cast<int>(popFrames.size()) && popFrames[i] > 0; }

    // The icons in display order (set by the scene).
    std::vector<platform::ObjectRef> lifeDonuts;

private:
    void Pop(platform::GameObject& icon, int i);

    std::vector<bool> shown;
    std::vector<std::int32_t> popFrames;
    std::vector<platform::Vec3> restScales;
    int livesBefore = 0;
};
