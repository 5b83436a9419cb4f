#pragma once
// The part every settings store shares: the values live in memory, reads never touch the
// disk, and writes are remembered as pending until Save() hands them to Persist() in one
// go. The game saves every frame, so a write of the value (and type) already held is not
// a change, and a Save() with nothing pending does no work at all.
#include "platform/SettingsStore.h"

#include <map>
#include <string>

namespace platform {

class CachedSettings : public SettingsStore {
public:
    // What a Save() must make durable: first wipe every key if asked, then these writes.
    struct Changes {
        bool deleteAll = false;
        std::map<std::string, Value> writes;
        bool Empty() const { return !deleteAll && writes.empty(); }
    };

    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteAll() override;
    bool Save() override;
    std::map<std::string, Value> All() const override;

protected:
    // Values already on disk, loaded when the store opens; not a pending change.
    void Load(std::map<std::string, Value> values) { values_ = std::move(values); }
    // Makes the changes durable all together or not at all; false keeps them pending.
    virtual bool Persist(const Changes& changes) = 0;

private:
    void Write(const std::string& key, Value value);

    std::map<std::string, Value> values_;
    Changes pending_;
};

}  // namespace platform
