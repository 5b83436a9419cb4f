/*
 * Gives a behaviour its scene and calls its registered methods by name, at once or after a delay,
 * through the type record the registry links to it.
 */
#include "platform/Behaviour.h"

#include "platform/BehaviourRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {

Scene& Behaviour::scene() const { return object_->GetScene(); }

const std::string& Behaviour::TypeName() const {
    static const std::string unnamed;
    return type_ ? type_->name : unnamed;
}

void Behaviour::Invoke(const std::string& method, float seconds) {
    // Checked when the call is scheduled, so a wrong name is logged here and nothing is queued.
    if (!type_ || !type_->methods.count(method)) {
        Log::Error("Invoke: " + TypeName() + " has no method '" + method + "'");
        return;
    }
    scene().ScheduleInvoke(*this, method, seconds);
}

bool Behaviour::CallMethod(const std::string& method) {
    if (!type_) return false;
    auto it = type_->methods.find(method);
    if (it == type_->methods.end()) return false;
    it->second(*this);
    return true;
}

}  // namespace platform
