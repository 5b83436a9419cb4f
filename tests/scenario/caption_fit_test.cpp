// Every caption that ends a try is written inside its bar, in both languages: the longest
// ones are drawn smaller rather than past the bar's rounded ends.
#include <gtest/gtest.h>

#include <string>

#include "game/ui/CaptionScript.h"
#include "scenario/support/ScreenShots.h"

namespace lives_ads {
namespace {

struct FitCase {
    const char* name;
    const char* language;
    const char* text;
};

const FitCase kFitCaptions[] = {
    {"stuck_ja", "ja", "止まっちゃった!"}, {"stuck_en", "en", "Stuck!"},
    {"fell_ja", "ja", "落ちちゃった!"},    {"fell_en", "en", "Fell out!"},
    {"warp_ja", "ja", "ワープで迷子!"},    {"warp_en", "en", "Lost in the warp!"},
    {"swallowed_ja", "ja", "吸い込まれた!"}, {"swallowed_en", "en", "Swallowed!"},
};

// The columns of a screenshot's row band where `test` holds somewhere.
template <class Test>
std::pair<int, int> ColumnsWhere(const Picture& shot, int top, int bottom, Test test) {
    int left = shot.Width(), right = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < shot.Width(); ++x)
            if (test(shot.At(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

class CaptionFit : public Screenshots, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CaptionFit, TheCaptionsWordsStayInsideItsBar) {
    const FitCase& c = GetParam();
    Open({.language = c.language, .width = 1080, .height = 1920});
    ASSERT_TRUE(game->RunUntilPlayable());
    platform::GameObject* caption = CaptionScript::Show(game->scene(), c.text);
    ASSERT_NE(caption, nullptr);
    // Only the caption is drawn, on the plain background, so its words and its bar are all
    // that is light or dark on the picture.
    for (platform::GameObject* o : game->scene().Objects()) {
        bool inCaption = false;
        for (platform::GameObject* p = o; p != nullptr; p = p->Parent()) inCaption = inCaption || p == caption;
        if (inCaption) continue;
        if (o->sprite) o->sprite->enabled = false;
        if (o->text) o->text->color.a = 0;
    }
    game->Frames(CaptionScript::POP_FRAMES + 2);
    auto shot = Shoot(std::string("caption_") + c.name);
    ASSERT_TRUE(shot->Loaded());

    const platform::Vec2 at = OnScreen(caption->WorldPosition());
    const int top = static_cast<int>(at.y) - 30, bottom = static_cast<int>(at.y) + 30;
    const auto bar = ColumnsWhere(*shot, top, bottom, [](platform::Color p) { return Same(p, {0x6B, 0x42, 0x26, 255}, 6); });
    const auto words = ColumnsWhere(*shot, top, bottom, [](platform::Color p) { return Same(p, {0xFF, 0xF6, 0xE8, 255}, 5); });
    ASSERT_LT(bar.first, bar.second);
    ASSERT_LT(words.first, words.second) << "the words are drawn";
    // Clear of the rounded ends: a quarter of the bar's height inside each end.
    const float unit = OnScreen({1, 0, 0}).x - OnScreen({0, 0, 0}).x;
    const int margin = static_cast<int>(0.25f * unit);
    EXPECT_GE(words.first, bar.first + margin) << c.text;
    EXPECT_LE(words.second, bar.second - margin) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionFit, ::testing::ValuesIn(kFitCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lives_ads
