#include "platform/Engine.h"

#include <stdexcept>

#include "platform/Behaviour.h"
#include "platform/Log.h"

namespace platform {
namespace {
Engine* gCurrent = nullptr;

// Contacts go to every behaviour on both objects, after the step; an object removed by an
// earlier callback in the same batch hears nothing more.
void Dispatch(const std::vector<BegunContact>& contacts) {
    for (const BegunContact& c : contacts) {
        for (int side = 0; side < 2; ++side) {
            GameObject* self = (side == 0 ? c.a : c.b).get();
            GameObject* other = (side == 0 ? c.b : c.a).get();
            if (!self || !other || self->IsDestroyed()) continue;
            const std::size_t n = self->Behaviours().size();
            for (std::size_t i = 0; i < n && i < self->Behaviours().size(); ++i) {
                Behaviour& b = *self->Behaviours()[i];
                if (c.trigger) {
                    TriggerContact t{other, side == 0 ? c.colliderB : c.colliderA};
                    b.OnTriggerEnter2D(t);
                } else {
                    Collision2D col{other, side == 0 ? c.relativeVelocity : c.relativeVelocity * -1.0f};
                    b.OnCollisionEnter2D(col);
                }
                if (self->IsDestroyed()) break;
            }
        }
    }
}
}  // namespace

Engine::Engine(EngineServices services, const BehaviourRegistry& registry)
    : services_(std::move(services)), random_(services_.seed) {
    if (!services_.templates) throw std::invalid_argument("Engine needs templates");
    if (!services_.settings) services_.settings = MakeMemorySettings();
    if (!services_.clock) services_.clock = MakeSystemClock();
    if (!services_.audio) services_.audio = MakeSilentAudio(*services_.templates);
    physics_ = std::make_unique<PhysicsWorld>(services_.physics);
    scene_ = std::make_unique<Scene>(*services_.templates, registry);
    scene_->SetRemoveHook([this](GameObject& o) { physics_->Forget(o); });
    gCurrent = this;
}

Engine::~Engine() {
    // Behaviours may reach the engine while the scene goes; keep it current until then.
    scene_.reset();
    physics_.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

void Engine::MakeCurrent() { gCurrent = this; }

void Engine::Post(std::function<void()> work) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(work));
}

void Engine::Frame(float dt, bool draw) {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex_);
        work.swap(posted_);
    }
    for (auto& w : work) w();
    for (std::size_t i = 0; i < hooks_.size(); ++i) hooks_[i](dt);

    input_.BeginFrame(*scene_, services_.screenWidth, services_.screenHeight, dt);
    scene_->RunStarts();
    scene_->RunUpdates(dt);
    // Paused, the world stands still: no scene time, no delayed calls, no physics. Input and
    // the per-frame steps go on, so whatever paused it can also end the pause.
    if (!paused_) {
        scene_->AdvanceTime(dt);
        scene_->RunDueInvokes();
        Dispatch(physics_->Step(*scene_, kFrameTime));
    }
    scene_->FlushDestroyed();
    if (draw && services_.renderer) services_.renderer->Draw(*scene_);
    ++frame_;
}

}  // namespace platform
