#include "game/lives/LastDonutScript.h"

#include "game/flow/StatusControlScript.h"
#include "game/ui/LocalizeScript.h"
#include "platform/GameObject.h"

using S = StatusControlScript;

bool LastDonutScript::LastDonutInPlay() {
    // From the level's build to the end of its roll: the donut on the tongs is the one at stake.
    const bool onTheBoard = S::sGameStatus >= S::SCENE_DATA_MADE && S::sGameStatus <= S::GAME_START;
    return onTheBoard && S::GetRemainLife() == 1;
}

void LastDonutScript::Update(float) {
    const bool shown = LastDonutInPlay();
    if (auto& tag = gameObject().sprite) tag->enabled = shown;
    if (auto& label = gameObject().text)
        label->text = shown ? LocalizeScript::TranslateWord("最後のドーナツ！", "Last donut!") : "";
}
