#pragma once
// Log lines that also show on screen: every line goes to the engine log, and when a label
// has been set it is appended there too, one line each. The ad test scene points the label
// at its "Canvas/Text" so a tester sees what the broker and the taps did without a console.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class DebugLogScript : public platform::Behaviour {
public:
    // The object whose text label receives the lines; empty until set. A label that has
    // been removed reads as empty, so lines then go to the engine log only.
    static inline platform::ObjectRef debugText;
    // No label, as a fresh process starts.
    static void ResetStatics() { debugText = {}; }

    static void SetDebugLogText(platform::ObjectRef t) { debugText = t; }
    static void T(const std::string& s);
};
