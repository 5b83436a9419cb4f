#pragma once
// Leaves the scene for another between frames: the game's own scene and the level editor's
// ("editor") are scenes of one engine. Everything of the old scene goes, the process-wide game
// state starts afresh as a new game's does (levels appended to the table included), and
// `beforeLoad` may then set what the new scene starts with, such as a level to play from its
// code.
#include <functional>
#include <string>

void SwitchScene(const std::string& name, std::function<void()> beforeLoad = {});
