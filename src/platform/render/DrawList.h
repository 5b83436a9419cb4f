#pragma once
// What a frame draws, in drawing order, and where the sprite masks are. Kept apart from
// SDL so the order rules can be checked without a renderer.
#include <cstdint>
#include <vector>

#include "platform/Vec.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace platform::render {

struct DrawItem {
    enum Kind { Sprite, Text } kind = Sprite;
    GameObject* object = nullptr;
    int sortingOrder = 0;
    std::uint64_t serial = 0;
};

// One key for each thing drawn: an object's sprite and its label are two.
inline std::uint64_t ItemKey(std::uint64_t serial, DrawItem::Kind kind) { return serial * 2 + kind; }

// Every live, active object with an enabled sprite or a text label, sorted by sorting
// order, ties by creation; an object's sprite comes before its own label on a tie.
std::vector<DrawItem> CollectDrawItems(const Scene& scene);

// A sprite mask's area in world units, axis-aligned.
struct WorldBox {
    Vec2 min, max;
};

// The areas of every live, active sprite mask: its size and offset times the object's
// world scale, around its world position.
std::vector<WorldBox> CollectMaskBoxes(const Scene& scene);

}  // namespace platform::render
