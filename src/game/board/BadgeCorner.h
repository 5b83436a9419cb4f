#pragma once
// Where the badge of a turning or mirroring tile stands: in whichever corner of the tile lies
// farthest from the slope's colliders as they lie now, so the badge never covers a plank.
#include "platform/GameObject.h"
#include "platform/Vec.h"

// `current` is the badge's position in the tile; it keeps its corner unless another one is
// clearly farther from the slope. The answer has the same distance from the centre.
platform::Vec2 BadgeCorner(const platform::GameObject& tile, platform::Vec2 current);

// How far a point of the tile's own frame lies from the slope's colliders (0 inside one).
float SlopeClearance(const platform::GameObject& tile, platform::Vec2 point);
