/*
 * Sends a line to the engine log first, so it is kept even without a label.
 */
#include "game/ui/DebugLogScript.h"

#include "game/ui/OnScreenLog.h"
#include "platform/Log.h"

void DebugLogScript::T(const std::string& s) {
    platform::Log::Info(s);
    platform::GameObject* label = debugText.get();
    if (label == nullptr || !label->text) return;
    AppendToOnScreenLog(label->text->text, s + "\n");
}
