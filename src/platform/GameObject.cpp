#include "platform/GameObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/Behaviour.h"
#include "platform/BehaviourRegistry.h"
#include "platform/Scene.h"
#include "platform/Vec.h"

namespace platform {
namespace {

// A 2D affine map: world = m * local + t, with m = [a b; c d].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Of(const Transform& t) {
        float r = t.rotation * kPi / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * t.scale.x, -sn * t.scale.y, sn * t.scale.x, cs * t.scale.y, t.position.x, t.position.y};
    }
    Affine Then(const Affine& child) const {  // this * child
        return {a * child.a + b * child.c, a * child.b + b * child.d,
                c * child.a + d * child.c, c * child.b + d * child.d,
                a * child.tx + b * child.ty + tx, c * child.tx + d * child.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 Inverse(Vec2 p) const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0};
        float x = p.x - tx, y = p.y - ty;
        return {(d * x - b * y) / det, (-c * x + a * y) / det};
    }
};

// Relaxed is enough: a stamp only has to differ from every stamp handed out before it.
std::atomic<std::uint64_t> gTransformStamp{0};
// The same for changes of activity and of parents, which is what activity in the hierarchy
// depends on; most frames change neither.
std::atomic<std::uint64_t> gActivityStamp{0};

Affine WorldAffine(const GameObject& o) {
    const GameObject::WorldMap& w = o.World();
    return {w.a, w.b, w.c, w.d, w.tx, w.ty};
}

}  // namespace

ObjectRef::ObjectRef(GameObject* object) {
    if (object) {
        object_ = object->weak_from_this();
        raw_ = object;
    }
}

GameObject* ObjectRef::get() const {
    // The scene holds the only owning pointer and lets it go only at the end of a frame, on
    // the thread that runs the frame, so an object not yet expired stays valid until then.
    return object_.expired() ? nullptr : raw_;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) { Moved(); }

GameObject::~GameObject() = default;

void GameObject::SetParent(GameObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Moved();
    ActivityChanged();
}

void GameObject::Moved() { transformVersion_ = gTransformStamp.fetch_add(1, std::memory_order_relaxed) + 1; }

void GameObject::ActivityChanged() { gActivityStamp.fetch_add(1, std::memory_order_relaxed); }

bool GameObject::ActiveInHierarchy() const {
    const std::uint64_t stamp = gActivityStamp.load(std::memory_order_relaxed);
    if (stamp == activityStamp_) return activeInHierarchy_;
    bool active = true;
    for (const GameObject* o = this; o && active; o = o->parent_) active = o->active_;
    activeInHierarchy_ = active;
    activityStamp_ = stamp;
    return active;
}

const GameObject::WorldMap& GameObject::World() const {
    const std::uint64_t version = TransformVersion();
    if (version == worldVersion_) return world_;
    // Built from this object up, one ancestor at a time; reusing the parent's kept map would
    // group the same products the other way and round differently.
    Affine m = Affine::Of(local_);
    for (const GameObject* p = parent_; p; p = p->parent_) m = Affine::Of(p->local_).Then(m);
    world_ = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    worldVersion_ = version;
    return world_;
}

GameObject* GameObject::Find(const std::string& childPath) const {
    const GameObject* at = this;
    std::size_t start = 0;
    while (at && start <= childPath.size()) {
        std::size_t slash = childPath.find('/', start);
        std::string part = childPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (GameObject* c : at->children_)
            if (c->name_ == part) { next = c; break; }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

float GameObject::LocalRotation() const { return NormalizeDegrees(local_.rotation); }

// Depth is a plain sum of the local depths, added from the root down.
float GameObject::WorldDepth() const {
    return parent_ ? parent_->WorldDepth() + local_.position.z : local_.position.z;
}

Vec3 GameObject::WorldPosition() const {
    if (!parent_) return local_.position;
    Vec2 p = parent_->LocalToWorld(local_.position.xy());
    return {p.x, p.y, parent_->WorldDepth() + local_.position.z};
}

void GameObject::SetWorldPosition(Vec3 p) {
    if (!parent_) { SetLocalPosition(p); return; }
    Vec2 local = parent_->WorldToLocal(p.xy());
    SetLocalPosition({local.x, local.y, p.z - parent_->WorldDepth()});
}

float GameObject::WorldRotation() const {
    Affine m = WorldAffine(*this);
    float det = m.a * m.d - m.b * m.c;
    float angle = det < 0 ? std::atan2(-m.c, -m.a) : std::atan2(m.c, m.a);
    return NormalizeDegrees(angle * 180.0f / kPi);
}

Vec3 GameObject::WorldScale() const {
    Affine m = WorldAffine(*this);
    float det = m.a * m.d - m.b * m.c;
    float sx = std::sqrt(m.a * m.a + m.c * m.c);
    float sy = std::sqrt(m.b * m.b + m.d * m.d);
    float sz = local_.scale.z;
    for (const GameObject* p = parent_; p; p = p->parent_) sz *= p->local_.scale.z;
    return {det < 0 ? -sx : sx, sy, sz};
}

Vec2 GameObject::LocalToWorld(Vec2 local) const { return WorldAffine(*this).Apply(local); }
Vec2 GameObject::WorldToLocal(Vec2 world) const { return WorldAffine(*this).Inverse(world); }

std::uint64_t GameObject::TransformVersion() const {
    std::uint64_t v = transformVersion_;
    for (const GameObject* p = parent_; p; p = p->parent_) v = std::max(v, p->transformVersion_);
    return v;
}

void GameObject::CollidersChanged() {
    ++colliderVersion_;
    scene_->physicsStale_ = true;
}

Rigidbody2D& GameObject::AddBody(BodyType type) {
    if (!body) {
        body = std::make_unique<Rigidbody2D>();
        scene_->physicsStale_ = true;
    }
    body->SetType(type);
    return *body;
}

AudioSource& GameObject::AddAudio() {
    if (!audio) audio = std::make_unique<AudioSource>();
    return *audio;
}

Behaviour& GameObject::AddBehaviour(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& b = *behaviour;
    b.object_ = this;
    scene_->Registry().Bind(b);
    behaviours_.push_back(std::move(behaviour));
    kindsFound_.clear();  // a kind not found before may be found now
    scene_->withBehavioursStale_ = true;
    if (live_) {
        b.Awake();
        scene_->startQueue_.push_back(ObjectRef(this));
    }
    return b;
}

Behaviour* GameObject::GetBehaviour(const std::string& typeName) const {
    for (auto& b : behaviours_)
        if (b->TypeName() == typeName) return b.get();
    return nullptr;
}

}  // namespace platform
