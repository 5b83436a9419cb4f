#pragma once
// The options a browser page takes from its address (`?args=--lang%20ja`), as declared with
// each option (app/GameOptions.cpp): from a link only a player's own choices; on a page whose
// script says the address is the developer's, also those that change or read progress or show
// the developer controls. Anything else is reported in the log and left out, so a mistyped or
// hostile address still opens the game as it is.
#include <string>
#include <vector>

// The arguments a page keeps, in their order, each with its value.
std::vector<std::string> KeepPageOptions(const std::vector<std::string>& args, bool fromLink);
