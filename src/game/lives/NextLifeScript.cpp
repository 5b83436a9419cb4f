/*
 * Shows the time to the next life in its own text label, rewritten on every update. The label is
 * blanked at full lives or when the clock has no text, so no stale time stays behind.
 */
#include "game/lives/NextLifeScript.h"

#include <algorithm>
#include <string>

#include "game/flow/StatusControlScript.h"
#include "game/lives/TimeHandleScript.h"
#include "game/ui/LocalizeScript.h"
#include "platform/GameObject.h"

void NextLifeScript::Update(float) {
    auto& label = gameObject().text;
    if (!label) return;
    std::string clock = TimeHandleScript::GetRemainTimeText();
    if (StatusControlScript::GetRemainLife() >= StatusControlScript::MAX_LIFE || clock.empty()) {
        label->text = "";
        return;
    }
    // The clock's "MM : SS" read as one time.
    clock.erase(std::remove(clock.begin(), clock.end(), ' '), clock.end());
    label->text = LocalizeScript::TranslateWord("次のドーナツまで " + clock, "next in " + clock);
}
