// The notice that progress cannot be saved, on its own: how often it asks the store, and that
// its words follow the language while it is up.
#include <gtest/gtest.h>

#include <memory>

#include "game/support/PresentationKit.h"
#include "game/ui/SaveNoticeScript.h"
#include "support/SavingAsTold.h"

namespace {

using presentationtest::PresentationKit;
using testing_support::SavingAsTold;

struct NoticeKit {
    explicit NoticeKit(bool savingAtFirst, const char* language = "en") : saving(std::make_shared<bool>(savingAtFirst)) {
        PresentationKit::Options options;
        options.language = language;
        options.saving = saving;
        kit = std::make_unique<PresentationKit>(options);
        store = kit->savingStore();
        notice = &kit->scene().Instantiate("SaveNotice");
    }
    bool Shown() const { return notice->Find("Panel")->ActiveInHierarchy(); }

    std::shared_ptr<bool> saving;
    SavingAsTold* store = nullptr;
    std::unique_ptr<PresentationKit> kit;
    platform::GameObject* notice = nullptr;
};

// A look at the store is cheap but not free (in a browser it asks the page); twice a second
// tells the player soon enough, and an idle frame costs a counter.
TEST(SaveNotice, AsksTheStoreTwiceASecondAndNoMoreOnceItHasTold) {
    NoticeKit k(true);
    k.kit->Frames(600);
    EXPECT_GE(k.store->Asked(), 600 / SaveNoticeScript::CHECK_EVERY - 1);
    EXPECT_LE(k.store->Asked(), 600 / SaveNoticeScript::CHECK_EVERY + 1);
    EXPECT_FALSE(k.Shown());

    *k.saving = false;
    k.kit->Frames(SaveNoticeScript::CHECK_EVERY);
    EXPECT_TRUE(k.Shown());
    const int asked = k.store->Asked();
    k.kit->Frames(600);
    EXPECT_FALSE(k.Shown());
    EXPECT_EQ(k.store->Asked(), asked);
}

TEST(SaveNotice, ItsWordsFollowALanguageChangedWhileItIsUp) {
    NoticeKit k(false, "en");
    k.kit->Frames(2);
    ASSERT_TRUE(k.Shown());
    platform::GameObject* title = k.notice->Find("Panel/Title");
    EXPECT_EQ(title->text->text, "Progress can't be saved right now");
    k.kit->engine().SetLanguage("ja");
    k.kit->Frames(1);
    EXPECT_EQ(title->text->text, "いまは進み具合を保存できません");
}

// The frames of its showing: it drops into its place, holds in full, fades and is hidden.
TEST(SaveNotice, DropsInHoldsAndFades) {
    NoticeKit k(false);
    const platform::Vec3 home = k.notice->LocalPosition();
    k.kit->Frames(1);
    ASSERT_TRUE(k.Shown());
    platform::GameObject* panel = k.notice->Find("Panel");
    EXPECT_GT(k.notice->LocalPosition().y, home.y) << "starts above its place";
    EXPECT_LT(panel->sprite->tint.a, 255);
    k.kit->Frames(SaveNoticeScript::DROP_FRAMES);
    EXPECT_FLOAT_EQ(k.notice->LocalPosition().y, home.y);
    EXPECT_EQ(panel->sprite->tint.a, 255);
    EXPECT_EQ(panel->Find("Title")->text->color.a, 255);
    k.kit->Frames(SaveNoticeScript::FADE_START - SaveNoticeScript::DROP_FRAMES - 1);
    EXPECT_EQ(panel->sprite->tint.a, 255);
    k.kit->Frames((SaveNoticeScript::LAST_FRAME - SaveNoticeScript::FADE_START) / 2);
    EXPECT_GT(panel->sprite->tint.a, 60);
    EXPECT_LT(panel->sprite->tint.a, 200);
    EXPECT_LT(panel->Find("Detail")->text->color.a, 200);
    k.kit->Frames(SaveNoticeScript::LAST_FRAME);
    EXPECT_FALSE(k.Shown());
    EXPECT_EQ(k.notice->LocalPosition(), home);
}

}  // namespace
