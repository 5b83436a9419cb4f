#pragma once
// What a drawn frame showed, kept to tell what would now look different: every sprite and
// label drawn, in drawing order, with its component and its object's world map, the mask
// areas, the camera and the target. Game code changes components in place, so the look is
// compared, not announced; a scene that matches the last drawn one needs no draw, and one
// where a few items changed needs only their places drawn again.
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontFinder.h"

namespace platform::render {

struct LookChange {
    bool any = false;                  // something on screen would differ
    bool whole = false;                // everything may differ: draw it all
    std::vector<std::uint64_t> items;  // otherwise these items (ItemKey) changed, came or went
    bool lasting = false;              // something beside ambient sprites' moves would differ
};

class SceneLook {
public:
    // Takes the scene's look as it stands and compares it with the one taken before (the
    // first time, and after Forget, everything counts as changed).
    LookChange Compare(const Scene& scene, int width, int height, FontFace scriptFace);
    void Forget() { known_ = false; }

private:
    struct Item {
        std::uint64_t key;
        GameObject::WorldMap world;
        SpriteRenderer sprite;
        TextLabel text;
    };
    static void Changed(LookChange& change, const Item* was, const Item* is);
    static bool Same(const Item& a, const Item& b);
    static bool Same(const std::vector<WorldBox>& a, const std::vector<WorldBox>& b);

    bool known_ = false;
    std::vector<Item> items_;  // in drawing order
    std::vector<WorldBox> masks_;
    Camera camera_;
    int width_ = 0, height_ = 0;
    FontFace scriptFace_ = FontFace::Latin;
};

}  // namespace platform::render
