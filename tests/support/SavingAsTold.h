#pragma once
// A settings store that keeps every value as the store it wraps does, and answers Saving()
// as the test says: a disk that stops taking the game's writes, and takes them again.
#include <memory>

#include "platform/SettingsStore.h"
#include "support/ForwardingStore.h"

namespace testing_support {

class SavingAsTold : public ForwardingStore {
public:
    SavingAsTold(std::unique_ptr<platform::SettingsStore> inner, std::shared_ptr<const bool> saving)
        : ForwardingStore(std::move(inner)), saving_(std::move(saving)) {}

    bool Saving() const override {
        ++asked_;
        return *saving_;
    }
    // How many times Saving() was asked.
    int Asked() const { return asked_; }

private:
    std::shared_ptr<const bool> saving_;
    mutable int asked_ = 0;
};

}  // namespace testing_support
