/*
 * Ties type names used in templates to the engine's behaviours and, for ParticleBurst, field names
 * to the members they set.
 */
#include "platform/effects/EngineBehaviours.h"

#include "platform/BehaviourRegistry.h"
#include "platform/effects/CoverView.h"
#include "platform/effects/ParticleBurst.h"

namespace platform {

void RegisterEngineBehaviours(BehaviourRegistry& registry) {
    registry.Add<CoverView>("CoverView");
    // These names are template keys, as "count" and "lifetime" in the header's example, so
    // renaming one breaks templates that carry it.
    registry.Add<ParticleBurst>("ParticleBurst")
        .Field("count", &ParticleBurst::count)
        .Field("speed", &ParticleBurst::speed)
        .Field("minSpeed", &ParticleBurst::minSpeed)
        .Field("upward", &ParticleBurst::upward)
        .Field("gravity", &ParticleBurst::gravity)
        .Field("drag", &ParticleBurst::drag)
        .Field("spin", &ParticleBurst::spin)
        .Field("lifetime", &ParticleBurst::lifetime)
        .Field("fadeShare", &ParticleBurst::fadeShare);
}

}  // namespace platform
