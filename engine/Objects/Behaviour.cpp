/*
 * Passes enable and routine requests on to the current ObjectWorld, while a behaviour without an
 * object or on a template just stores its enabled flag.
 */
#include "engine/Objects/Behaviour.h"

#include "engine/Objects/ObjectWorld.h"

namespace TesselEngine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    if (gameObject() == nullptr || gameObject()->IsTemplate()) {
        // No callback runs here, but a later copy takes the flag along.
        _enabled = enabled;
        return;
    }
    ObjectWorld::Current().SetBehaviourEnabled(*this, enabled);
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return ObjectWorld::Current().Routines().Start(*this, std::move(routine)); }

void Behaviour::StopCoroutine(const Coroutine& coroutine) { ObjectWorld::Current().Routines().Stop(*this, coroutine); }

void Behaviour::StopAllCoroutines() { ObjectWorld::Current().Routines().StopAll(*this); }

} // namespace TesselEngine
