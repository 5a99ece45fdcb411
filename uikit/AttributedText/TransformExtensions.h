// One-line setters of a transform's or a rect transform's components: "Set" replaces the named
// components and keeps the others, "SetRelative" adds to them. An XY member taking one float
// gives x and y that value; one taking another transform uses that transform's x and y; a
// member without axis letters taking one float gives all three components that value.
// (The misspelt SetSetRelativeOffsetMin* names are kept: callers use them.)
//
//   TransformExtensions::SetScaleXY(image->transform(), 1);
//   TransformExtensions::SetLocalPositionXY(image->transform(), {x, y});
#pragma once

#include "engine/Objects/RectTransform.h"

namespace QuenFramework::AttributedText {

// Holds no state: each function is static and changes the transform it is given at once. In XY
// families that also accept another transform, pass 0.0f and not a bare 0, because the literal 0
// converts equally well to a float and to a null pointer and the call would not compile.
class TransformExtensions final {
public:
    using Transform = TesselEngine::Transform;
    using RectTransform = TesselEngine::RectTransform;
    using Vector2 = TesselEngine::Vector2;
    using Vector3 = TesselEngine::Vector3;

    // The position group works in world space, so the result does not depend on where the parent
    // stands.
    static void SetPositionX(Transform* t, float value);
    static void SetPositionY(Transform* t, float value);
    static void SetPositionZ(Transform* t, float value);
    static void SetPositionXY(Transform* t, float x, float y);
    static void SetPositionXY(Transform* t, Vector2 value);
    static void SetPositionXY(Transform* t, float value);
    // The other transform is only read, and this is a single copy: t does not follow it
    // afterwards.
    static void SetPositionXY(Transform* t, const Transform* other);
    static void SetPosition(Transform* t, float value);
    static void SetRelativePositionX(Transform* t, float value);
    static void SetRelativePositionY(Transform* t, float value);
    static void SetRelativePositionZ(Transform* t, float value);
    // Not idempotent, like the other relative members: calling it each frame moves the transform
    // each frame.
    static void SetRelativePositionXY(Transform* t, float x, float y);
    static void SetRelativePositionXY(Transform* t, Vector2 value);
    static void SetRelativePositionXY(Transform* t, float value);
    static void SetRelativePositionXY(Transform* t, const Transform* other);
    static void SetRelativePosition(Transform* t, float value);
    // The local group works in the parent's space, so the transform keeps its place under a parent
    // that moves later.
    static void SetLocalPositionX(Transform* t, float value);
    static void SetLocalPositionY(Transform* t, float value);
    static void SetLocalPositionZ(Transform* t, float value);
    static void SetLocalPositionXY(Transform* t, float x, float y);
    static void SetLocalPositionXY(Transform* t, Vector2 value);
    static void SetLocalPositionXY(Transform* t, float value);
    static void SetLocalPositionXY(Transform* t, const Transform* other);
    static void SetLocalPosition(Transform* t, float value);
    static void SetRelativeLocalPositionX(Transform* t, float value);
    static void SetRelativeLocalPositionY(Transform* t, float value);
    static void SetRelativeLocalPositionZ(Transform* t, float value);
    static void SetRelativeLocalPositionXY(Transform* t, float x, float y);
    static void SetRelativeLocalPositionXY(Transform* t, Vector2 value);
    static void SetRelativeLocalPositionXY(Transform* t, float value);
    static void SetRelativeLocalPositionXY(Transform* t, const Transform* other);
    static void SetRelativeLocalPosition(Transform* t, float value);
    // Scale has no world counterpart here; a value is combined with the scales of the parents
    // above.
    static void SetScaleX(Transform* t, float value);
    static void SetScaleY(Transform* t, float value);
    static void SetScaleZ(Transform* t, float value);
    static void SetScaleXY(Transform* t, float x, float y);
    static void SetScaleXY(Transform* t, Vector2 value);
    static void SetScaleXY(Transform* t, float value);
    static void SetScaleXY(Transform* t, const Transform* other);
    static void SetScale(Transform* t, float value);
    // The value is an increment, not a factor: 0 changes nothing, and -1 takes a scale of 1 down
    // to 0.
    static void SetRelativeScaleX(Transform* t, float value);
    static void SetRelativeScaleY(Transform* t, float value);
    static void SetRelativeScaleZ(Transform* t, float value);
    static void SetRelativeScaleXY(Transform* t, float x, float y);
    static void SetRelativeScaleXY(Transform* t, Vector2 value);
    static void SetRelativeScaleXY(Transform* t, float value);
    static void SetRelativeScaleXY(Transform* t, const Transform* other);
    static void SetRelativeScale(Transform* t, float value);
    // World rotation by Euler angle. The two other angles are read back from the current rotation,
    // and one rotation can be written as several sets of angles, so they need not equal numbers
    // set earlier.
    static void SetRotationX(Transform* t, float value);
    static void SetRotationY(Transform* t, float value);
    static void SetRotationZ(Transform* t, float value);
    static void SetRelativeRotationX(Transform* t, float value);
    static void SetRelativeRotationY(Transform* t, float value);
    static void SetRelativeRotationZ(Transform* t, float value);
    // The same in the parent's space, through the local Euler angles.
    static void SetLocalRotationX(Transform* t, float value);
    static void SetLocalRotationY(Transform* t, float value);
    static void SetLocalRotationZ(Transform* t, float value);
    static void SetRelativeLocalRotationX(Transform* t, float value);
    static void SetRelativeLocalRotationY(Transform* t, float value);
    static void SetRelativeLocalRotationZ(Transform* t, float value);
    // Anchored positions are measured from the anchors to the pivot, so the same numbers mean
    // another place once anchors or pivot differ.
    static void SetAnchoredPositionX(RectTransform* t, float value);
    static void SetAnchoredPositionY(RectTransform* t, float value);
    // Changes depth, which is stored in the local position and not in the anchored one.
    static void SetAnchoredPositionZ(RectTransform* t, float value);
    static void SetAnchoredPositionXY(RectTransform* t, float x, float y);
    // There is no Vector2 overload in this family, unlike the relative one; a whole vector can go
    // straight to the rect transform's own SetAnchoredPosition.
    static void SetAnchoredPositionXY(RectTransform* t, float value);
    // One value for all three components; the Vector3 overload further down takes them separately.
    static void SetAnchoredPosition3D(RectTransform* t, float value);
    static void SetRelativeAnchoredPositionX(RectTransform* t, float value);
    static void SetRelativeAnchoredPositionY(RectTransform* t, float value);
    static void SetRelativeAnchoredPositionZ(RectTransform* t, float value);
    static void SetRelativeAnchoredPositionXY(RectTransform* t, float x, float y);
    static void SetRelativeAnchoredPositionXY(RectTransform* t, float value);
    static void SetRelativeAnchoredPositionXY(RectTransform* t, Vector2 value);
    static void SetRelativeAnchoredPositionXY(RectTransform* t, const RectTransform* other);
    static void SetRelativeAnchoredPosition3D(RectTransform* t, float value);
    // Moving an edge resizes the rect, and the opposite edge stays where it is. The pivot point
    // shifts along unless it lies on that opposite edge.
    static void SetOffsetMaxX(RectTransform* t, float value);
    static void SetOffsetMaxY(RectTransform* t, float value);
    static void SetRelativeOffsetMaxX(RectTransform* t, float value);
    static void SetRelativeOffsetMaxY(RectTransform* t, float value);
    static void SetRelativeOffsetMax(RectTransform* t, float x, float y);
    // The lower left counterparts: raising a value here shrinks the rect, lowering it enlarges the
    // rect.
    static void SetOffsetMinX(RectTransform* t, float value);
    static void SetOffsetMinY(RectTransform* t, float value);
    static void SetRelativeOffsetMinX(RectTransform* t, float value);
    static void SetSetRelativeOffsetMinY(RectTransform* t, float value);
    // Moves the left edge by x and the lower edge by y in a single update of size and position.
    static void SetSetRelativeOffsetMin(RectTransform* t, float x, float y);

    // The rect transform's anchored position with its local z, and its edge offsets from the
    // anchors (lower left, upper right).
    [[nodiscard]] static Vector3 AnchoredPosition3D(const RectTransform* t);
    // x and y go to the anchored position, z to the local position.
    static void SetAnchoredPosition3D(RectTransform* t, Vector3 value);
    [[nodiscard]] static Vector2 OffsetMin(const RectTransform* t);
    // Changes size and anchored position together so that OffsetMax keeps its value.
    static void SetOffsetMin(RectTransform* t, Vector2 value);
    [[nodiscard]] static Vector2 OffsetMax(const RectTransform* t);
    // Leaves OffsetMin as it was, so the two can be set in either order. Setting both to (0, 0)
    // makes the rect fill the area between its anchors exactly.
    static void SetOffsetMax(RectTransform* t, Vector2 value);
};

} // namespace QuenFramework::AttributedText
