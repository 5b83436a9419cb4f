#pragma once
// A world of its own, built from copies of a scene's bodies as they stand: game code can step
// it ahead to see what the scene's world would do, without touching the scene. The copies keep
// their objects' names and local transforms, their parents' too, so every world place is
// worked out with the same arithmetic as in the scene, and the world is made the way
// PhysicsWorld::Rebuild makes one: stepped alike, it moves alike, bit for bit.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/Physics.h"
#include "platform/Scene.h"

namespace platform {

class PhysicsCopy {
public:
    PhysicsCopy(Scene& original, PhysicsSettings settings);
    ~PhysicsCopy();
    PhysicsCopy(const PhysicsCopy&) = delete;
    PhysicsCopy& operator=(const PhysicsCopy&) = delete;

    // The copy of an object of the original scene, or null when it has none (it carries no
    // body or colliders and is no parent of one).
    GameObject* CopyOf(const GameObject* original) const;
    // One fixed step of the copied world; the contacts that began, between copies.
    std::vector<BegunContact> Step(float dt);

private:
    GameObject& Copy(const GameObject& original);

    std::unique_ptr<Scene> scene_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::map<const GameObject*, GameObject*> copies_;
};

}  // namespace platform
