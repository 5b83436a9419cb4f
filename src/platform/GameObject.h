#pragma once
// A scene object: a name, a place in the object tree, a transform, the components on it
// and the behaviours attached to it. The Scene owns every object; everyone else keeps an
// ObjectRef, which reads as gone once the object has been removed at the end of a frame.
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Physics2D.h"
#include "platform/PointerArea.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextLabel.h"
#include "platform/Transform.h"

namespace platform {

class Behaviour;
class Scene;
class GameObject;

// A weak reference to a scene object. Never dangles: once the object has been removed it
// reads as empty. A destroyed object still answers until the end of the frame.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);  // NOLINT: implicit on purpose, refs are taken everywhere
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

private:
    std::weak_ptr<GameObject> object_;
    // The object itself, answered while the weak pointer has not expired: reading whether it
    // expired is one load, where taking a lock is two atomic read-modify-writes.
    GameObject* raw_ = nullptr;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // --- identity and tree ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // Reparents, keeping the local transform.
    void SetParent(GameObject* parent);
    // Finds a descendant by child path, "Canvas/Text": each part names a direct child.
    GameObject* Find(const std::string& childPath) const;
    // Path from the root, "Parent/Child".
    std::string Path() const;
    bool IsActive() const { return active_; }
    void SetActive(bool active) {
        if (active_ == active) return;
        active_ = active;
        ActivityChanged();
    }
    // Active, and so is every ancestor.
    bool ActiveInHierarchy() const;
    // Marked for removal at the end of this frame.
    bool IsDestroyed() const { return destroyed_; }
    // Unique, increasing with creation: fixes the order of steps and of drawing ties.
    std::uint64_t Serial() const { return serial_; }

    // --- transform ---
    Transform& Local() { Moved(); return local_; }
    const Transform& Local() const { return local_; }
    Vec3 LocalPosition() const { return local_.position; }
    void SetLocalPosition(Vec3 p) { Moved(); local_.position = p; }
    // Local rotation about z in degrees, read back as 0 to under 360.
    float LocalRotation() const;
    void SetLocalRotation(float degrees) { Moved(); local_.rotation = degrees; }
    void Rotate(float degrees) { SetLocalRotation(local_.rotation + degrees); }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalScale(Vec3 s) { Moved(); local_.scale = s; }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    // World rotation (degrees) and world scale through the parents; a mirrored parent
    // (negative x scale) mirrors the child's angle too.
    float WorldRotation() const;
    Vec3 WorldScale() const;
    // Local point of this object to world, and back.
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;
    // Changes whenever this object's or an ancestor's transform may have changed (never
    // back to an earlier value).
    std::uint64_t TransformVersion() const;

    // --- components (each optional, at most one of a kind but colliders) ---
    std::optional<SpriteRenderer> sprite;
    std::optional<SpriteMask> mask;
    std::optional<TextLabel> text;
    std::optional<Canvas> canvas;
    std::unique_ptr<Rigidbody2D> body;
    std::vector<Collider2D> colliders;
    std::unique_ptr<AudioSource> audio;
    std::optional<PointerArea> pointer;

    // Adds a body at run time (it joins the world at the next physics step).
    Rigidbody2D& AddBody(BodyType type);
    AudioSource& AddAudio();
    // Call when colliders are added, removed or changed in place, so physics rebuilds them
    // (and finds an object that had none before).
    void CollidersChanged();
    std::uint64_t ColliderVersion() const { return colliderVersion_; }

    // --- behaviours ---
    // Attaches a behaviour made by the caller; its creation step runs when the object's
    // tree is complete (Scene::Instantiate) or at once for objects already live.
    Behaviour& AddBehaviour(std::unique_ptr<Behaviour> behaviour);
    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        return static_cast<T&>(AddBehaviour(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // The first behaviour that is a T, or null. Game code asks the same object for the same
    // kind every frame, so each answer is kept until a behaviour is added.
    template <class T>
    T* GetBehaviour() const {
        const std::type_info& kind = typeid(T);
        for (const KindFound& k : kindsFound_)
            if (*k.kind == kind) return static_cast<T*>(k.found);
        T* found = nullptr;
        for (auto& b : behaviours_)
            if ((found = dynamic_cast<T*>(b.get()))) break;
        kindsFound_.push_back({&kind, const_cast<void*>(static_cast<const void*>(found))});
        return found;
    }
    Behaviour* GetBehaviour(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

    // The world map of this object (world = a*x + b*y + tx, c*x + d*y + ty), kept until its
    // transform or an ancestor's changes: reading world places is then a lookup, not a
    // chain of sines and cosines.
    struct WorldMap {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    const WorldMap& World() const;

private:
    friend class Scene;
    // Every change of any transform takes a fresh stamp from one process-wide count, so the
    // largest stamp along the parent chain changes whenever anything on the chain changed.
    void Moved();
    // Any object's activity or parent changed: every kept answer of ActiveInHierarchy is stale.
    static void ActivityChanged();
    float WorldDepth() const;
    Scene* scene_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform local_;
    bool active_ = true;
    bool destroyed_ = false;
    bool live_ = false;  // creation steps have run
    std::uint64_t serial_ = 0;
    std::uint64_t transformVersion_ = 0;
    mutable WorldMap world_;
    mutable std::uint64_t worldVersion_ = 0;  // the TransformVersion world_ was made at; 0: never
    mutable std::uint64_t activityStamp_ = ~std::uint64_t{0};  // when activeInHierarchy_ was found
    mutable bool activeInHierarchy_ = true;
    std::uint64_t colliderVersion_ = 0;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    struct KindFound {
        const std::type_info* kind;
        void* found;  // the T* answered for that kind (or null)
    };
    mutable std::vector<KindFound> kindsFound_;
};

}  // namespace platform
