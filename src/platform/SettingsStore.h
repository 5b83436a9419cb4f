#pragma once
// A typed key-value store of integers and strings, kept in a SQLite file. Reading a key
// as the other type gives the default, as a typed preferences store does. Writes are held
// in memory until Save(), which commits them in one transaction; a Save() with nothing
// changed touches nothing. A damaged file is reported, set aside and replaced by an empty store.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

class SettingsStore {
public:
    using Value = std::variant<std::int64_t, std::string>;
    virtual ~SettingsStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteAll() = 0;
    // Commits pending changes; returns false when the write failed (logged).
    virtual bool Save() = 0;
    virtual std::map<std::string, Value> All() const = 0;
    // Number of transactions committed to the file so far (0 for memory stores).
    virtual std::uint64_t CommitCount() const = 0;
};

// The store in a SQLite file; `path` empty means the user's data folder (SDL_GetPrefPath).
std::unique_ptr<SettingsStore> OpenSqliteSettings(const std::string& path);
// A store held in memory only, for tests.
std::unique_ptr<SettingsStore> MakeMemorySettings();
// The default file: <pref path>/settings.sqlite.
std::string DefaultSettingsPath();

}  // namespace platform
