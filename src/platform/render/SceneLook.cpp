#include "platform/render/SceneLook.h"

#include <unordered_map>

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

bool IsSprite(std::uint64_t key) { return key % 2 == DrawItem::Sprite; }

}  // namespace

void SceneLook::Changed(LookChange& change, const Item* was, const Item* is) {
    change.items.push_back(is ? is->key : was->key);
    // An ambient sprite that only moved or turned; one that came or went is a lasting change.
    const auto ambient = [](const Item* item) { return item && IsSprite(item->key) && item->sprite.ambient; };
    if (!ambient(was) || !ambient(is)) change.lasting = true;
}

bool SceneLook::Same(const Item& a, const Item& b) {
    // Equal keys also mean equal kinds, so looking at one key below is enough to pick the
    // component for both.
    if (a.key != b.key || !SameMap(a.world, b.world)) return false;
    // Only the component that draws counts; the other one is left at its default.
    return IsSprite(a.key) ? a.sprite == b.sprite : a.text == b.text;
}

bool SceneLook::Same(const std::vector<WorldBox>& a, const std::vector<WorldBox>& b) {
    if (a.size() != b.size()) return false;
    // Boxes are matched by position: the same boxes in another order count as a change.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].min == b[i].min) || !(a[i].max == b[i].max)) return false;
    return true;
}

LookChange SceneLook::Compare(const Scene& scene, int width, int height, FontFace scriptFace) {
    std::vector<Item> items;
    const std::vector<DrawItem> drawn = CollectDrawItems(scene);
    items.reserve(drawn.size());
    for (const DrawItem& d : drawn) {
        Item item{ItemKey(d.serial, d.kind), d.object->World(), {}, {}};
        if (d.kind == DrawItem::Sprite) item.sprite = *d.object->sprite;
        else item.text = *d.object->text;
        items.push_back(std::move(item));
    }
    std::vector<WorldBox> masks = CollectMaskBoxes(scene);

    LookChange change;
    change.whole = !known_ || width != width_ || height != height_ || scriptFace != scriptFace_ ||
                   !SameCamera(scene.MainCamera(), camera_) || !Same(masks, masks_);
    if (!change.whole) {
        // Mostly the same items in the same order: walk both lists together, and match by
        // key only from where they part. Only items that changed, came or went count: the
        // others are drawn again anyway wherever they overlap those.
        std::size_t i = 0;
        for (; i < items.size() && i < items_.size() && items[i].key == items_[i].key; ++i)
            if (!Same(items[i], items_[i])) Changed(change, &items_[i], &items[i]);
        std::unordered_map<std::uint64_t, const Item*> before;
        for (std::size_t j = i; j < items_.size(); ++j) before[items_[j].key] = &items_[j];
        for (std::size_t j = i; j < items.size(); ++j) {
            auto found = before.find(items[j].key);
            if (found == before.end()) Changed(change, nullptr, &items[j]);
            else if (!Same(items[j], *found->second)) Changed(change, found->second, &items[j]);
            if (found != before.end()) before.erase(found);
        }
        for (const auto& gone : before) Changed(change, gone.second, nullptr);
    }
    change.any = change.whole || !change.items.empty();
    change.lasting = change.lasting || change.whole;

    known_ = true;
    items_ = std::move(items);
    masks_ = std::move(masks);
    camera_ = scene.MainCamera();
    width_ = width;
    height_ = height;
    scriptFace_ = scriptFace;
    return change;
}

}  // namespace platform::render
