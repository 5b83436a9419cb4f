#pragma once
// A tile as the editor shows it: the tile's own template drawn (its wood, slope parts and
// badges, the slope parts turned by the cell's angle, bolts when fixed) without any of its
// behaviours, colliders or tap areas, so nothing in it plays.
#include "model/levels/TileKinds.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

// A picture `size` world units across at `at` under `parent`, drawn from sorting order
// `order` up. Null when the kind has no template.
platform::GameObject* MakeTilePicture(platform::Scene& scene, const model::Cell& cell, platform::Vec3 at, float size,
                                      int order, platform::GameObject* parent);
