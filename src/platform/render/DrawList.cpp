/*
 * Walks the scene's objects to gather what a frame draws and where its masks lie. Both collectors
 * skip destroyed or inactive objects through the same test. Draw items are sorted before they are
 * returned, while mask boxes keep the scene's order.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace platform::render {

namespace {

bool Drawable(const GameObject& object) {
    return !object.IsDestroyed() && object.ActiveInHierarchy();
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(const Scene& scene) {
    std::vector<DrawItem> items;
    for (GameObject* object : scene.Objects()) {
        // A sprite component with an empty sprite name counts as having nothing to draw.
        const bool hasSprite = object->sprite && object->sprite->enabled && !object->sprite->sprite.empty();
        const bool hasText = object->text && !object->text->text.empty();
        if ((!hasSprite && !hasText) || !Drawable(*object)) continue;
        if (hasSprite)
            items.push_back({DrawItem::Sprite, object, object->sprite->sortingOrder, object->Serial()});
        if (hasText)
            items.push_back({DrawItem::Text, object, object->text->sortingOrder, object->Serial()});
    }
    // Serial and kind break ties, so the order does not depend on std::sort, which is not stable.
    // Sprite is 0 and Text 1, which puts a label over its own sprite.
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.serial != b.serial) return a.serial < b.serial;
        return a.kind < b.kind;
    });
    return items;
}

std::vector<WorldBox> CollectMaskBoxes(const Scene& scene) {
    std::vector<WorldBox> boxes;
    for (GameObject* object : scene.Objects()) {
        if (!object->mask || !Drawable(*object)) continue;
        const Vec3 position = object->WorldPosition();
        const Vec3 scale = object->WorldScale();
        const Vec2 centre{position.x + object->mask->offset.x * scale.x,
                          position.y + object->mask->offset.y * scale.y};
        // A mirrored object has a negative scale; the absolute value keeps min below max. A width
        // of 2 at scale -3 gives a half width of 3.
        const Vec2 half{std::fabs(object->mask->size.x * scale.x) * 0.5f,
                        std::fabs(object->mask->size.y * scale.y) * 0.5f};
        boxes.push_back({centre - half, centre + half});
    }
    return boxes;
}

}  // namespace platform::render
