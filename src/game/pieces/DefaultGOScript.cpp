#include "game/pieces/DefaultGOScript.h"

#include "game/flow/StatusControlScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

// Half the width of the playfield box; its half height is the status holder's OUT_OF_RANGE.
constexpr float kPlayfieldHalfWidth = 15.0f;
// Sliding off is counted in frames: the same distance every frame, whatever the frame time.
constexpr float kEraseStepPerFrame = 0.2f;

bool OutsidePlayfield(platform::Vec3 p) {
    const float halfHeight = static_cast<float>(StatusControlScript::OUT_OF_RANGE);
    return p.y < -halfHeight || p.y > halfHeight || p.x < -kPlayfieldHalfWidth ||
           p.x > kPlayfieldHalfWidth;
}

}  // namespace

void DefaultGOScript::InvokeOnTime(InvokeAction ia, float timeLag) {
    switch (ia) {
        case FALL: Invoke("FallMe", timeLag); break;
        case ERASE: Invoke("EraseMe", timeLag); break;
        default: break;  // an unknown exit schedules nothing
    }
}

void DefaultGOScript::FallMe() {
    gameObject().AddBody(platform::BodyType::Dynamic);
}

void DefaultGOScript::EraseMe() {
    eraseInd = true;
}

void DefaultGOScript::Update(float dt) {
    platform::GameObject& piece = gameObject();
    // Where the piece stands can only have changed with its transform or a parent's.
    const std::uint64_t version = piece.TransformVersion();
    if (version != placeVersion) {
        placeVersion = version;
        outside = OutsidePlayfield(piece.WorldPosition());
    }
    if (outside) scene().Destroy(&piece);
    if (eraseInd) piece.SetWorldPosition(piece.WorldPosition() + platform::Vec3{-kEraseStepPerFrame, 0, 0});
}
