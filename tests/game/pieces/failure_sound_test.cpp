// The failure-sound object lives exactly as long as its sound.
#include "game/support/PiecesWorld.h"

namespace pieces_test {
namespace {

class FailureSoundTest : public PiecesWorld {
protected:
    void SetUp() override {
        PiecesWorld::SetUp();
        CopyGameTemplate("NGSound");
    }
};

TEST_F(FailureSoundTest, PlaysByItselfAndGoesInTheFirstFrameItsSoundHasEnded) {
    WriteSilentClip("ng", 11025);  // half a second
    platform::GameObject& ng = scene().Instantiate("NGSound");
    platform::ObjectRef ref = &ng;
    ASSERT_TRUE(ng.audio);
    EXPECT_TRUE(ng.audio->IsPlaying()) << "the sound starts as soon as the object exists";

    int frames = 0;
    while (ref && frames < 120) {
        const bool playing = ng.audio->IsPlaying();
        Frame();
        ++frames;
        EXPECT_EQ(bool(ref), playing) << "frame " << frames;
    }
    EXPECT_FALSE(ref);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32);
}

TEST_F(FailureSoundTest, ASoundThatCannotPlayDoesNotKeepTheObject) {
    // No "ng" clip in this assets folder.
    platform::ObjectRef ref = &scene().Instantiate("NGSound");
    Frame();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace pieces_test
