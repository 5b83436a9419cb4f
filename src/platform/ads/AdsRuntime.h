#pragma once
// The ad services of this run, installed once by the app before the first scene starts and
// read by whoever shows ads. Null services mean "no ads on this device": nothing ever loads.
#include "platform/ads/AdServices.h"
#include "platform/ads/AdsConfig.h"

namespace platform::ads {

// The pointers are not owned; they must outlive their use (uninstall with nulls).
void InstallAdServices(ServiceA* serviceA, ServiceB* serviceB, AdIds ids);
ServiceA* CurrentServiceA();
ServiceB* CurrentServiceB();
const AdIds& ConfiguredAdIds();

}  // namespace platform::ads
