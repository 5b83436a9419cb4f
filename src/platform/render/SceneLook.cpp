#include "platform/render/SceneLook.h"

#include "platform/Scene.h"

namespace platform::render {
namespace {

bool SameMap(const GameObject::WorldMap& a, const GameObject::WorldMap& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

bool SameCamera(const Camera& a, const Camera& b) {
    return a.position == b.position && a.orthographicSize == b.orthographicSize && a.viewport == b.viewport &&
           a.background == b.background;
}

}  // namespace

bool SceneLook::Same(const Item& a, const Item& b) {
    if (a.kind != b.kind || a.serial != b.serial || !SameMap(a.world, b.world)) return false;
    // Only the component that draws counts; the other one is left at its default.
    return a.kind == DrawItem::Sprite ? a.sprite == b.sprite : a.text == b.text;
}

bool SceneLook::Same(const std::vector<WorldBox>& a, const std::vector<WorldBox>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].min == b[i].min) || !(a[i].max == b[i].max)) return false;
    return true;
}

bool SceneLook::Changed(const Scene& scene, int width, int height, bool japanese) {
    std::vector<Item> items;
    const std::vector<DrawItem> drawn = CollectDrawItems(scene);
    items.reserve(drawn.size());
    for (const DrawItem& d : drawn) {
        Item item{d.kind, d.serial, d.object->World(), {}, {}};
        if (d.kind == DrawItem::Sprite) item.sprite = *d.object->sprite;
        else item.text = *d.object->text;
        items.push_back(std::move(item));
    }
    std::vector<WorldBox> masks = CollectMaskBoxes(scene);

    bool changed = !known_ || width != width_ || height != height_ || japanese != japanese_ ||
                   !SameCamera(scene.MainCamera(), camera_) || items.size() != items_.size() || !Same(masks, masks_);
    for (std::size_t i = 0; !changed && i < items.size(); ++i) changed = !Same(items[i], items_[i]);

    known_ = true;
    items_ = std::move(items);
    masks_ = std::move(masks);
    camera_ = scene.MainCamera();
    width_ = width;
    height_ = height;
    japanese_ = japanese;
    return changed;
}

}  // namespace platform::render
