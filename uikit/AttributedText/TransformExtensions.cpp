/*
 * Changes single components of a transform by copying a whole vector out of a getter, editing the
 * copy and handing it to the matching setter. In the XY families the overload taking two floats
 * does the work, and those taking a vector, one float or another transform forward to it. A rect
 * transform's depth comes from its local position, so the 3D helpers join two sources, while the
 * edge setters go through OffsetMin and OffsetMax and turn an edge move into a new size and
 * anchored position. Pointers are dereferenced unchecked, so they must not be null.
 */
#include "uikit/AttributedText/TransformExtensions.h"

namespace QuenFramework::AttributedText {

using TesselEngine::Quaternion;

// Editing v alone moves nothing, as it is a copy; the SetPosition call applies it, with y and z
// going back as they were read.
void TransformExtensions::SetPositionX(Transform* t, float value) { Vector3 v = t->position(); v.x = value; t->SetPosition(v); }
void TransformExtensions::SetPositionY(Transform* t, float value) { Vector3 v = t->position(); v.y = value; t->SetPosition(v); }
void TransformExtensions::SetPositionZ(Transform* t, float value) { Vector3 v = t->position(); v.z = value; t->SetPosition(v); }
// Both axes go out in one write. SetPositionX followed by SetPositionY would write twice and leave
// the transform half moved in between.
void TransformExtensions::SetPositionXY(Transform* t, float x, float y) { Vector3 v = t->position(); v.x = x; v.y = y; t->SetPosition(v); }
// Two floats select the overload above, so the forwarding does not call itself.
void TransformExtensions::SetPositionXY(Transform* t, Vector2 value) { SetPositionXY(t, value.x, value.y); }
void TransformExtensions::SetPositionXY(Transform* t, float value) { SetPositionXY(t, value, value); }
// Takes x and y from the other transform and ignores its z, so t keeps its own depth.
void TransformExtensions::SetPositionXY(Transform* t, const Transform* other) { const Vector3 o = other->position(); SetPositionXY(t, o.x, o.y); }
void TransformExtensions::SetPosition(Transform* t, float value) { Vector3 v = t->position(); v.x = value; v.y = value; v.z = value; t->SetPosition(v); }
// Calls add up: x at 10 with value -3 becomes 7, and the same call again makes it 4.
void TransformExtensions::SetRelativePositionX(Transform* t, float value) { Vector3 v = t->position(); v.x += value; t->SetPosition(v); }
void TransformExtensions::SetRelativePositionY(Transform* t, float value) { Vector3 v = t->position(); v.y += value; t->SetPosition(v); }
void TransformExtensions::SetRelativePositionZ(Transform* t, float value) { Vector3 v = t->position(); v.z += value; t->SetPosition(v); }
void TransformExtensions::SetRelativePositionXY(Transform* t, float x, float y) { Vector3 v = t->position(); v.x += x; v.y += y; t->SetPosition(v); }
void TransformExtensions::SetRelativePositionXY(Transform* t, Vector2 value) { SetRelativePositionXY(t, value.x, value.y); }
void TransformExtensions::SetRelativePositionXY(Transform* t, float value) { SetRelativePositionXY(t, value, value); }
// Adds the other's position as an offset, not the distance between the two: t at (1, 2) and other
// at (10, 20) end with t at (11, 22). The position is copied into o before t changes, so passing t
// itself doubles its x and y.
void TransformExtensions::SetRelativePositionXY(Transform* t, const Transform* other) { const Vector3 o = other->position(); SetRelativePositionXY(t, o.x, o.y); }
void TransformExtensions::SetRelativePosition(Transform* t, float value) { Vector3 v = t->position(); v.x += value; v.y += value; v.z += value; t->SetPosition(v); }
// Read and write must both use the local position here. Pairing position() with SetLocalPosition
// would mix the parent's placement into the y and z that are meant to stay.
void TransformExtensions::SetLocalPositionX(Transform* t, float value) { Vector3 v = t->localPosition(); v.x = value; t->SetLocalPosition(v); }
void TransformExtensions::SetLocalPositionY(Transform* t, float value) { Vector3 v = t->localPosition(); v.y = value; t->SetLocalPosition(v); }
void TransformExtensions::SetLocalPositionZ(Transform* t, float value) { Vector3 v = t->localPosition(); v.z = value; t->SetLocalPosition(v); }
void TransformExtensions::SetLocalPositionXY(Transform* t, float x, float y) { Vector3 v = t->localPosition(); v.x = x; v.y = y; t->SetLocalPosition(v); }
void TransformExtensions::SetLocalPositionXY(Transform* t, Vector2 value) { SetLocalPositionXY(t, value.x, value.y); }
void TransformExtensions::SetLocalPositionXY(Transform* t, float value) { SetLocalPositionXY(t, value, value); }
// Copies the local numbers with no conversion between parents, so under different parents the two
// transforms can end up at different places in the world.
void TransformExtensions::SetLocalPositionXY(Transform* t, const Transform* other) { const Vector3 o = other->localPosition(); SetLocalPositionXY(t, o.x, o.y); }
void TransformExtensions::SetLocalPosition(Transform* t, float value) { Vector3 v = t->localPosition(); v.x = value; v.y = value; v.z = value; t->SetLocalPosition(v); }
// The step is measured in the parent's space, so a rotated or scaled parent alters its direction
// or length in the world.
void TransformExtensions::SetRelativeLocalPositionX(Transform* t, float value) { Vector3 v = t->localPosition(); v.x += value; t->SetLocalPosition(v); }
void TransformExtensions::SetRelativeLocalPositionY(Transform* t, float value) { Vector3 v = t->localPosition(); v.y += value; t->SetLocalPosition(v); }
void TransformExtensions::SetRelativeLocalPositionZ(Transform* t, float value) { Vector3 v = t->localPosition(); v.z += value; t->SetLocalPosition(v); }
void TransformExtensions::SetRelativeLocalPositionXY(Transform* t, float x, float y) { Vector3 v = t->localPosition(); v.x += x; v.y += y; t->SetLocalPosition(v); }
void TransformExtensions::SetRelativeLocalPositionXY(Transform* t, Vector2 value) { SetRelativeLocalPositionXY(t, value.x, value.y); }
void TransformExtensions::SetRelativeLocalPositionXY(Transform* t, float value) { SetRelativeLocalPositionXY(t, value, value); }
void TransformExtensions::SetRelativeLocalPositionXY(Transform* t, const Transform* other) { const Vector3 o = other->localPosition(); SetRelativeLocalPositionXY(t, o.x, o.y); }
void TransformExtensions::SetRelativeLocalPosition(Transform* t, float value) { Vector3 v = t->localPosition(); v.x += value; v.y += value; v.z += value; t->SetLocalPosition(v); }
// Scale is read and written in its local form throughout this group, so a value of 1 means the
// parent's size, not a fixed world size.
void TransformExtensions::SetScaleX(Transform* t, float value) { Vector3 v = t->localScale(); v.x = value; t->SetLocalScale(v); }
void TransformExtensions::SetScaleY(Transform* t, float value) { Vector3 v = t->localScale(); v.y = value; t->SetLocalScale(v); }
void TransformExtensions::SetScaleZ(Transform* t, float value) { Vector3 v = t->localScale(); v.z = value; t->SetLocalScale(v); }
void TransformExtensions::SetScaleXY(Transform* t, float x, float y) { Vector3 v = t->localScale(); v.x = x; v.y = y; t->SetLocalScale(v); }
void TransformExtensions::SetScaleXY(Transform* t, Vector2 value) { SetScaleXY(t, value.x, value.y); }
void TransformExtensions::SetScaleXY(Transform* t, float value) { SetScaleXY(t, value, value); }
void TransformExtensions::SetScaleXY(Transform* t, const Transform* other) { const Vector3 o = other->localScale(); SetScaleXY(t, o.x, o.y); }
// Writes z as well, whereas SetScaleXY with one float leaves z alone.
void TransformExtensions::SetScale(Transform* t, float value) { Vector3 v = t->localScale(); v.x = value; v.y = value; v.z = value; t->SetLocalScale(v); }
// Adds to the scale and does not multiply it: 0.5 takes a scale of 1 to 1.5 and a scale of 2 to
// 2.5, not 3.
void TransformExtensions::SetRelativeScaleX(Transform* t, float value) { Vector3 v = t->localScale(); v.x += value; t->SetLocalScale(v); }
void TransformExtensions::SetRelativeScaleY(Transform* t, float value) { Vector3 v = t->localScale(); v.y += value; t->SetLocalScale(v); }
void TransformExtensions::SetRelativeScaleZ(Transform* t, float value) { Vector3 v = t->localScale(); v.z += value; t->SetLocalScale(v); }
void TransformExtensions::SetRelativeScaleXY(Transform* t, float x, float y) { Vector3 v = t->localScale(); v.x += x; v.y += y; t->SetLocalScale(v); }
void TransformExtensions::SetRelativeScaleXY(Transform* t, Vector2 value) { SetRelativeScaleXY(t, value.x, value.y); }
void TransformExtensions::SetRelativeScaleXY(Transform* t, float value) { SetRelativeScaleXY(t, value, value); }
void TransformExtensions::SetRelativeScaleXY(Transform* t, const Transform* other) { const Vector3 o = other->localScale(); SetRelativeScaleXY(t, o.x, o.y); }
// An equal increment keeps the proportions of a uniform scale only: (1, 2, 1) plus 1 becomes (2,
// 3, 2).
void TransformExtensions::SetRelativeScale(Transform* t, float value) { Vector3 v = t->localScale(); v.x += value; v.y += value; v.z += value; t->SetLocalScale(v); }
// The world rotation is written as a quaternion, so the three angles are read, one is replaced and
// the whole rotation is rebuilt from them. The other two must be passed along or they would be
// lost.
void TransformExtensions::SetRotationX(Transform* t, float value) { Vector3 v = t->eulerAngles(); v.x = value; t->SetRotation(Quaternion::Euler(v)); }
void TransformExtensions::SetRotationY(Transform* t, float value) { Vector3 v = t->eulerAngles(); v.y = value; t->SetRotation(Quaternion::Euler(v)); }
void TransformExtensions::SetRotationZ(Transform* t, float value) { Vector3 v = t->eulerAngles(); v.z = value; t->SetRotation(Quaternion::Euler(v)); }
// Adds to one Euler angle and rebuilds the rotation, which is not the same as turning further
// about the x axis once the other angles are not zero.
void TransformExtensions::SetRelativeRotationX(Transform* t, float value) { Vector3 v = t->eulerAngles(); v.x += value; t->SetRotation(Quaternion::Euler(v)); }
void TransformExtensions::SetRelativeRotationY(Transform* t, float value) { Vector3 v = t->eulerAngles(); v.y += value; t->SetRotation(Quaternion::Euler(v)); }
void TransformExtensions::SetRelativeRotationZ(Transform* t, float value) { Vector3 v = t->eulerAngles(); v.z += value; t->SetRotation(Quaternion::Euler(v)); }
// Local angles have a setter of their own, so no quaternion is built here as it is for the world
// rotation.
void TransformExtensions::SetLocalRotationX(Transform* t, float value) { Vector3 v = t->localEulerAngles(); v.x = value; t->SetLocalEulerAngles(v); }
void TransformExtensions::SetLocalRotationY(Transform* t, float value) { Vector3 v = t->localEulerAngles(); v.y = value; t->SetLocalEulerAngles(v); }
void TransformExtensions::SetLocalRotationZ(Transform* t, float value) { Vector3 v = t->localEulerAngles(); v.z = value; t->SetLocalEulerAngles(v); }
// The sum is not wrapped here: an angle read as 350 plus 20 is handed on as 370.
void TransformExtensions::SetRelativeLocalRotationX(Transform* t, float value) { Vector3 v = t->localEulerAngles(); v.x += value; t->SetLocalEulerAngles(v); }
void TransformExtensions::SetRelativeLocalRotationY(Transform* t, float value) { Vector3 v = t->localEulerAngles(); v.y += value; t->SetLocalEulerAngles(v); }
void TransformExtensions::SetRelativeLocalRotationZ(Transform* t, float value) { Vector3 v = t->localEulerAngles(); v.z += value; t->SetLocalEulerAngles(v); }
// Uses the two-component anchored position, so the local z is neither read nor written.
void TransformExtensions::SetAnchoredPositionX(RectTransform* t, float value) { Vector2 v = t->anchoredPosition(); v.x = value; t->SetAnchoredPosition(v); }
void TransformExtensions::SetAnchoredPositionY(RectTransform* t, float value) { Vector2 v = t->anchoredPosition(); v.y = value; t->SetAnchoredPosition(v); }
// The anchored position has no z, so this goes through the 3D pair, which also writes the anchored
// x and y back with the values just read.
void TransformExtensions::SetAnchoredPositionZ(RectTransform* t, float value) { Vector3 v = AnchoredPosition3D(t); v.z = value; SetAnchoredPosition3D(t, v); }
void TransformExtensions::SetAnchoredPositionXY(RectTransform* t, float x, float y) { Vector2 v = t->anchoredPosition(); v.x = x; v.y = y; t->SetAnchoredPosition(v); }
void TransformExtensions::SetAnchoredPositionXY(RectTransform* t, float value) { SetAnchoredPositionXY(t, value, value); }
// v is a Vector3, so the last call picks the Vector3 overload and does not recurse into this one.
void TransformExtensions::SetAnchoredPosition3D(RectTransform* t, float value) { Vector3 v = AnchoredPosition3D(t); v.x = value; v.y = value; v.z = value; SetAnchoredPosition3D(t, v); }
void TransformExtensions::SetRelativeAnchoredPositionX(RectTransform* t, float value) { Vector2 v = t->anchoredPosition(); v.x += value; t->SetAnchoredPosition(v); }
void TransformExtensions::SetRelativeAnchoredPositionY(RectTransform* t, float value) { Vector2 v = t->anchoredPosition(); v.y += value; t->SetAnchoredPosition(v); }
void TransformExtensions::SetRelativeAnchoredPositionZ(RectTransform* t, float value) { Vector3 v = AnchoredPosition3D(t); v.z += value; SetAnchoredPosition3D(t, v); }
void TransformExtensions::SetRelativeAnchoredPositionXY(RectTransform* t, float x, float y) { Vector2 v = t->anchoredPosition(); v.x += x; v.y += y; t->SetAnchoredPosition(v); }
void TransformExtensions::SetRelativeAnchoredPositionXY(RectTransform* t, float value) { SetRelativeAnchoredPositionXY(t, value, value); }
void TransformExtensions::SetRelativeAnchoredPositionXY(RectTransform* t, Vector2 value) { SetRelativeAnchoredPositionXY(t, value.x, value.y); }
// Both arguments are evaluated before the call changes anything, so passing t as other doubles its
// anchored position.
void TransformExtensions::SetRelativeAnchoredPositionXY(RectTransform* t, const RectTransform* other) { SetRelativeAnchoredPositionXY(t, other->anchoredPosition().x, other->anchoredPosition().y); }
void TransformExtensions::SetRelativeAnchoredPosition3D(RectTransform* t, float value) { Vector3 v = AnchoredPosition3D(t); v.x += value; v.y += value; v.z += value; SetAnchoredPosition3D(t, v); }
// y goes back exactly as read, which makes the y part of the offset in SetOffsetMax zero: the
// right edge moves while height and vertical position stay.
void TransformExtensions::SetOffsetMaxX(RectTransform* t, float value) { Vector2 v = OffsetMax(t); v.x = value; SetOffsetMax(t, v); }
void TransformExtensions::SetOffsetMaxY(RectTransform* t, float value) { Vector2 v = OffsetMax(t); v.y = value; SetOffsetMax(t, v); }
void TransformExtensions::SetRelativeOffsetMaxX(RectTransform* t, float value) { Vector2 v = OffsetMax(t); v.x += value; SetOffsetMax(t, v); }
void TransformExtensions::SetRelativeOffsetMaxY(RectTransform* t, float value) { Vector2 v = OffsetMax(t); v.y += value; SetOffsetMax(t, v); }
void TransformExtensions::SetRelativeOffsetMax(RectTransform* t, float x, float y) { Vector2 v = OffsetMax(t); v.x += x; v.y += y; SetOffsetMax(t, v); }
// A larger value moves the left edge to the right and so narrows the rect, the opposite of what a
// larger OffsetMax x does to the width.
void TransformExtensions::SetOffsetMinX(RectTransform* t, float value) { Vector2 v = OffsetMin(t); v.x = value; SetOffsetMin(t, v); }
void TransformExtensions::SetOffsetMinY(RectTransform* t, float value) { Vector2 v = OffsetMin(t); v.y = value; SetOffsetMin(t, v); }
void TransformExtensions::SetRelativeOffsetMinX(RectTransform* t, float value) { Vector2 v = OffsetMin(t); v.x += value; SetOffsetMin(t, v); }
// Adding a positive value raises the lower edge and reduces the height by the same amount.
void TransformExtensions::SetSetRelativeOffsetMinY(RectTransform* t, float value) { Vector2 v = OffsetMin(t); v.y += value; SetOffsetMin(t, v); }
void TransformExtensions::SetSetRelativeOffsetMin(RectTransform* t, float x, float y) { Vector2 v = OffsetMin(t); v.x += x; v.y += y; SetOffsetMin(t, v); }

TransformExtensions::Vector3 TransformExtensions::AnchoredPosition3D(const RectTransform* t) {
    return {t->anchoredPosition().x, t->anchoredPosition().y, t->localPosition().z};
}

// Splits the vector over the two places AnchoredPosition3D reads from, so a value written here
// reads back through it.
void TransformExtensions::SetAnchoredPosition3D(RectTransform* t, Vector3 value) {
    t->SetAnchoredPosition({value.x, value.y});
    // Read after the anchored position is set, because the whole local vector is written back
    // below; one fetched earlier would carry the old x and y and undo the move.
    Vector3 local = t->localPosition();
    local.z = value.z;
    t->SetLocalPosition(local);
}

// The anchored position locates the pivot, and the lower left corner lies the pivot's share of the
// size before it. With anchored x 10, size x 100 and pivot x 0.25 this gives 10 - 25 = -15.
TransformExtensions::Vector2 TransformExtensions::OffsetMin(const RectTransform* t) {
    return t->anchoredPosition() - Vector2::Scale(t->sizeDelta(), t->pivot());
}

// The rest of the size lies beyond the pivot: the same rect gives 10 + 100 * 0.75 = 85.
TransformExtensions::Vector2 TransformExtensions::OffsetMax(const RectTransform* t) {
    return t->anchoredPosition() + Vector2::Scale(t->sizeDelta(), Vector2{1, 1} - t->pivot());
}

void TransformExtensions::SetOffsetMin(RectTransform* t, Vector2 value) {
    // How far the corner has to move, taken before size or position changes, since OffsetMin
    // depends on both.
    const Vector2 offset = value - OffsetMin(t);
    t->SetSizeDelta(t->sizeDelta() - offset);
    // Shifts the pivot by the part of the move that keeps the upper right corner still. With
    // anchored x 10, size 100 and pivot 0.25, moving the left edge from -15 to 5 is an offset of
    // 20: the size becomes 80, the anchored x 10 + 20 * 0.75 = 25, and the right edge is still 25
    // + 60 = 85.
    t->SetAnchoredPosition(t->anchoredPosition() + Vector2::Scale(offset, Vector2{1, 1} - t->pivot()));
}

void TransformExtensions::SetOffsetMax(RectTransform* t, Vector2 value) {
    const Vector2 offset = value - OffsetMax(t);
    // The sign is opposite to SetOffsetMin: pushing the upper right corner outwards makes the rect
    // larger.
    t->SetSizeDelta(t->sizeDelta() + offset);
    // Here the pivot's own share keeps the lower left corner still. From the same start, moving
    // the right edge from 85 to 105 gives size 120 and anchored x 10 + 20 * 0.25 = 15, and the
    // left edge is still 15 - 30 = -15.
    t->SetAnchoredPosition(t->anchoredPosition() + Vector2::Scale(offset, t->pivot()));
}

} // namespace QuenFramework::AttributedText
