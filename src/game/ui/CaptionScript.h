#pragma once
// A short word over the board that tells the player what just happened ("Fell out!",
// "Clear!"): it pops in, stays a moment, fades and removes itself. It is not a piece of the
// level, so nothing waits for it. Its frames are counted as they show on screen: played
// fast (the end of a try), it still stays as long.
// A loss whose reason is certain before the rules end the try (the donut has left the
// playfield, a black hole has it) is shown at once and held; the status that ends the try
// then takes it over (logged there, as any caption), or puts it away when the try ended
// otherwise.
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
    // Shows the caption ahead of the status and holds it after its pop; nothing is logged.
    // Null when the template cannot be made (logged).
    static platform::GameObject* ShowAhead(platform::Scene& scene, const std::string& text);
    // Removes a caption shown ahead that no status took over.
    static void DropAhead(platform::Scene& scene);

    void Start() override;
    void Update(float dt) override;
    // Shown ahead and not yet taken over.
    bool Held() const { return held; }

private:
    // Frames as shown on screen (fractions while played fast).
    float frame = 0;
    bool held = false;
    platform::Vec3 fullScale{1, 1, 1};
};
