#pragma once
// The win is shown on a cleared screen: while the won board leaves and the next is built,
// the controls of play (Retry, the gear) and the lives go too, and come back with the next
// board. The level label stays: it names the level just won.
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace win_screen {

inline void ShowPlayControls(platform::Scene& scene, bool shown) {
    for (const char* name : {"TryAgainButton", "MenuButton", "LivesRow", "NextLifeLabel"})
        if (platform::GameObject* o = scene.Find(name)) o->SetActive(shown);
}

}  // namespace win_screen
