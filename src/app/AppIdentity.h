#pragma once
// What the platform shows and files under this game's name: the window's title, and the
// folder of the user's data (<data home>/DonutDrop/DonutDrop/ on a desktop,
// /libsdl/DonutDrop/DonutDrop/ in a page). Players' stored progress lives there, so the
// folder's names never change.
#include "platform/SettingsStore.h"

inline constexpr const char* kWindowTitle = "Donut Drop";

// Names the user's data folder after the game; done before any store is opened.
void NameDataFolder();
