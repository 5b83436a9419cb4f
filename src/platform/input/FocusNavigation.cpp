/*
 * Lets keys move a focus between the pointer areas of a scene. ReachableAreas gathers the areas a
 * pointer could hit, NextTarget picks one of them by direction, and MovePressed and TapPressed
 * turn keyboard and gamepad key names into moves and taps. No state is kept here: the caller holds
 * the current position and passes it in.
 */
#include "platform/FocusNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Input.h"
#include "platform/Scene.h"

namespace platform {

namespace {

// An inactive or destroyed ancestor rules out the object as well, so the whole parent chain is
// walked.
bool LiveInTree(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (!p->IsActive() || p->IsDestroyed()) return false;
    return true;
}

Vec2 Direction(FocusMove move) {
    switch (move) {
    case FocusMove::Left: return {-1, 0};
    case FocusMove::Right: return {1, 0};
    case FocusMove::Up: return {0, 1};  // world y grows upward
    case FocusMove::Down: return {0, -1};
    }
    return {0, 0};
}

}  // namespace

FocusTarget AreaTarget(GameObject& o) {
    const Vec3 scale = o.WorldScale();
    if (!o.pointer) return {o.WorldPosition().xy(), {std::abs(scale.x), std::abs(scale.y)}, false, ObjectRef(&o)};
    const PointerArea& area = *o.pointer;
    // A circle is given as the square around it, sides twice the radius. Scales are made absolute
    // below because a mirrored object would otherwise get a negative size.
    const Vec2 local = area.circle ? Vec2{2 * area.radius, 2 * area.radius} : area.size;
    return {o.LocalToWorld(area.offset), {std::abs(local.x * scale.x), std::abs(local.y * scale.y)}, area.circle, ObjectRef(&o)};
}

std::vector<FocusTarget> ReachableAreas(Scene& scene) {
    std::vector<FocusTarget> targets;
    for (GameObject* o : scene.Objects()) {
        if (!o->pointer || !o->pointer->enabled || !LiveInTree(*o)) continue;
        FocusTarget target = AreaTarget(*o);
        // An area whose centre is covered by another object is left out, since a tap there would
        // land on the other one.
        if (Input::HitTest(scene, target.centre) == o) targets.push_back(target);
    }
    return targets;
}

// Returns an index into `targets`, or -1 when nothing lies that way. Moving Right from (0, 0), a
// target at (3, 0) scores 3 and one at (1, 2) scores 1 + 2 * 2 = 5, so the farther but straighter
// one wins. On equal scores the earlier target stays.
int NextTarget(const std::vector<FocusTarget>& targets, Vec2 from, FocusMove move) {
    const Vec2 dir = Direction(move);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Vec2 d = targets[i].centre - from;
        const float ahead = d.x * dir.x + d.y * dir.y;
        // Drops what lies behind or level, including the target the focus already sits on.
        if (ahead <= 1e-3f) continue;
        const float aside = std::abs(d.x * dir.y - d.y * dir.x);
        // Straight ahead first: a step sideways weighs twice a step forward.
        const float score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::optional<FocusMove> MovePressed(const Input& input) {
    if (input.KeyPressed("Left") || input.KeyPressed("Pad Left")) return FocusMove::Left;
    if (input.KeyPressed("Right") || input.KeyPressed("Pad Right")) return FocusMove::Right;
    if (input.KeyPressed("Up") || input.KeyPressed("Pad Up")) return FocusMove::Up;
    if (input.KeyPressed("Down") || input.KeyPressed("Pad Down")) return FocusMove::Down;
    return std::nullopt;
}

bool TapPressed(const Input& input) {
    return input.KeyPressed("Space") || input.KeyPressed("Return") || input.KeyPressed("Keypad Enter") ||
           input.KeyPressed("Pad A");
}

}  // namespace platform
