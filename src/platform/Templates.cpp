#include "platform/Templates.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;
namespace {

// Asset paths come from content and code, never from players; still, keep them inside the
// assets folder: no absolute paths, no "..", only plain name characters.
bool SafeAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    // Matches the two dots anywhere, so a harmless name such as "a..b" is refused as well.
    if (path.find("..") != std::string::npos) return false;
    for (char c : path) {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold
        // for non-ASCII bytes.
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/' || c == '.' ||
                  c == ' ' || c == '(' || c == ')';
        if (!ok) return false;
    }
    return true;
}

std::string Checked(const std::string& path) {
    if (!SafeAssetPath(path)) throw TemplateError("invalid asset path '" + path + "'");
    return path;
}

}  // namespace

Templates::Templates(std::string assetsRoot, std::shared_ptr<SharedContent> shared)
    : root_(std::move(assetsRoot)), content_(shared ? std::move(shared) : std::make_shared<SharedContent>()) {}

std::string Templates::SpriteFile(const std::string& sprite) const { return root_ + "/sprites/" + Checked(sprite) + ".svg"; }
std::string Templates::SoundFile(const std::string& clip) const {
    // A copy of the content may keep a long clip as Ogg Vorbis instead (the page's does).
    const std::string stem = root_ + "/sounds/" + Checked(clip);
    return fs::is_regular_file(stem + ".ogg") ? stem + ".ogg" : stem + ".wav";
}
std::string Templates::TemplateFile(const std::string& path) const { return root_ + "/templates/" + Checked(path) + ".json"; }
std::string Templates::SceneFileName(const std::string& name) const { return root_ + "/scenes/" + Checked(name) + ".json"; }

// The path test comes first so that a bad path gives false; TemplateFile alone would throw.
bool Templates::HasTemplate(const std::string& path) const {
    return SafeAssetPath(path) && fs::is_regular_file(TemplateFile(path));
}

const nlohmann::json& Templates::Template(const std::string& path) {
    if (path.empty()) throw TemplateError("empty template path");
    return Load(TemplateFile(path));
}

const nlohmann::json& Templates::SceneFile(const std::string& name) { return Load(SceneFileName(name)); }

const nlohmann::json& Templates::Load(const std::string& file) {
    // Keys are full file names including the root, so games with different roots can share one
    // cache. The JSON sits behind a unique_ptr in a map, so references handed out earlier survive
    // later insertions.
    auto& files = content_->files;
    auto it = files.find(file);
    if (it != files.end()) return *it->second;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw TemplateError(file + ": cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    auto json = std::make_unique<nlohmann::json>();
    try {
        *json = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        throw TemplateError(file + ": not valid JSON (" + e.what() + ")");
    }
    if (!json->is_object()) throw TemplateError(file + ": expected a JSON object at the top");
    return *files.emplace(file, std::move(json)).first->second;
}

namespace {

bool HoldsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "templates", ec);
}

// The folder a build tree names in a file beside its binary, or "".
std::string NamedInFile(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return "";
    return HoldsAssets(line) ? line : "";
}

}  // namespace

std::string Templates::FindAssetsRoot(const std::string& argv0, const std::string& installedName) {
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    return AssetsRootFor(exe.string(), installedName);
}

std::string Templates::AssetsRootFor(const std::string& binary, const std::string& installedName) {
    const fs::path bin = fs::path(binary).parent_path();
    // An installed binary: <prefix>/bin beside <prefix>/share/<name>.
    if (const fs::path shared = bin.parent_path() / "share" / installedName; HoldsAssets(shared)) return shared.string();
    // A build tree inside the sources: an "assets" folder beside or above the binary.
    for (fs::path dir = bin; !dir.empty(); dir = dir.parent_path()) {
        if (HoldsAssets(dir / "assets")) return (dir / "assets").string();
        if (dir == dir.root_path()) break;
    }
    // A build tree elsewhere names the sources' folder in a file of its own: the binary itself
    // carries no path of the machine it was built on.
    if (std::string named = NamedInFile(bin / (installedName + ".assets")); !named.empty()) return named;
    return "assets";
}

}  // namespace platform
