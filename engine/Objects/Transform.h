// Position, rotation and scale of an object and its place in the hierarchy: parent, ordered
// children, sibling index, lookup by child path ("a/b/c").
#pragma once

#include "engine/Objects/Component.h"
#include "engine/Objects/Vector.h"

#include <string_view>

namespace TesselEngine {

class Transform : public Component {
public:
    Transform() = default;

    [[nodiscard]] virtual Vector3 localPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }
    [[nodiscard]] Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
    [[nodiscard]] Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
    [[nodiscard]] Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }

    // World pose (scale without skew: the product of the scales up the chain).
    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // Swings the object about the world axis through point by degrees: its position moves on
    // the circle round the axis and its rotation turns with it.
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    [[nodiscard]] Vector3 lossyScale() const;
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }

    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    [[nodiscard]] Transform* parent() const;
    [[nodiscard]] Transform* root() const;
    // Moves under parent (null: the root of the object's scene) as its last child. With
    // worldPositionStays the world pose is kept, otherwise the local one. Refused (logged) when
    // parent lies below this transform.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] bool IsChildOf(const Transform* ancestor) const;

    [[nodiscard]] int childCount() const;
    [[nodiscard]] Transform* GetChild(int index) const;
    // A descendant by path of child names ("a/b/c"), or null.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
};

} // namespace TesselEngine
