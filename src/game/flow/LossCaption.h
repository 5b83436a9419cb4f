#pragma once
// What the player is told when a try is lost: why the donut did not make it, in the player's
// language, or nothing when the player gave the try up themselves.
#include <string>
#include <vector>

#include "game/flow/StatusControlScript.h"
#include "platform/GameObject.h"

// `pieces` are the level's pieces (the donut and the warp gates among them).
std::string LossCaption(StatusControlScript::GSE ending, const std::vector<platform::ObjectRef>& pieces);
