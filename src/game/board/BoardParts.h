#pragma once
// What a tile is made of, as the board reads it: kinds are told by their instance names
// ("Rotate", "Flip"), and the slope art that turns and mirrors lives in the "Board" children
// while the square frame of the tile never turns.
#include <string>

#include "platform/GameObject.h"

namespace board_parts {

inline bool NameContains(const platform::GameObject* go, const char* part) {
    return go != nullptr && go->Name().find(part) != std::string::npos;
}

inline void PlaySound(platform::GameObject* go) {
    if (go != nullptr && go->audio) go->audio->Play();
}

template <class F>
void ForEachBoardChild(platform::GameObject* go, F&& apply) {
    for (platform::GameObject* child : go->Children())
        if (NameContains(child, "Board")) apply(*child);
}

}  // namespace board_parts
