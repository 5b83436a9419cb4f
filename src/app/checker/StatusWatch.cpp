/*
 * Listens to the game log for the status line that ends a try. After Arm, the first of four ending
 * statuses is kept and later ones are ignored until the next Arm.
 */
#include "app/checker/StatusWatch.h"

#include "platform/Log.h"

namespace checker {

StatusWatch::StatusWatch() {
    id_ = platform::Log::AddSink([this](platform::Log::Level, const std::string& line) {
        const std::string prefix = "status:";
        if (!armed_ || !end_.empty() || line.rfind(prefix, 0) != 0) return;
        std::string status = line.substr(prefix.size());
        if (status == "BASKET_IN" || status == "DONUTS_SLEEP" || status == "DONUTS_FALL" || status == "DONUTS_LOOP")
            end_ = status;
    });
}

// The sink holds a pointer to this object, so it must not outlast it.
StatusWatch::~StatusWatch() { platform::Log::RemoveSink(id_); }

void StatusWatch::Arm() {
    armed_ = true;
    end_.clear();
}

}  // namespace checker
