#pragma once
// A short word over the board that tells the player what just happened ("Fell out!",
// "Clear!"): it pops in, stays a moment, fades and removes itself. It is not a piece of the
// level, so nothing waits for it.
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

class CaptionScript : public platform::Behaviour {
public:
    static constexpr std::int32_t POP_FRAMES = 8;
    static constexpr std::int32_t FADE_START = 84;
    static constexpr std::int32_t LAST_FRAME = 104;

    // Shows the "Caption" template with this text (already in the player's language) and
    // plays `clip` with it when one is given. Returns the caption, or null when the template
    // cannot be made (logged).
    static platform::GameObject* Show(platform::Scene& scene, const std::string& text, const std::string& clip = "");
    // The same for a longer message that must be read over the boards ("Notice" template).
    static platform::GameObject* ShowNotice(platform::Scene& scene, const std::string& text);

    void Start() override;
    void Update(float dt) override;

private:
    std::int32_t frame = 0;
    platform::Vec3 fullScale{1, 1, 1};
};
