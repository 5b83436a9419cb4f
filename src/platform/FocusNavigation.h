#pragma once
// Moving a highlight with the arrow keys or a gamepad's d-pad among the things a tap can
// reach, and tapping the highlighted one. The engine knows the pointer areas a tap reaches;
// a game adds targets of its own (the cells of a board, which tiles slide through).
#include <optional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vec.h"

namespace platform {

class Input;
class Scene;

struct FocusTarget {
    Vec2 centre;   // world
    Vec2 size;     // world, width and height of what the highlight surrounds
    bool round = false;
    ObjectRef area;  // the pointer area's object; empty for a point a game added
};

enum class FocusMove { Left, Right, Up, Down };

// Every enabled pointer area a tap at its centre would reach (none covered by another).
std::vector<FocusTarget> ReachableAreas(Scene& scene);
// The target an object's pointer area makes (an object without one: a unit square on it).
FocusTarget AreaTarget(GameObject& object);
// The target nearest `from` in direction `move`, preferring ones straight ahead; -1 for none.
int NextTarget(const std::vector<FocusTarget>& targets, Vec2 from, FocusMove move);
// The direction pressed this frame: the arrow keys or a gamepad's d-pad (or stick).
std::optional<FocusMove> MovePressed(const Input& input);
// Whether the highlighted target is to be tapped: Space, Return or a gamepad's A.
bool TapPressed(const Input& input);

}  // namespace platform
