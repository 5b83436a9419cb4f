#pragma once
// A warp gate. Whatever enters a gate during play is sent to the latest exit; a gate entered
// too often in one try means the donut is going round in circles, and the try ends as a loop.
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class WarpScript : public platform::Behaviour {
public:
    // Set in the template: an entrance (true) or an exit (false).
    // More passes than this through one gate in a single try end the try.
    static constexpr std::int32_t MAX_PASSES = 5;
    bool warpIn = false;

    // The latest entrance and exit that became active; every jump goes to this exit.
    inline static platform::ObjectRef sWarpInObject;
    inline static platform::ObjectRef sWarpOutObject;
    // Both back to none, as a fresh process starts.
    static void ResetStatics() {
        sWarpInObject = {};
        sWarpOutObject = {};
    }

    void Start() override;
    void Update(float dt) override;
    void OnTriggerEnter2D(const platform::TriggerContact& contact) override;

    // Whether the donut has gone through this gate too often: the try ends as a loop.
    bool Looped() const;

private:
    std::int32_t warpCounter = 0;
};
