#pragma once
// The live scene: every object, the behaviours waiting for their start step, the delayed
// calls and the main camera. Objects removed during a frame are marked and taken out in one
// place at its end (FlushDestroyed), so no loop walks a list that changes under it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace platform {

class Templates;
class BehaviourRegistry;
namespace checked {
struct Where;
}

class Scene {
public:
    Scene(Templates& templates, const BehaviourRegistry& registry);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // An empty object (no behaviours yet), live at once.
    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    // An instance of a template, named after it with "(Clone)" appended, at a world
    // position and rotation (degrees). Its behaviours' creation steps run before this
    // returns; their start steps run before their first frame. Throws TemplateError.
    GameObject& Instantiate(const std::string& templatePath, Vec3 position, float rotation = 0,
                            GameObject* parent = nullptr);
    // Same, at the template's own stored position and rotation.
    GameObject& Instantiate(const std::string& templatePath);
    // Builds an object tree from a description (see Templates.h); `file` names it in errors.
    GameObject& Build(const nlohmann::json& description, const std::string& file,
                      GameObject* parent = nullptr);
    // Loads a scene file: its camera, the templates it cannot run without ("requires",
    // each built once and thrown away, so a damaged one stops the load here rather than
    // leaving a hole in the middle of play) and its objects.
    void LoadScene(const std::string& name);
    // Removes every object, start step and delayed call at once, between frames: the next
    // LoadScene starts from an empty scene and the camera as a new scene's.
    void Clear();
    // Builds a template's tree and removes it again at once; throws TemplateError.
    void CheckTemplate(const std::string& templatePath);

    // Marks the object and its descendants for removal at the end of the frame.
    void Destroy(GameObject* object);
    // Removes everything marked; references to removed objects then read as gone.
    void FlushDestroyed();

    // First live object with this name (roots and children), or null.
    GameObject* Find(const std::string& name) const;
    // A root object by name followed by a child path: "Canvas/Text".
    GameObject* FindPath(const std::string& path) const;
    // Every live object in creation order.
    std::vector<GameObject*> Objects() const;
    // The same objects without a copy, for a pass that neither creates nor removes any.
    const std::vector<std::shared_ptr<GameObject>>& ObjectList() const { return objects_; }
    std::size_t ObjectCount() const { return objects_.size(); }
    // The objects that carry a body or colliders, in creation order, destroyed ones too
    // until they are removed: the physics step walks these, not the whole scene. An object
    // gets onto it when created, or when a body or colliders are added to it later
    // (AddBody, CollidersChanged).
    const std::vector<GameObject*>& PhysicsObjects();

    // --- steps, in the order the engine calls them each frame ---
    void RunStarts();
    void RunUpdates(float dt);
    // Advances scene time and runs the delayed calls that are due.
    void RunDueInvokes();
    void AdvanceTime(double seconds) { time_ += seconds; }
    double Time() const { return time_; }

    // Schedules a call of `method` on `behaviour` (see Behaviour::Invoke).
    void ScheduleInvoke(Behaviour& behaviour, const std::string& method, float seconds);

    // Called for each object as it is removed (the engine drops its physics body here).
    void SetRemoveHook(std::function<void(GameObject&)> hook) { onRemove_ = std::move(hook); }

    Camera& MainCamera() { return camera_; }
    const Camera& MainCamera() const { return camera_; }
    Templates& GetTemplates() { return templates_; }
    const BehaviourRegistry& Registry() const { return registry_; }

private:
    friend class GameObject;
    GameObject& NewObject(const std::string& name, GameObject* parent);
    void Awaken(GameObject& root);
    void RollBack(std::size_t objectCount);
    // The object list changed: both kept sub-lists are made again when next asked for.
    void ObjectsChanged() { withBehavioursStale_ = true; physicsStale_ = true; }
    // The scene file's camera block: size, position and background colour.
    void ReadCamera(const nlohmann::json& camera, const checked::Where& where);
    void Bind(GameObject& object, const nlohmann::json& d, const std::string& file,
              GameObject& root, std::vector<std::function<void()>>& late);

    struct Delayed {
        double due;
        std::uint64_t order;
        ObjectRef object;
        Behaviour* behaviour;
        std::string method;
    };

    Templates& templates_;
    const BehaviourRegistry& registry_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    // The behaviours with a per-frame step, object by object in creation order: most
    // objects carry none and many behaviours have no such step, and the per-frame pass need
    // not look at them. Made again from objects_ when stale; a behaviour found to have no
    // step leaves it after the pass that found it.
    struct Updater {
        GameObject* object;
        Behaviour* behaviour;
    };
    std::vector<Updater> updaters_;
    bool withBehavioursStale_ = true;
    std::vector<GameObject*> withPhysics_;
    bool physicsStale_ = true;
    std::vector<ObjectRef> startQueue_;
    std::vector<Delayed> delayed_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t nextDelayOrder_ = 0;
    double time_ = 0;
    bool anyDestroyed_ = false;
    std::function<void(GameObject&)> onRemove_;
    Camera camera_;
};

}  // namespace platform
