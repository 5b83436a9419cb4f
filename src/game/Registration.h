#pragma once
// Each subsystem registers its behaviours (names, template fields, handler methods) here;
// the app calls all of them once at start-up.
namespace platform { class BehaviourRegistry; }

void RegisterFlowBehaviours(platform::BehaviourRegistry& registry);
void RegisterLevelsBehaviours(platform::BehaviourRegistry& registry);
void RegisterBoardBehaviours(platform::BehaviourRegistry& registry);
void RegisterPiecesBehaviours(platform::BehaviourRegistry& registry);
void RegisterLivesBehaviours(platform::BehaviourRegistry& registry);
void RegisterAdsBehaviours(platform::BehaviourRegistry& registry);
void RegisterUiBehaviours(platform::BehaviourRegistry& registry);
void RegisterEditorBehaviours(platform::BehaviourRegistry& registry);

// All of the above, in that order.
void RegisterGameBehaviours(platform::BehaviourRegistry& registry);
