/*
 * Enters the display, instruction, caption and notice scripts in the behaviour registry by name,
 * with the fields and the one handler that are reachable by string.
 */
#include "game/ui/CaptionScript.h"
#include "game/ui/DebugLogScript.h"
#include "game/ui/DisplaySettingScript.h"
#include "game/ui/EyeScript.h"
#include "game/ui/FingerScript.h"
#include "game/ui/InstScript.h"
#include "game/ui/PieceCardScript.h"
#include "game/ui/RegisterUiParts.h"
#include "game/ui/SaveNoticeScript.h"
#include "game/ui/TrainingScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterPresentationBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<DisplaySettingScript>("DisplaySettingScript").Field("verticalDisp", &DisplaySettingScript::verticalDisp);
    registry.Add<InstScript>("InstScript");
    registry.Add<TrainingScript>("TrainingScript");
    registry.Add<FingerScript>("FingerScript");
    registry.Add<EyeScript>("EyeScript").Field("random", &EyeScript::random);
    registry.Add<DebugLogScript>("DebugLogScript");
    registry.Add<CaptionScript>("CaptionScript");
    // The class default is 4.75. With a panel 0.5 high and a margin of 0.1 on both sides, the
    // notice moves above the row once the visible top reaches 5.45.
    registry.Add<SaveNoticeScript>("SaveNoticeScript").Field("rowTop", &SaveNoticeScript::rowTop);
    registry.Add<PieceCardScript>("PieceCardScript").Method("OnClickClose", &PieceCardScript::OnClickClose);
}
