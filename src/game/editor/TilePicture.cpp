/*
 * Draws a tile by walking its JSON template and copying just names, positions, rotations and
 * sprites into new scene objects. MakeTilePicture then places and scales the root, and adds the
 * cell's angle to those direct children whose name contains "Board", so a part at 90 in a cell at
 * 90 ends at 180. Other children keep the template's rotation.
 */
#include "game/editor/TilePicture.h"

#include <nlohmann/json.hpp>

#include "platform/Templates.h"

namespace {

// A missing, short or non-numeric entry reads as 0 instead of throwing.
float Number(const nlohmann::json& d, std::size_t i) {
    return d.is_array() && d.size() > i && d[i].is_number() ? d[i].get<float>() : 0.0f;
}

// One node of the template and its children, their looks only, orders raised by `order`.
platform::GameObject& Draw(platform::Scene& scene, const nlohmann::json& d, int order, platform::GameObject* parent) {
    platform::GameObject& o = scene.CreateObject(d.value("name", std::string("Part")), parent);
    if (d.contains("position")) o.SetLocalPosition({Number(d["position"], 0), Number(d["position"], 1), 0});
    if (d.contains("rotation") && d["rotation"].is_number()) o.SetLocalRotation(d["rotation"].get<float>());
    if (d.contains("sprite") && d["sprite"].is_object()) {
        const nlohmann::json& s = d["sprite"];
        platform::SpriteRenderer sprite;
        sprite.sprite = s.value("sprite", std::string());
        // Adding the base keeps the template's own layering: parts at 1 and 2 with a base of 400
        // draw at 401 and 402.
        sprite.sortingOrder = s.value("order", 0) + order;
        if (s.contains("size")) sprite.size = {Number(s["size"], 0), Number(s["size"], 1)};
        o.sprite = sprite;
    }
    if (d.contains("children") && d["children"].is_array())
        for (const auto& child : d["children"]) Draw(scene, child, order, &o);
    return o;
}

}  // namespace

platform::GameObject* MakeTilePicture(platform::Scene& scene, const model::Cell& cell, platform::Vec3 at, float size,
                                      int order, platform::GameObject* parent) {
    const std::string path = model::TileTemplateName(cell.kind);
    if (path.empty()) return nullptr;
    platform::GameObject& picture = Draw(scene, scene.GetTemplates().Template(path), order, parent);
    // This replaces the root's template position; children keep their local offsets.
    picture.SetWorldPosition(at);
    picture.SetLocalScale({size, size, 1});
    // As the scene builder lays a tile out: the slope parts turned, the fixed tile's bolts.
    for (platform::GameObject* child : picture.Children())
        if (child->Name().find("Board") != std::string::npos)
            child->SetLocalRotation(child->LocalRotation() + cell.angle);
    if (cell.fixed && picture.sprite) picture.sprite->sprite = "fix_block_tile";
    return &picture;
}
