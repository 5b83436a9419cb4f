#pragma once
// Hears the status setter's log lines and keeps the first status that ends a roll. The
// controller reacts to an end at once, so by the end of the frame the status itself may
// already have moved on (a failure goes straight to GO_TO_NEXT).
#include <string>

namespace checker {

class StatusWatch {
public:
    StatusWatch();
    ~StatusWatch();
    StatusWatch(const StatusWatch&) = delete;
    StatusWatch& operator=(const StatusWatch&) = delete;

    // Starts listening for the end of a roll afresh.
    void Arm();
    // "BASKET_IN", "DONUTS_SLEEP", "DONUTS_FALL", "DONUTS_LOOP", or "" while none came.
    const std::string& End() const { return end_; }

private:
    int id_ = 0;
    bool armed_ = false;
    std::string end_;
};

}  // namespace checker
