/*
 * Answers a component's transform, name and tag from its game object, with null, an empty string
 * or false while it is unattached.
 */
#include "engine/Objects/Component.h"

#include "engine/Objects/GameObject.h"

namespace TesselEngine {

Transform* Component::transform() const { return _gameObject != nullptr ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return _gameObject != nullptr ? _gameObject->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return _gameObject != nullptr ? _gameObject->tag() : none;
}

bool Component::CompareTag(const std::string& tag) const { return _gameObject != nullptr && _gameObject->CompareTag(tag); }

} // namespace TesselEngine
