#pragma once
// A list of handlers for one service event. Services may emit from a thread of their own;
// subscribing happens once at start-up, before the first emit.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform::ads {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    void Emit(Args... args) const {
        std::vector<Handler> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& handler : copy) handler(args...);
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace platform::ads
