#pragma once
// What a drawn frame showed, kept to tell whether the scene would now look any different:
// every sprite and label drawn, in drawing order, with its component and its object's world
// map, the mask areas, the camera and the target. Game code changes components in place, so
// the look is compared, not announced; a scene that matches the last drawn one needs no draw.
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"

namespace platform::render {

class SceneLook {
public:
    // Takes the scene's look as it stands; true when it differs from the one taken before
    // (always true the first time and after Forget).
    bool Changed(const Scene& scene, int width, int height, bool japanese);
    void Forget() { known_ = false; }

private:
    struct Item {
        DrawItem::Kind kind;
        std::uint64_t serial;
        GameObject::WorldMap world;
        SpriteRenderer sprite;
        TextLabel text;
    };
    static bool Same(const Item& a, const Item& b);
    static bool Same(const std::vector<WorldBox>& a, const std::vector<WorldBox>& b);

    bool known_ = false;
    std::vector<Item> items_;
    std::vector<WorldBox> masks_;
    Camera camera_;
    int width_ = 0, height_ = 0;
    bool japanese_ = false;
};

}  // namespace platform::render
