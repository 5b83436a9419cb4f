#pragma once
// What the platform shows and files under this game's name: the window's title, and the
// folder of the user's data (<data home>/DonutDrop/DonutDrop/ on a desktop,
// /libsdl/DonutDrop/DonutDrop/ in a page). Players' stored progress lives there, so the
// folder's names never change.
#include <string>

inline constexpr const char* kWindowTitle = "Donut Drop";
// The name installed files go by: bin/donutdrop, share/donutdrop/.
inline constexpr const char* kInstalledName = "donutdrop";
// The sprite that stands for the game: the window's icon and the installed icons.
inline constexpr const char* kIconSprite = "donut";

// Names the user's data folder after the game; done before any store is opened.
void NameDataFolder();
// The game's assets folder: $DONUTDROP_ASSETS when set, else the one the platform finds for
// an installed game or a build tree.
std::string FindGameAssets(const std::string& argv0);
