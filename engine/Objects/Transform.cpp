/*
 * Derives world poses from local ones by recursing through the parents, and answers questions
 * about the hierarchy. The tree itself is held by the GameObjects, so parent and child lookups go
 * through them, while reparenting and reordering are passed to the current ObjectWorld. World
 * values are computed anew at each call, at a cost that grows with depth.
 */
#include "engine/Objects/Transform.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/ObjectWorld.h"
#include "engine/Scenes/Scene.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace TesselEngine {

Vector3 Transform::position() const {
    const Transform* p = parent();
    // Goes through the virtual getter, not the field, because RectTransform computes its local
    // position from anchors.
    if (p == nullptr) return localPosition();
    return p->TransformPoint(localPosition());
}

void Transform::SetPosition(Vector3 position) {
    const Transform* p = parent();
    SetLocalPosition(p == nullptr ? position : p->InverseTransformPoint(position));
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p == nullptr ? _localRotation : p->rotation() * _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* p = parent();
    // Solves parent rotation * local = world for local; quaternion products don't commute, so the
    // inverse must stand on the left.
    _localRotation = p == nullptr ? rotation : Quaternion::Inverse(p->rotation()) * rotation;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Both arguments are computed from the old pose before either is stored. Half a turn about the
    // y axis through the origin takes (2, 0, 0) to (-2, 0, 0).
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p == nullptr ? _localScale : Vector3::Scale(p->lossyScale(), _localScale);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale first, then rotation, then translation; InverseTransformPoint undoes them in the
    // opposite order, so the two must change together.
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3::InverseScale(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}

Transform* Transform::parent() const {
    GameObject* object = gameObject();
    if (object == nullptr || object->parentObject() == nullptr) return nullptr;
    return object->parentObject()->transform();
}

Transform* Transform::root() const {
    const Transform* at = this;
    while (at->parent() != nullptr) at = at->parent();
    return const_cast<Transform*>(at);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* object = gameObject();
    if (object == nullptr) return;
    ObjectWorld::Current().Reparent(*object, parent != nullptr ? parent->gameObject() : nullptr, worldPositionStays);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
    // false.
    for (const Transform* at = this; at != nullptr; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

int Transform::childCount() const {
    GameObject* object = gameObject();
    return object == nullptr ? 0 : static_cast<int>(object->children().size());
}

Transform* Transform::GetChild(int index) const {
    GameObject* object = gameObject();
    // A transform without an object has no valid index, so even 0 throws.
    if (object == nullptr || index < 0 || index >= childCount()) {
        throw std::out_of_range("Transform child out of bounds");
    }
    return object->children()[static_cast<size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same as "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& child : at->gameObject()->children()) {
            // The first child of that name wins, with no return to a later namesake if the rest of
            // the path fails below it.
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    // Still at the start means the path held no names, as with "" or "/".
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    GameObject* object = gameObject();
    if (object == nullptr) return 0;
    // Siblings are the parent's children or, for a root object, the roots of its scene; with
    // neither list the index is 0.
    const std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (object->parentObject() != nullptr) {
        list = &object->parentObject()->children();
    } else if (auto* scene = ObjectWorld::Current().FindScene(object->scene().handle())) {
        list = &scene->roots;
    }
    if (list == nullptr) return 0;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == object; });
    return static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (gameObject() != nullptr) ObjectWorld::Current().MoveSibling(*gameObject(), index);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

} // namespace TesselEngine
