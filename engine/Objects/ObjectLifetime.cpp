// Object's static life-time operations: instantiate, destroy, survive scene loads.
#include "engine/Objects/Object.h"

#include "engine/Objects/ObjectWorld.h"

namespace TesselEngine {

GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return ObjectWorld::Current().Instantiate(original, parent, worldPositionStays);
}

void Object::Destroy(Object* object, double delaySeconds) {
    // Null and dead objects are dropped here, so DestroyLater gets a live object and a repeated
    // request does no harm.
    if (object == nullptr || !object->IsAlive()) return;
    ObjectWorld::Current().DestroyLater(*object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    ObjectWorld::Current().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    GameObject* target = dynamic_cast<GameObject*>(object);
    // A component stands for its game object. An unattached one sets target to null, and nothing
    // is moved. An object that is neither a component nor a game object also leaves target null.
    if (auto* component = dynamic_cast<Component*>(object)) target = component->gameObject();
    if (target != nullptr) ObjectWorld::Current().MoveToPersistentScene(*target);
}

} // namespace TesselEngine
