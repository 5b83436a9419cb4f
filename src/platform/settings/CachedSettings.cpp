#include "platform/settings/CachedSettings.h"

#include <limits>

namespace platform {

int CachedSettings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* number = std::get_if<std::int64_t>(&it->second);
    // A value put there by another tool may not fit an int; it is then as good as absent.
    if (number == nullptr || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*number);
}

std::string CachedSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : defaultValue;
}

void CachedSettings::SetInt(const std::string& key, int value) {
    Write(key, Value{std::int64_t{value}});
}

void CachedSettings::SetString(const std::string& key, const std::string& value) {
    Write(key, Value{value});
}

bool CachedSettings::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void CachedSettings::DeleteAll() {
    // An empty map already means the disk will be empty after the next save.
    if (values_.empty()) return;
    values_.clear();
    pending_.writes.clear();
    pending_.deleteAll = true;
}

bool CachedSettings::Save() {
    if (pending_.Empty()) return true;
    if (!Persist(pending_)) return false;
    pending_ = Changes{};
    return true;
}

std::map<std::string, SettingsStore::Value> CachedSettings::All() const { return values_; }

void CachedSettings::Write(const std::string& key, Value value) {
    auto it = values_.find(key);
    // variant equality compares the type first, so 5 and "5" differ.
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    pending_.writes[key] = std::move(value);
}

}  // namespace platform
