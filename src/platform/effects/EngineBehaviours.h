#pragma once
// The behaviours the engine itself supplies to templates (effects that know nothing of any
// particular game). The app registers them beside its own.
namespace platform {

class BehaviourRegistry;

void RegisterEngineBehaviours(BehaviourRegistry& registry);

}  // namespace platform
