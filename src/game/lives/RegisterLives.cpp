#include "game/Registration.h"
#include "game/lives/LastDonutScript.h"
#include "game/lives/LifeScript.h"
#include "game/lives/NextLifeScript.h"
#include "game/lives/RemainTimerScript.h"
#include "game/lives/TimeHandleScript.h"
#include "platform/BehaviourRegistry.h"

void RegisterLivesBehaviours(platform::BehaviourRegistry& registry) {
    registry.Add<TimeHandleScript>("TimeHandleScript").Field("mMessageText", &TimeHandleScript::mMessageText);
    registry.Add<LifeScript>("LifeScript").Field("lifeDonuts", &LifeScript::lifeDonuts);
    registry.Add<NextLifeScript>("NextLifeScript");
    registry.Add<LastDonutScript>("LastDonutScript");
    registry.Add<RemainTimerScript>("RemainTimerScript").Method("OnClickVideo", &RemainTimerScript::OnClickVideo);
}
