/*
 * Enters the control behaviours in the registry under string names, together with the fields and
 * methods that can be reached by name. PieceCardScript shows such a use: it finds a behaviour by
 * its name and calls a method by a string. Code that holds the class itself needs no entry here.
 */
#include "game/ui/ButtonClickedScript.h"
#include "game/ui/CounterBoardScript.h"
#include "game/ui/FinishScript.h"
#include "game/ui/LevelScript.h"
#include "game/ui/LocalizedTextScript.h"
#include "game/ui/RegisterUiParts.h"
#include "game/ui/ResetButtonScript.h"
#include "game/ui/RetryQuestionScript.h"
#include "platform/BehaviourRegistry.h"

// The compiler checks the member pointers but not the strings, so renaming a member leaves its
// string behind, and changing a string breaks whoever looks it up. Spelling and capitals count, as
// in OnclickReset beside OnClickLevel.
void RegisterControlBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<ButtonClickedScript>("ButtonClickedScript")
        .Field("shade", &ButtonClickedScript::shade)
        .Field("innerCirlce", &ButtonClickedScript::innerCirlce)
        .Method("OnButtonDown", &ButtonClickedScript::OnButtonDown)
        .Method("OnButtonUp", &ButtonClickedScript::OnButtonUp);
    // Registered by name alone, with no field or method to reach.
    registry.Add<CounterBoardScript>("CounterBoardScript");
    registry.Add<LevelScript>("LevelScript");
    registry.Add<ResetButtonScript>("ResetButtonScript")
        .Field("levelInput", &ResetButtonScript::levelInput)
        .Field("testMode", &ResetButtonScript::testMode)
        .Field("levelInputText", &ResetButtonScript::levelInputText)
        .Method("OnclickReset", &ResetButtonScript::OnclickReset)
        .Method("OnClickLevel", &ResetButtonScript::OnClickLevel)
        .Method("OnClickLevelDown", &ResetButtonScript::OnClickLevelDown)
        .Method("OnClickLevelUp", &ResetButtonScript::OnClickLevelUp)
        .Method("OnClickMaxLife", &ResetButtonScript::OnClickMaxLife)
        .Method("OnClickAgain", &ResetButtonScript::OnClickAgain);
    registry.Add<RetryQuestionScript>("RetryQuestionScript")
        .Method("OnClickStartAgain", &RetryQuestionScript::OnClickStartAgain)
        .Method("OnClickGiveUp", &RetryQuestionScript::OnClickGiveUp)
        .Method("OnClickKeepPlaying", &RetryQuestionScript::OnClickKeepPlaying);
    registry.Add<FinishScript>("FinishScript")
        .Method("OnClickReset", &FinishScript::OnClickReset)
        .Method("OnClickStartOver", &FinishScript::OnClickStartOver)
        .Method("OnClickKeep", &FinishScript::OnClickKeep);
    // Start reads both texts when it fills the label, so they have to be set before it runs.
    registry.Add<LocalizedTextScript>("LocalizedTextScript")
        .Field("jpn", &LocalizedTextScript::jpn)
        .Field("eng", &LocalizedTextScript::eng);
}
