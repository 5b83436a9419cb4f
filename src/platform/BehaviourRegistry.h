#pragma once
// Maps a behaviour's name to its factory, the fields a template may set and the methods
// that pointer handlers and delayed calls may name:
//
//   registry.Add<DoorScript>("DoorScript")
//       .Field("opensInward", &DoorScript::opensInward)
//       .Method("Slam", &DoorScript::Slam);
//
// A template field that names an object ("shade": "Shade") is a child path resolved from
// the template's root when the instance is made.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace platform {

// Resolves child paths while a template tree is being made; throws TemplateError on a miss.
using PathResolver = std::function<GameObject*(const std::string& childPath)>;
using FieldSetter = std::function<void(Behaviour&, const nlohmann::json&, const PathResolver&)>;

struct BehaviourType {
    std::string name;
    std::function<std::unique_ptr<Behaviour>()> make;
    std::map<std::string, FieldSetter> fields;
    std::map<std::string, std::function<void(Behaviour&)>> methods;
};

class BehaviourRegistry {
public:
    template <class T>
    class Builder {
    public:
        explicit Builder(BehaviourType& type) : type_(type) {}
        template <class V>
        Builder& Field(const std::string& name, V T::*member) {
            type_.fields[name] = [member](Behaviour& b, const nlohmann::json& v, const PathResolver& r) {
                SetField(static_cast<T&>(b).*member, v, r);
            };
            return *this;
        }
        Builder& Method(const std::string& name, void (T::*method)()) {
            type_.methods[name] = [method](Behaviour& b) { (static_cast<T&>(b).*method)(); };
            return *this;
        }

    private:
        BehaviourType& type_;
    };

    template <class T>
    Builder<T> Add(const std::string& name) {
        auto& type = types_[name];
        type.name = name;
        type.make = [] { return std::make_unique<T>(); };
        byType_[std::type_index(typeid(T))] = &type;
        return Builder<T>(type);
    }

    const BehaviourType* Find(const std::string& name) const;
    const BehaviourType* Find(const std::type_info& type) const;
    // Makes a behaviour by name, or null when the name is unknown.
    std::unique_ptr<Behaviour> Make(const std::string& name) const;
    std::vector<std::string> Names() const;

    // Links a behaviour made in code (AddBehaviour<T>) to its registered type, if any.
    void Bind(Behaviour& behaviour) const;

    // The process-wide registry the app fills and the template loader reads.
    static BehaviourRegistry& Global();

    // Field conversions from template JSON (throw TemplateError on a wrong type).
    static void SetField(bool& out, const nlohmann::json& v, const PathResolver&);
    static void SetField(int& out, const nlohmann::json& v, const PathResolver&);
    static void SetField(float& out, const nlohmann::json& v, const PathResolver&);
    static void SetField(std::string& out, const nlohmann::json& v, const PathResolver&);
    static void SetField(Vec3& out, const nlohmann::json& v, const PathResolver&);
    static void SetField(ObjectRef& out, const nlohmann::json& v, const PathResolver& r);
    static void SetField(std::vector<ObjectRef>& out, const nlohmann::json& v, const PathResolver& r);

private:
    std::map<std::string, BehaviourType> types_;
    std::map<std::type_index, BehaviourType*> byType_;
};

}  // namespace platform
