// Builds object trees from their JSON descriptions (see Templates.h for the format).
// Every error names the file and the key, and leaves the scene as it was.
#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/Behaviour.h"
#include "platform/BehaviourRegistry.h"
#include "platform/CheckedJson.h"
#include "platform/Scene.h"
#include "platform/Templates.h"

namespace platform {
namespace {

using json = nlohmann::json;

using checked::Flag;
using checked::Integer;
using checked::Number;
using checked::OnlyKeys;
using checked::Pair;
using checked::ParseColor;
using checked::Points;
using checked::Text;
using checked::Triple;
using checked::Where;

// A bare string is short for an object with only a sprite: "coin" means the same as {"sprite":
// "coin"}. Keys left out keep the defaults of SpriteRenderer.
SpriteRenderer ParseSprite(const json& v, const Where& w) {
    SpriteRenderer s;
    if (v.is_string()) { s.sprite = v.get<std::string>(); return s; }
    OnlyKeys(v, w, {"sprite", "order", "mask", "tint", "size", "enabled", "ambient"});
    if (!v.contains("sprite")) (w / "sprite").Fail("missing");
    s.sprite = Text(v["sprite"], w / "sprite");
    if (v.contains("order")) s.sortingOrder = Integer(v["order"], w / "order");
    if (v.contains("mask")) {
        std::string m = Text(v["mask"], w / "mask");
        if (m == "none") s.mask = MaskInteraction::None;
        else if (m == "inside") s.mask = MaskInteraction::VisibleInsideMask;
        else (w / "mask").Fail("expected \"none\" or \"inside\"");
    }
    if (v.contains("tint")) s.tint = ParseColor(v["tint"], w / "tint");
    if (v.contains("size")) s.size = Pair(v["size"], w / "size");
    if (v.contains("enabled")) s.enabled = Flag(v["enabled"], w / "enabled");
    if (v.contains("ambient")) s.ambient = Flag(v["ambient"], w / "ambient");
    return s;
}

// Reads one shape and its material. The shape keys fill the same Collider2D, so a counter notes
// how many were given and the check after them lets only one through.
Collider2D ParseCollider(const json& c, const Where& w) {
    OnlyKeys(c, w, {"type", "circle", "box", "plank", "polygon", "chain", "loop", "trigger", "density", "friction", "restitution"});
    Collider2D col;
    int shapes = 0;
    if (c.contains("circle")) {
        ++shapes;
        const auto& s = c["circle"];
        OnlyKeys(s, w / "circle", {"radius", "offset"});
        col.kind = ShapeKind::Circle;
        col.radius = Number(s.value("radius", json(0.5)), w / "circle.radius");
        if (s.contains("offset")) col.offset = Pair(s["offset"], w / "circle.offset");
    }
    if (c.contains("box")) {
        ++shapes;
        const auto& s = c["box"];
        OnlyKeys(s, w / "box", {"size", "offset", "angle"});
        col.kind = ShapeKind::Box;
        if (s.contains("size")) col.size = Pair(s["size"], w / "box.size");
        if (s.contains("offset")) col.offset = Pair(s["offset"], w / "box.offset");
        if (s.contains("angle")) col.angle = Number(s["angle"], w / "box.angle");
    }
    if (c.contains("plank")) {
        // A thin box from one end point to the other: the natural way to author a slope.
        ++shapes;
        const auto& s = c["plank"];
        OnlyKeys(s, w / "plank", {"from", "to", "thickness"});
        if (!s.contains("from") || !s.contains("to")) (w / "plank").Fail("needs from and to");
        Vec2 a = Pair(s["from"], w / "plank.from"), b = Pair(s["to"], w / "plank.to");
        float t = Number(s.value("thickness", json(0.07)), w / "plank.thickness");
        col.kind = ShapeKind::Box;
        // From [0, 0] to [3, 4] with the default thickness gives a box centred at (1.5, 2), 5 long
        // and 0.07 thick, turned by about 53.13 degrees. atan2 answers in radians, hence the
        // factor.
        col.offset = (a + b) * 0.5f;
        col.size = {(b - a).Length(), t};
        col.angle = std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265358979f;
    }
    if (c.contains("polygon")) {
        ++shapes;
        col.kind = ShapeKind::Polygon;
        col.points = Points(c["polygon"], w / "polygon");
        if (col.points.size() < 3 || col.points.size() > 8) (w / "polygon").Fail("needs 3 to 8 points");
    }
    if (c.contains("chain")) {
        ++shapes;
        col.kind = ShapeKind::Chain;
        col.points = Points(c["chain"], w / "chain");
    }
    // Zero means no shape was given, and two or more that they overwrote each other in col. The
    // loop key is a flag, not a shape, so it is not counted.
    if (shapes != 1) w.Fail("needs exactly one of circle, box, plank, polygon, chain");
    if (c.contains("loop")) col.loop = Flag(c["loop"], w / "loop");
    if (c.contains("trigger")) col.isTrigger = Flag(c["trigger"], w / "trigger");
    if (c.contains("density")) col.density = Number(c["density"], w / "density");
    if (c.contains("friction")) col.friction = Number(c["friction"], w / "friction");
    if (c.contains("restitution")) col.restitution = Number(c["restitution"], w / "restitution");
    return col;
}

// The behaviour that a "Behaviour.Method" handler names: on the object, else the nearest
// ancestor, else anywhere in the tree being built.
Behaviour* FindHandlerOwner(GameObject& object, GameObject& root, const std::string& type) {
    // The walk up passes the root of the new tree and goes on into the parent it was built under,
    // so a handler can belong to an object that already existed.
    for (GameObject* o = &object; o; o = o->Parent())
        if (Behaviour* b = o->GetBehaviour(type)) return b;
    // Breadth first from the root, so the match nearest the root wins. The list grows while it is
    // walked, which is why the loop uses an index and not iterators.
    std::vector<GameObject*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (Behaviour* b = tree[i]->GetBehaviour(type)) return b;
        for (GameObject* c : tree[i]->Children()) tree.push_back(c);
    }
    return nullptr;
}

// Turns "Behaviour.Method" into a callable. The name splits at the first dot, so "Board.Close"
// gives type Board and method Close. It must run once the tree is complete, because the owner may
// be an object made later than this one.
std::function<void()> BindHandler(GameObject& object, GameObject& root, const std::string& handler, const Where& w) {
    auto dot = handler.find('.');
    if (dot == std::string::npos) w.Fail("expected \"Behaviour.Method\"");
    std::string type = handler.substr(0, dot), method = handler.substr(dot + 1);
    Behaviour* owner = FindHandlerOwner(object, root, type);
    if (!owner) w.Fail("no behaviour '" + type + "' on this object or above it");
    const BehaviourType* t = object.GetScene().Registry().Find(type);
    if (!t || !t->methods.count(method)) w.Fail("'" + type + "' has no handler '" + method + "'");
    // The raw owner pointer is used only after ownerObject shows that its object still exists and
    // is not destroyed; a handler whose owner has gone does nothing.
    ObjectRef ownerObject(&owner->gameObject());
    return [ownerObject, owner, method] {
        if (GameObject* o = ownerObject.get(); o && !o->IsDestroyed()) owner->CallMethod(method);
    };
}

}  // namespace

