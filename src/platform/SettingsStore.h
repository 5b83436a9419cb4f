#pragma once
// A typed key-value store of integers and strings, kept in a file (a SQLite file on the
// desktop). Reading a key as the other type gives the default, as a typed preferences store
// does. Writes are held in memory until Save(), which commits them in one transaction; a
// Save() with nothing changed touches nothing. A damaged file is reported, set aside and replaced by an empty store.
//
// Other programs may share the file (a second game, the settings command): a commit writes
// only the keys this store changed, on top of what is stored at that moment, and Update()
// makes a read-modify-write of the stored values one transaction.
#include <cstdint>
#include <functional>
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
    // Writes `value` unless the stored value is a larger integer when the write is committed:
    // a mark that only grows (progress, a best score) is never lowered by a stale copy.
    virtual void RaiseInt(const std::string& key, int value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteAll() = 0;
    // Commits pending changes; returns false when the write failed (logged).
    virtual bool Save() = 0;
    // Runs `change` on the values as they are stored now, other programs' commits included,
    // and commits what it wrote in the same transaction, so nothing can come in between.
    // When the file cannot be locked or written, `change` runs on the values in memory and
    // its writes stay pending like any other; returns whether they were committed.
    virtual bool Update(const std::function<void(SettingsStore&)>& change) = 0;
    // Takes in what other programs committed since the last look; true when a value changed.
    virtual bool Refresh() = 0;
    // How many times values came in from elsewhere (Refresh, Update, a reopened file): a
    // holder of a copy of a value reads it again when this moves.
    virtual std::uint64_t OutsideChanges() const = 0;
    // Whether changes reach lasting storage now: false while the file is read-only, full,
    // locked, missing or otherwise refusing writes (the store keeps trying).
    virtual bool Saving() const = 0;
    virtual std::map<std::string, Value> All() const = 0;
    // Number of transactions committed to the file so far (0 for memory stores).
    virtual std::uint64_t CommitCount() const = 0;
};

// The store in a SQLite file; `path` empty means the user's data folder (SDL_GetPrefPath).
std::unique_ptr<SettingsStore> OpenSqliteSettings(const std::string& path);
// The game's store: the SQLite file on the desktop; in a browser page, whose files live in
// memory and are copied to the browser's storage, a small file written whole at each commit
// (settings/WholeFileSettings.h), so that the page carries no database engine.
std::unique_ptr<SettingsStore> OpenGameSettings(const std::string& path);
// A store held in memory only, for tests.
std::unique_ptr<SettingsStore> MakeMemorySettings();
// The names the user's data folder is filed under, as SDL_GetPrefPath takes them: on a
// desktop <data home>/<organisation>/<application>/.
struct DataFolderNames {
    std::string organisation;
    std::string application;
};
// Names the folder of the default file; the app does so once, before it opens a store.
void SetDataFolderNames(DataFolderNames names);
// The default file: <pref path>/settings.sqlite (or another name in that folder). Throws
// std::logic_error while the folder has no names.
std::string DefaultSettingsPath(const std::string& fileName = "settings.sqlite");

}  // namespace platform
