/*
 * Keeps one process-wide record of both services and their ad ids; installing assigns over that
 * record in place, so a reference from ConfiguredAdIds then reads the new ids.
 */
#include "platform/ads/AdsRuntime.h"

#include <utility>

namespace platform::ads {

namespace {
struct Installed {
    ServiceA* a = nullptr;
    ServiceB* b = nullptr;
    AdIds ids;
};
Installed& State() {
    static Installed installed;
    return installed;
}
}  // namespace

void InstallAdServices(ServiceA* serviceA, ServiceB* serviceB, AdIds ids) {
    State() = Installed{serviceA, serviceB, std::move(ids)};
}
ServiceA* CurrentServiceA() { return State().a; }
ServiceB* CurrentServiceB() { return State().b; }
const AdIds& ConfiguredAdIds() { return State().ids; }

}  // namespace platform::ads
