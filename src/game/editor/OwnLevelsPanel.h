#pragma once
// The editor's list of the player's own levels ("OwnLevelsPanel"), newest first, each with
// Play, Edit and Share; over the editor, taking every tap while it shows.
#include <functional>
#include <string>
#include <vector>

#include "platform/Scene.h"

struct OwnLevelActions {
    std::function<void(const std::string&)> play, edit, share;
    std::function<void()> close;
};

void OpenOwnLevelsPanel(platform::Scene& scene, const std::vector<std::string>& codes, const OwnLevelActions& actions);
void CloseOwnLevelsPanel(platform::Scene& scene);
bool OwnLevelsPanelShown(const platform::Scene& scene);
