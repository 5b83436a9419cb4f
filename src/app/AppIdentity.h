#pragma once
// What the platform shows and files under this game's name: the window's title, and the
// folder of the user's data (<data home>/DonutDrop/DonutDrop/ on a desktop,
// /libsdl/DonutDrop/DonutDrop/ in a page). Players' stored progress lives there, so the
// folder's names never change.
#include <string>

inline constexpr const char* kWindowTitle = "Donut Drop";

// Names the user's data folder after the game; done before any store is opened.
void NameDataFolder();
// The game's assets folder: $DONUTDROP_ASSETS when set, else the one the platform finds
// beside the binary or in the source tree.
std::string FindGameAssets(const std::string& argv0);
