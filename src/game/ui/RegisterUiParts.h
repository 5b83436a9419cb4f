#pragma once
// The UI registers in two parts: the play controls (roll button, counters, level label,
// developer buttons, final screen) and the presentation (display fitting, instructions,
// tutorial guide, eyes, on-screen log, captions, the notice that progress cannot be saved),
// plus the player's aids.
namespace platform { class BehaviourRegistry; }

void RegisterControlBehaviours(platform::BehaviourRegistry& registry);
void RegisterPresentationBehaviours(platform::BehaviourRegistry& registry);
// The player's aids: undo, hint, the menu and the level select.
void RegisterPlayerAidBehaviours(platform::BehaviourRegistry& registry);
