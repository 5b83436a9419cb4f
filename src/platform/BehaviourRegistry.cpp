/*
 * Finds behaviour types by name or by C++ type, makes behaviours from them and converts template
 * JSON into their fields. Make and Bind both set the type pointer that naming and calling methods
 * depend on: Make for a behaviour created by name, Bind for one created in code. The SetField
 * overloads turn a value of the wrong kind into a TemplateError.
 */
#include "platform/BehaviourRegistry.h"

#include <nlohmann/json.hpp>

#include "platform/CheckedJson.h"
#include "platform/Templates.h"

namespace platform {

const BehaviourType* BehaviourRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

// Matches the exact class only: a class derived from a registered one gives null unless it is
// registered itself.
const BehaviourType* BehaviourRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Behaviour> BehaviourRegistry::Make(const std::string& name) const {
    const BehaviourType* type = Find(name);
    if (!type) return nullptr;
    auto b = type->make();
    b->type_ = type;
    return b;
}

std::vector<std::string> BehaviourRegistry::Names() const {
    std::vector<std::string> names;
    for (auto& [name, type] : types_) names.push_back(name);
    return names;
}

void BehaviourRegistry::Bind(Behaviour& behaviour) const {
    // Behaviour has virtual methods, so typeid gives the object's real class, not the base. A type
    // that is already linked is kept, and an unregistered class stays null.
    if (!behaviour.type_) behaviour.type_ = Find(typeid(behaviour));
}

BehaviourRegistry& BehaviourRegistry::Global() {
    static BehaviourRegistry registry;
    return registry;
}

void BehaviourRegistry::SetField(bool& out, const nlohmann::json& v, const PathResolver&) {
    if (!v.is_boolean()) throw TemplateError("expected true or false");
    out = v.get<bool>();
}

void BehaviourRegistry::SetField(int& out, const nlohmann::json& v, const PathResolver&) {
    // A decimal is refused even when it is whole, such as 2.0, because FitsInt accepts only JSON
    // integers.
    if (!checked::FitsInt(v)) throw TemplateError("expected an integer");
    out = v.get<int>();
}

void BehaviourRegistry::SetField(float& out, const nlohmann::json& v, const PathResolver&) {
    if (!v.is_number()) throw TemplateError("expected a number");
    if (!checked::FitsFloat(v)) throw TemplateError("number out of range");
    out = v.get<float>();
}

void BehaviourRegistry::SetField(std::string& out, const nlohmann::json& v, const PathResolver&) {
    if (!v.is_string()) throw TemplateError("expected a string");
    out = v.get<std::string>();
}

void BehaviourRegistry::SetField(Vec3& out, const nlohmann::json& v, const PathResolver&) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) throw TemplateError("expected [x, y] or [x, y, z]");
    for (auto& e : v)
        if (!checked::FitsFloat(e)) throw TemplateError("expected numbers a float holds");
    // A missing z becomes 0, so [1, 2] is stored as (1, 2, 0).
    out = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
}

void BehaviourRegistry::SetField(ObjectRef& out, const nlohmann::json& v, const PathResolver& r) {
    if (!v.is_string()) throw TemplateError("expected a child path");
    out = ObjectRef(r(v.get<std::string>()));
}

void BehaviourRegistry::SetField(std::vector<ObjectRef>& out, const nlohmann::json& v, const PathResolver& r) {
    if (!v.is_array()) throw TemplateError("expected a list of child paths");
    out.clear();
    for (auto& e : v) {
        if (!e.is_string()) throw TemplateError("expected a list of child paths");
        out.emplace_back(r(e.get<std::string>()));
    }
}

}  // namespace platform
