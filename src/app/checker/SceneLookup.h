#pragma once
// The checker's way to find the buttons and the donut it plays with: by instance name among
// every object the scene holds, those marked for removal this frame included.
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace checker {

inline platform::GameObject* FindByName(platform::Scene& scene, const std::string& name) {
    for (platform::GameObject* o : scene.Objects())
        if (o && o->Name() == name) return o;
    return nullptr;
}

}  // namespace checker
