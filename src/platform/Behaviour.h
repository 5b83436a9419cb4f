#pragma once
// The base of every script attached to a scene object. The engine calls the steps below;
// see Engine.h for the order within one frame.
#include <string>

#include "platform/Physics2D.h"

namespace platform {

class GameObject;
class Scene;
struct BehaviourType;

class Behaviour {
public:
    virtual ~Behaviour() = default;

    // When the object is created (its whole template tree exists, fields are set).
    virtual void Awake() {}
    // After creation, before the object's first frame.
    virtual void Start() {}
    // Every frame, with the frame time in seconds. This empty one marks its behaviour as
    // having no per-frame step, so the scene stops calling it.
    virtual void Update(float dt) { (void)dt; hasUpdate_ = false; }
    // After the physics step, when a trigger contact with this object's colliders begins.
    virtual void OnTriggerEnter2D(const TriggerContact& contact) { (void)contact; }
    // After the physics step, when a collision with this object's colliders begins.
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }

    GameObject& gameObject() const { return *object_; }
    Scene& scene() const;
    // The registered type name ("DoorScript"), or "" for an unregistered behaviour.
    const std::string& TypeName() const;

    // Calls the method registered under `method` for this behaviour's type after `seconds`
    // of engine time; dropped if the object is destroyed first. Unknown names are logged.
    void Invoke(const std::string& method, float seconds);
    // Calls a registered method now by name; false when there is no such method.
    bool CallMethod(const std::string& method);

private:
    friend class GameObject;
    friend class Scene;
    friend class BehaviourRegistry;
    GameObject* object_ = nullptr;
    const BehaviourType* type_ = nullptr;
    bool started_ = false;
    bool hasUpdate_ = true;
};

}  // namespace platform
