#include "platform/Scene.h"

#include <algorithm>

#include "platform/Behaviour.h"
#include "platform/BehaviourRegistry.h"
#include "platform/CheckedJson.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace platform {

Scene::Scene(Templates& templates, const BehaviourRegistry& registry) : templates_(templates), registry_(registry) {}

Scene::~Scene() {
    // Children point at parents; drop the tree links first so no destructor walks a freed parent.
    for (auto& o : objects_) { o->parent_ = nullptr; o->children_.clear(); }
    objects_.clear();
}

GameObject& Scene::NewObject(const std::string& name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, name);
    object->serial_ = nextSerial_++;
    objects_.push_back(object);
    ObjectsChanged();
    if (parent) object->SetParent(parent);
    return *object;
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    GameObject& o = NewObject(name, parent);
    o.live_ = true;
    return o;
}

GameObject& Scene::Instantiate(const std::string& templatePath, Vec3 position, float rotation, GameObject* parent) {
    const nlohmann::json& d = templates_.Template(templatePath);
    GameObject& root = Build(d, templates_.TemplateFile(templatePath), parent);
    root.SetName(templatePath + "(Clone)");
    root.SetWorldPosition(position);
    root.SetLocalRotation(rotation);
    Awaken(root);
    return root;
}

GameObject& Scene::Instantiate(const std::string& templatePath) {
    const nlohmann::json& d = templates_.Template(templatePath);
    GameObject& root = Build(d, templates_.TemplateFile(templatePath), nullptr);
    root.SetName(templatePath + "(Clone)");
    Awaken(root);
    return root;
}

void Scene::CheckTemplate(const std::string& templatePath) {
    const std::size_t before = objects_.size();
    Build(templates_.Template(templatePath), templates_.TemplateFile(templatePath), nullptr);
    RollBack(before);
}

void Scene::LoadScene(const std::string& name) {
    const nlohmann::json& d = templates_.SceneFile(name);
    const std::string file = templates_.SceneFileName(name);
    for (auto& [key, value] : d.items())
        if (key != "camera" && key != "objects" && key != "requires")
            throw TemplateError(file + ": unknown key '" + key + "'");
    if (d.contains("requires")) {
        if (!d["requires"].is_array()) throw TemplateError(file + ": requires: expected a list");
        for (const auto& path : d["requires"]) {
            if (!path.is_string()) throw TemplateError(file + ": requires: expected template paths");
            // Built from the same parsed file, a template that was whole once is whole again.
            const std::string required = path.get<std::string>();
            if (templates_.TemplateChecked(required)) continue;
            CheckTemplate(required);
            templates_.MarkTemplateChecked(required);
        }
    }
    if (d.contains("camera")) ReadCamera(d["camera"], checked::Where{file, "camera"});
    std::vector<GameObject*> roots;
    if (d.contains("objects")) {
        if (!d["objects"].is_array()) throw TemplateError(file + ": objects: expected a list");
        for (const auto& od : d["objects"]) roots.push_back(&Build(od, file, nullptr));
    }
    // Every scene object is created before any of them wakes, so creation steps can find
    // each other by name.
    for (GameObject* r : roots) Awaken(*r);
}

void Scene::Clear() {
    for (auto& o : objects_) Destroy(o.get());
    startQueue_.clear();
    delayed_.clear();
    FlushDestroyed();
    camera_ = Camera{};
}

void Scene::ReadCamera(const nlohmann::json& c, const checked::Where& w) {
    checked::OnlyKeys(c, w, {"size", "position", "background"});
    // Read whole before any of it is kept, so a refused camera leaves the old one as it was.
    Camera camera = camera_;
    if (c.contains("size")) {
        camera.orthographicSize = checked::Number(c["size"], w / "size");
        // Zero shows the whole world in one point and a negative size turns it upside down.
        if (!(camera.orthographicSize > 0)) (w / "size").Fail("expected a number above 0");
    }
    if (c.contains("position")) camera.position = checked::Pair(c["position"], w / "position");
    if (c.contains("background")) camera.background = checked::ParseColor(c["background"], w / "background");
    camera_ = camera;
}