// Works in two passes: make creates objects, components and children from the top down, then the
// queued late steps set behaviour fields and bind handlers, which may point at anything in the
// tree. Both run inside the try, so a TemplateError or JSON error in either removes what was
// added.
GameObject& Scene::Build(const nlohmann::json& d, const std::string& file, GameObject* parent) {
    // Marks where the new objects start; RollBack counts on their being appended after it.
    const std::size_t before = objects_.size();
    try {
        std::vector<std::function<void()>> late;
        GameObject* root = nullptr;
        std::function<GameObject&(const json&, GameObject*, const Where&)> make =
            [&](const json& od, GameObject* at, const Where& w) -> GameObject& {
            const json* desc = &od;
            json merged;
            // The merge is shallow: a key given here replaces the template's whole value, so a
            // "children" or "components" list of its own hides the template's list instead of
            // adding to it.
            if (od.is_object() && od.contains("template")) {
                // A scene object made from a template, with overrides of its own keys.
                merged = templates_.Template(Text(od["template"], w / "template"));
                for (auto& [k, v] : od.items())
                    if (k != "template") merged[k] = v;
                // Without a name of its own the object takes the template's key, even if the
                // template holds a different "name".
                if (!od.contains("name")) merged["name"] = od["template"];
                desc = &merged;
            }
            const json& x = *desc;
            OnlyKeys(x, w, {"name", "position", "rotation", "scale", "active", "sprite", "components", "children"});
            GameObject& o = NewObject(x.contains("name") ? Text(x["name"], w / "name") : "GameObject", at);
            if (!root) root = &o;
            if (x.contains("position")) o.SetLocalPosition(Triple(x["position"], w / "position"));
            if (x.contains("rotation")) o.SetLocalRotation(Number(x["rotation"], w / "rotation"));
            if (x.contains("scale")) {
                const auto& s = x["scale"];
                // A single number scales x and y and leaves z at 1: 2 becomes (2, 2, 1).
                if (s.is_number()) {
                    const float k = Number(s, w / "scale");
                    o.SetLocalScale({k, k, 1});
                } else {
                    o.SetLocalScale(Triple(s, w / "scale", 1));
                }
            }
            if (x.contains("active")) o.SetActive(Flag(x["active"], w / "active"));
            if (x.contains("sprite")) o.sprite = ParseSprite(x["sprite"], w / "sprite");
            if (x.contains("components")) {
                if (!x["components"].is_array()) (w / "components").Fail("expected a list");
                for (const auto& component : x["components"]) Bind(o, component, file, *root, late);
            }
            if (x.contains("children")) {
                if (!x["children"].is_array()) (w / "children").Fail("expected a list");
                for (std::size_t i = 0; i < x["children"].size(); ++i) make(x["children"][i], &o, w / "children" / i);
            }
            return o;
        };
        GameObject& built = make(d, parent, Where{file, ""});
        // Steps run in the order they were queued, so a parent's come before those of its
        // children.
        for (auto& step : late) step();  // references and handlers, once the whole tree exists
        return built;
    } catch (const TemplateError&) {
        RollBack(before);
        throw;
    } catch (const nlohmann::json::exception& e) {
        // The JSON library's own errors do not know the file, so it is put in front; a
        // TemplateError passes on unchanged.
        RollBack(before);
        throw TemplateError(file + ": " + e.what());
    }
}

