#pragma once
// A settings store that keeps every value as the store it wraps does, and answers Saving()
// as the test says: a disk that stops taking the game's writes, and takes them again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

namespace testing_support {

class SavingAsTold : public platform::SettingsStore {
public:
    SavingAsTold(std::unique_ptr<platform::SettingsStore> inner, std::shared_ptr<const bool> saving)
        : inner_(std::move(inner)), saving_(std::move(saving)) {}

    bool Saving() const override {
        ++asked_;
        return *saving_;
    }
    // How many times Saving() was asked.
    int Asked() const { return asked_; }

    int GetInt(const std::string& k, int d) const override { return inner_->GetInt(k, d); }
    std::string GetString(const std::string& k, const std::string& d) const override { return inner_->GetString(k, d); }
    void SetInt(const std::string& k, int v) override { inner_->SetInt(k, v); }
    void SetString(const std::string& k, const std::string& v) override { inner_->SetString(k, v); }
    void RaiseInt(const std::string& k, int v) override { inner_->RaiseInt(k, v); }
    bool HasKey(const std::string& k) const override { return inner_->HasKey(k); }
    void DeleteAll() override { inner_->DeleteAll(); }
    bool Save() override { return inner_->Save(); }
    bool Update(const std::function<void(SettingsStore&)>& change) override { return inner_->Update(change); }
    bool Refresh() override { return inner_->Refresh(); }
    std::uint64_t OutsideChanges() const override { return inner_->OutsideChanges(); }
    std::map<std::string, Value> All() const override { return inner_->All(); }
    std::uint64_t CommitCount() const override { return inner_->CommitCount(); }

private:
    std::unique_ptr<platform::SettingsStore> inner_;
    std::shared_ptr<const bool> saving_;
    mutable int asked_ = 0;
};

}  // namespace testing_support
