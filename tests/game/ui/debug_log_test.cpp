// The on-screen log: every line reaches the engine log; the label, once set, collects them.
#include <gtest/gtest.h>

#include "game/ui/DebugLogScript.h"
#include "game/ui/OnScreenLog.h"
#include "game/support/PresentationKit.h"

namespace {

using presentationtest::PresentationKit;

// Checks that DebugLogScript::T sends each line to the engine log and, when the object held in
// debugText has a text label, also appends the line and a newline to that label. MakeLabel builds
// such an object, and a test hands it over through SetDebugLogText or the field itself before it
// calls T. The field is static, so the label set last receives the lines, and the first test needs
// it to be empty.
platform::GameObject& MakeLabel(PresentationKit& kit, const std::string& start = "") {
    auto& object = kit.scene().CreateObject("Text");
    object.text = platform::TextLabel{};
    object.text->text = start;
    return object;
}

TEST(DebugLog, WithoutALabelLinesGoToTheEngineLogOnly) {
    PresentationKit kit;
    platform::LogCapture log;
    DebugLogScript::T("Request");
    EXPECT_TRUE(log.Contains("Request"));
    EXPECT_FALSE(DebugLogScript::debugText);
}

TEST(DebugLog, ALabelCollectsEveryLineAfterItsOwnText) {
    PresentationKit kit;
    platform::LogCapture log;
    auto& label = MakeLabel(kit, "log:\n");
    DebugLogScript::SetDebugLogText(&label);
    DebugLogScript::T("TouchPosion x:1.5 y:-2");
    DebugLogScript::T("Finish");
    EXPECT_EQ(label.text->text, "log:\nTouchPosion x:1.5 y:-2\nFinish\n");
    EXPECT_TRUE(log.Contains("TouchPosion x:1.5 y:-2"));
    EXPECT_TRUE(log.Contains("Finish"));

    // The test scene may hand over the field directly; the last label set wins.
    auto& other = MakeLabel(kit);
    DebugLogScript::debugText = &other;
    DebugLogScript::T("Skip");
    EXPECT_EQ(other.text->text, "Skip\n");
    EXPECT_EQ(label.text->text, "log:\nTouchPosion x:1.5 y:-2\nFinish\n");
}

TEST(DebugLog, ARemovedOrLabellessObjectIsSkippedAndTheLineStillLogged) {
    PresentationKit kit;
    platform::LogCapture log;
    auto& label = MakeLabel(kit);
    DebugLogScript::SetDebugLogText(&label);
    kit.scene().Destroy(&label);
    // The frame lets the removal go through before T runs. From here on the label reference must
    // not be used.
    kit.Frame();
    DebugLogScript::T("after removal");
    EXPECT_TRUE(log.Contains("after removal"));

    auto& bare = kit.scene().CreateObject("NoLabel");
    DebugLogScript::SetDebugLogText(&bare);
    DebugLogScript::T("no label");
    EXPECT_TRUE(log.Contains("no label"));
    EXPECT_FALSE(bare.text);
}

}  // namespace

TEST(DebugLog, ALongRunningLabelKeepsOnlyItsNewestWholeLines) {
    PresentationKit kit;
    auto& label = MakeLabel(kit);
    DebugLogScript::SetDebugLogText(&label);
    for (int i = 0; i < 2000; ++i) DebugLogScript::T("line " + std::to_string(i));
    const std::string& text = label.text->text;
    EXPECT_LE(text.size(), kOnScreenLogLimit);
    EXPECT_EQ(text.rfind("line 1999\n"), text.size() - 10);
    // Searching backwards from position 0 can match only at the very start, so a label cut inside
    // a line, such as "ne 1500", fails.
    EXPECT_EQ(text.rfind("line ", 0), 0u) << "the label starts at a whole line";
}