void Scene::Awaken(GameObject& root) {
    std::vector<GameObject*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i)
        for (GameObject* c : tree[i]->children_) tree.push_back(c);
    for (GameObject* o : tree) o->live_ = true;
    for (GameObject* o : tree) {
        if (o->destroyed_) continue;
        if (o->audio && o->audio->playOnAwake) o->audio->Play();
        for (std::size_t i = 0; i < o->behaviours_.size(); ++i) o->behaviours_[i]->Awake();
        if (!o->behaviours_.empty()) startQueue_.push_back(ObjectRef(o));
    }
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    object->destroyed_ = true;
    anyDestroyed_ = true;
    for (GameObject* c : object->children_) Destroy(c);
}

void Scene::FlushDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    for (auto& o : objects_) {
        if (!o->destroyed_) continue;
        if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
    }
    for (auto& o : objects_) {
        if (o->destroyed_ && onRemove_) onRemove_(*o);
    }
    std::vector<std::shared_ptr<GameObject>> removed;
    ObjectsChanged();
    std::erase_if(objects_, [&](const std::shared_ptr<GameObject>& o) {
        if (!o->destroyed_) return false;
        removed.push_back(o);
        return true;
    });
    for (auto& o : removed) { o->parent_ = nullptr; o->children_.clear(); }
    removed.clear();  // the last owners: references to them now read as gone
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name_ == name && !o->destroyed_) return o.get();
    return nullptr;
}

GameObject* Scene::FindPath(const std::string& path) const {
    auto slash = path.find('/');
    if (slash == std::string::npos) return Find(path);
    std::string rootName = path.substr(0, slash);
    for (auto& o : objects_)
        if (o->name_ == rootName && !o->destroyed_)
            if (GameObject* found = o->Find(path.substr(slash + 1))) return found;
    return nullptr;
}

const std::vector<GameObject*>& Scene::PhysicsObjects() {
    if (physicsStale_) {
        withPhysics_.clear();
        for (auto& o : objects_)
            if (o->body || !o->colliders.empty()) withPhysics_.push_back(o.get());
        physicsStale_ = false;
    }
    return withPhysics_;
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

void Scene::RunStarts() {
    // Objects made by a start step start in the same pass, in creation order.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        GameObject* o = startQueue_[i].get();
        if (!o || o->destroyed_) continue;
        for (std::size_t b = 0; b < o->behaviours_.size(); ++b) {
            Behaviour& beh = *o->behaviours_[b];
            if (beh.started_) continue;
            beh.started_ = true;
            beh.Start();
            if (o->destroyed_) break;
        }
    }
    startQueue_.clear();
}

void Scene::RunUpdates(float dt) {
    if (withBehavioursStale_) {
        updaters_.clear();
        for (auto& o : objects_)
            for (auto& b : o->behaviours_)
                if (b->hasUpdate_) updaters_.push_back({o.get(), b.get()});
        withBehavioursStale_ = false;
    }
    // Objects made during this pass have not started; they get their first frame next time,
    // so the list as it stands now is the whole pass. The scene keeps every object,
    // destroyed ones too, until FlushDestroyed, so its pointers hold through the pass.
    // Whether an object takes part is settled once, at its first behaviour; once it is
    // destroyed its later behaviours are skipped.
    const std::size_t count = updaters_.size();
    GameObject* current = nullptr;
    bool skip = false;
    bool lostStep = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Updater u = updaters_[i];
        if (u.object != current) {
            current = u.object;
            skip = current->destroyed_ || !current->live_ || !current->ActiveInHierarchy();
        }
        if (skip || current->destroyed_) continue;
        Behaviour& beh = *u.behaviour;
        if (!beh.started_ || !beh.hasUpdate_) continue;
        beh.Update(dt);
        lostStep |= !beh.hasUpdate_;
    }
    if (lostStep && !withBehavioursStale_)
        std::erase_if(updaters_, [](const Updater& u) { return !u.behaviour->hasUpdate_; });
}

void Scene::ScheduleInvoke(Behaviour& behaviour, const std::string& method, float seconds) {
    delayed_.push_back({time_ + seconds, nextDelayOrder_++, ObjectRef(&behaviour.gameObject()), &behaviour, method});
}

void Scene::RunDueInvokes() {
    if (delayed_.empty()) return;
    // Calls scheduled by these calls wait for the next run.
    std::vector<Delayed> due;
    std::erase_if(delayed_, [&](const Delayed& d) {
        if (d.due > time_ + 1e-9) return false;
        due.push_back(d);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& d : due) {
        GameObject* o = d.object.get();
        if (!o || o->destroyed_) continue;  // dropped with its object
        d.behaviour->CallMethod(d.method);
    }
}

}  // namespace platform