// Relies on objects_ having only grown since the count was taken: with 12 before and 15 now,
// entries 12 to 14 are the ones dropped.
void Scene::RollBack(std::size_t objectCount) {
    // A failed build leaves nothing behind: not the half-made tree, nor its link to a parent.
    for (std::size_t i = objectCount; i < objects_.size(); ++i)
        if (GameObject* p = objects_[i]->parent_) std::erase(p->children_, objects_[i].get());
    // Links between the dropped objects are cut before the list lets go of them, so none is left
    // holding a pointer to another that has gone.
    for (std::size_t i = objectCount; i < objects_.size(); ++i) { objects_[i]->parent_ = nullptr; objects_[i]->children_.clear(); }
    objects_.resize(objectCount);
    ObjectsChanged();
}

// Handles one entry of "components". The named built-in types are filled in at once; any other
// type is looked up as a behaviour in the registry. A second SpriteMask, TextLabel, Canvas,
// Rigidbody2D or PointerArea on an object replaces the first, while colliders add up.
void Scene::Bind(GameObject& o, const nlohmann::json& c, const std::string& file, GameObject& root,
                 std::vector<std::function<void()>>& late) {
    const Where base{file, o.Path() + ".components"};
    if (!c.is_object() || !c.contains("type")) base.Fail("each component needs a \"type\"");
    const std::string type = Text(c["type"], base / "type");
    const Where w = base / type;
    if (type == "SpriteMask") {
        OnlyKeys(c, w, {"type", "size", "offset"});
        SpriteMask m;
        if (c.contains("size")) m.size = Pair(c["size"], w / "size");
        if (c.contains("offset")) m.offset = Pair(c["offset"], w / "offset");
        o.mask = m;
    } else if (type == "TextLabel") {
        OnlyKeys(c, w, {"type", "text", "size", "color", "align", "order", "bold", "maxWidth"});
        TextLabel t;
        if (c.contains("text")) t.text = Text(c["text"], w / "text");
        if (c.contains("size")) t.fontSize = Number(c["size"], w / "size");
        if (c.contains("color")) t.color = ParseColor(c["color"], w / "color");
        if (c.contains("order")) t.sortingOrder = Integer(c["order"], w / "order");
        if (c.contains("bold")) t.bold = Flag(c["bold"], w / "bold");
        if (c.contains("maxWidth")) t.maxWidth = Number(c["maxWidth"], w / "maxWidth");
        if (c.contains("align")) {
            std::string a = Text(c["align"], w / "align");
            if (a == "left") t.align = TextAlign::Left;
            else if (a == "center") t.align = TextAlign::Center;
            else if (a == "right") t.align = TextAlign::Right;
            else (w / "align").Fail("expected left, center or right");
        }
        o.text = t;
    } else if (type == "Canvas") {
        OnlyKeys(c, w, {"type"});
        o.canvas = Canvas{};
    } else if (type == "Rigidbody2D") {
        OnlyKeys(c, w, {"type", "body", "gravityScale", "linearDamping", "angularDamping", "bullet"});
        auto body = std::make_unique<Rigidbody2D>();
        if (c.contains("body")) {
            std::string b = Text(c["body"], w / "body");
            if (b == "static") body->type = BodyType::Static;
            else if (b == "kinematic") body->type = BodyType::Kinematic;
            else if (b == "dynamic") body->type = BodyType::Dynamic;
            else (w / "body").Fail("expected static, kinematic or dynamic");
        }
        if (c.contains("gravityScale")) body->gravityScale = Number(c["gravityScale"], w / "gravityScale");
        if (c.contains("linearDamping")) body->linearDamping = Number(c["linearDamping"], w / "linearDamping");
        if (c.contains("angularDamping")) body->angularDamping = Number(c["angularDamping"], w / "angularDamping");
        if (c.contains("bullet")) body->bullet = Flag(c["bullet"], w / "bullet");
        o.body = std::move(body);
    } else if (type == "Collider2D") {
        o.colliders.push_back(ParseCollider(c, w));
        o.CollidersChanged();
    } else if (type == "AudioSource") {
        OnlyKeys(c, w, {"type", "clip", "playOnAwake", "volume"});
        auto& a = o.AddAudio();
        if (c.contains("clip")) a.clip = Text(c["clip"], w / "clip");
        if (c.contains("playOnAwake")) a.playOnAwake = Flag(c["playOnAwake"], w / "playOnAwake");
        if (c.contains("volume")) a.volume = Number(c["volume"], w / "volume");
    } else if (type == "PointerArea") {
        OnlyKeys(c, w, {"type", "box", "circle", "offset", "order", "press", "release", "click", "leave"});
        PointerArea p;
        // The value of "circle" is the radius itself. Given both, the circle decides the hit test
        // and the box size goes unused there.
        if (c.contains("circle")) { p.circle = true; p.radius = Number(c["circle"], w / "circle"); }
        if (c.contains("box")) p.size = Pair(c["box"], w / "box");
        if (c.contains("offset")) p.offset = Pair(c["offset"], w / "offset");
        if (c.contains("order")) p.sortingOrder = Integer(c["order"], w / "order");
        // Stored before the handlers are bound, since the late steps write them into this stored
        // area and not into p.
        o.pointer = p;
        GameObject* at = &o;
        for (const char* event : {"press", "release", "click", "leave"}) {
            if (!c.contains(event)) continue;
            std::string handler = Text(c[event], w / event);
            Where ew = w / event;
            std::string ev = event;
            // Put off because the owning behaviour may come later in this list or in a child. A
            // copy of the place goes along so that an error still names the event's key.
            late.push_back([at, &root, handler, ew, ev] {
                auto fn = BindHandler(*at, root, handler, ew);
                PointerArea& area = *at->pointer;
                if (ev == "press") { area.onPress = fn; area.pressName = handler; }
                if (ev == "release") { area.onRelease = fn; area.releaseName = handler; }
                if (ev == "click") { area.onClick = fn; area.clickName = handler; }
                if (ev == "leave") { area.onLeave = fn; area.leaveName = handler; }
            });
        }
    } else {
        auto behaviour = registry_.Make(type);
        if (!behaviour) (w / "type").Fail("unknown behaviour '" + type + "'");
        Behaviour& b = o.AddBehaviour(std::move(behaviour));
        const BehaviourType* t = registry_.Find(type);
        for (auto& [key, value] : c.items()) {
            if (key == "type") continue;
            // An unknown field fails right here, before any setter has run.
            auto field = t->fields.find(key);
            if (field == t->fields.end()) (w / key).Fail("'" + type + "' has no field '" + key + "'");
            Where fw = w / key;
            // Copied, because value may belong to a merged template that is gone by the time the
            // late steps run.
            json v = value;
            FieldSetter setter = field->second;
            GameObject* rootPtr = &root;
            Scene* scene = this;
            late.push_back([&b, setter, v, fw, rootPtr, scene] {
                // Paths are tried from the root of the new tree first and in the whole scene
                // second, so a path found in both means the new tree's object. An empty path or
                // "." is the root itself, not the object holding the behaviour.
                PathResolver resolve = [&](const std::string& path) -> GameObject* {
                    if (path.empty() || path == ".") return rootPtr;
                    if (GameObject* found = rootPtr->Find(path)) return found;
                    if (GameObject* found = scene->FindPath(path)) return found;
                    // Fail has to throw: nothing is returned after it.
                    fw.Fail("no object at '" + path + "'");
                };
                try {
                    setter(b, v, resolve);
                } catch (const TemplateError& e) {
                    std::string what = e.what();
                    // A message that starts with the file name already carries its place and goes
                    // on unchanged. Any other comes from a setter that does not know where its
                    // value stood, so Fail adds the place.
                    if (what.rfind(fw.file, 0) == 0) throw;
                    fw.Fail(what);
                }
            });
        }
    }
}

}  // namespace platform
