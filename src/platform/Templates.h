#pragma once
// Authored content as data: object templates and scenes in JSON under the assets folder,
// loaded by path ("Door_1" is assets/templates/Door_1.json, the scene "game" is
// assets/scenes/game.json), parsed once and cached.
//
// An object description (template root, child, or scene object):
//   {"name": "Tile", "position": [x, y, z], "rotation": deg, "scale": [x, y, z], "active": true,
//    "sprite": "tile_wood" | {"sprite": "tile_wood", "order": 2, "mask": "none"|"inside",
//                             "tint": "#RRGGBBAA", "size": [w, h]},
//    "components": [
//      {"type": "SpriteMask", "size": [w, h], "offset": [x, y]},
//      {"type": "TextLabel", "text": "...", "size": 0.3, "color": "#RRGGBB", "align": "center",
//       "order": 100, "bold": false},
//      {"type": "Canvas"},
//      {"type": "Rigidbody2D", "body": "static"|"kinematic"|"dynamic", "gravityScale": 1,
//       "linearDamping": 0, "angularDamping": 0, "bullet": false},
//      {"type": "Collider2D", "circle": {"radius": r, "offset": [x, y]}
//                           | "box": {"size": [w, h], "offset": [x, y], "angle": deg}
//                           | "plank": {"from": [x, y], "to": [x, y], "thickness": t}
//                           | "polygon": [[x, y], ...] | "chain": [[x, y], ...], "loop": false,
//       "trigger": false, "density": 1, "friction": 0.4, "restitution": 0},
//      {"type": "AudioSource", "clip": "slide", "playOnAwake": false, "volume": 1},
//      {"type": "PointerArea", "box": [w, h] | "circle": r, "offset": [x, y], "order": 0,
//       "press": "Behaviour.Method", "release": "...", "click": "...", "leave": "..."},
//      {"type": "SomeScript", "field": value, ...}          // a registered behaviour
//    ],
//    "children": [ ... ]}
// A scene object may instead say {"template": "Path", ...overrides of name/position/...}.
// A scene file: {"camera": {"size": 5, "position": [x, y], "background": "#RRGGBB"},
//                "objects": [ ... ]}
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// A load error that names the file and the key at fault.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Content files as parsed, for sharing between the games one process runs on the same
// unchanging files (a checking tool may play hundreds): each file is read and parsed once,
// and each template a scene requires is built once to check it. Not for games on different
// threads at once.
struct SharedContent {
    std::map<std::string, std::unique_ptr<nlohmann::json>> files;
    std::set<std::string> checkedTemplates;
};

class Templates {
public:
    // Without shared content, this game reads and parses its own files.
    explicit Templates(std::string assetsRoot, std::shared_ptr<SharedContent> shared = nullptr);

    const std::string& Root() const { return root_; }
    // The parsed template for a path; throws TemplateError when missing or malformed JSON.
    const nlohmann::json& Template(const std::string& path);
    const nlohmann::json& SceneFile(const std::string& name);
    bool HasTemplate(const std::string& path) const;
    // Whether a required template was already built once from these files, and to say it was.
    bool TemplateChecked(const std::string& path) const { return content_->checkedTemplates.count(path) > 0; }
    void MarkTemplateChecked(const std::string& path) { content_->checkedTemplates.insert(path); }

    // File locations of the other asset kinds.
    std::string SpriteFile(const std::string& sprite) const;   // assets/sprites/<p>.svg
    std::string SoundFile(const std::string& clip) const;      // assets/sounds/<p>.wav (or .ogg)
    std::string TemplateFile(const std::string& path) const;   // assets/templates/<p>.json
    std::string SceneFileName(const std::string& name) const;  // assets/scenes/<n>.json

    // Finds the assets folder of a program installed as `installedName`: <prefix>/share/<name>
    // for a binary in <prefix>/bin; else an "assets" folder beside the binary or above it (a
    // build tree in the sources); else the folder named in <name>.assets beside the binary
    // (a build tree elsewhere); else "assets".
    static std::string FindAssetsRoot(const std::string& argv0, const std::string& installedName);
    // The same for the binary at path `binary`.
    static std::string AssetsRootFor(const std::string& binary, const std::string& installedName);

private:
    const nlohmann::json& Load(const std::string& file);
    std::string root_;
    std::shared_ptr<SharedContent> content_;
};

}  // namespace platform
