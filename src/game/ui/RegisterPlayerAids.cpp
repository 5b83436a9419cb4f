/*
 * Enters the scripts for the menu, hint, undo, roll pad, settings and similar controls in the
 * behaviour registry, each under a string equal to its class name. Handlers follow as pairs of a
 * string and a member function pointer, chained on what Add returns. The function keeps no state;
 * everything it adds goes into the registry passed in.
 */
#include "game/ui/ControlLayoutScript.h"
#include "game/ui/DailyScript.h"
#include "game/ui/HintButtonScript.h"
#include "game/ui/KeyFocusScript.h"
#include "game/ui/LevelSelectScript.h"
#include "game/ui/MenuScript.h"
#include "game/ui/PreviewButtonScript.h"
#include "game/ui/RollPadScript.h"
#include "game/ui/RollTrailScript.h"
#include "game/ui/RegisterUiParts.h"
#include "game/ui/SoundSettingsScript.h"
#include "game/ui/UndoButtonScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterPlayerAidBehaviours(platform::BehaviourRegistry& registry) {
    // The compiler does not compare the string with the pointer: renaming the C++ method leaves
    // the registered name as it was.
    registry.Add<HintButtonScript>("HintButtonScript").Method("OnClickHint", &HintButtonScript::OnClickHint);
    registry.Add<MenuScript>("MenuScript")
        .Method("OnClickMenu", &MenuScript::OnClickMenu)
        .Method("OnClickClose", &MenuScript::OnClickClose)
        .Method("OnClickLevels", &MenuScript::OnClickLevels)
        .Method("OnClickDaily", &MenuScript::OnClickDaily)
        .Method("OnClickHowToPlay", &MenuScript::OnClickHowToPlay)
        .Method("OnClickEditor", &MenuScript::OnClickEditor);
    registry.Add<LevelSelectScript>("LevelSelectScript");
    registry.Add<DailyScript>("DailyScript").Method("OnClickToday", &DailyScript::OnClickToday);
    registry.Add<KeyFocusScript>("KeyFocusScript");
    registry.Add<PreviewButtonScript>("PreviewButtonScript").Method("OnClickPreview", &PreviewButtonScript::OnClickPreview);
    // No handlers here: the trail works from Update and from direct calls such as EndOfTry and
    // ShowPreview.
    registry.Add<RollTrailScript>("RollTrailScript");
    // Press and release are bound separately because the pad forwards each one to the level's roll
    // button.
    registry.Add<RollPadScript>("RollPadScript")
        .Method("OnPadDown", &RollPadScript::OnPadDown)
        .Method("OnPadUp", &RollPadScript::OnPadUp);
    registry.Add<ControlLayoutScript>("ControlLayoutScript");
    registry.Add<SoundSettingsScript>("SoundSettingsScript")
        .Method("OnClickSound", &SoundSettingsScript::OnClickSound)
        .Method("OnClickMusic", &SoundSettingsScript::OnClickMusic)
        .Method("OnClickLanguage", &SoundSettingsScript::OnClickLanguage);
    registry.Add<UndoButtonScript>("UndoButtonScript").Method("OnClickUndo", &UndoButtonScript::OnClickUndo);
}
