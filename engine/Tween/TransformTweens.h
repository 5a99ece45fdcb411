// Tween shortcuts for transforms: move (world or local, all axes or one), scale, rotate and
// move along a path. Each tween has the transform as target, so it dies with the object and
// Tweens::Kill(&transform) stops it.
#pragma once

#include "engine/Objects/Transform.h"
#include "engine/Tween/Tween.h"
#include "engine/Tween/Tweener.h"

#include <memory>
#include <vector>

namespace TesselEngine::Tweening {

// Fast: the shortest way to the end rotation. FastBeyond360: the Euler angles run to the end
// values as given, so -3600 on z is ten whole turns.
enum class RotateMode { Fast, FastBeyond360 };

// Straight segments between the points, at an even speed over the whole length.
enum class PathType { Linear };

using FloatTween = std::shared_ptr<Tweener<float>>;
using Vector3Tween = std::shared_ptr<Tweener<Vector3>>;

Vector3Tween DOMove(Transform& transform, Vector3 endValue, float duration);
FloatTween DOMoveX(Transform& transform, float endValue, float duration);
FloatTween DOMoveY(Transform& transform, float endValue, float duration);
FloatTween DOMoveZ(Transform& transform, float endValue, float duration);
Vector3Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);
FloatTween DOLocalMoveX(Transform& transform, float endValue, float duration);
FloatTween DOLocalMoveY(Transform& transform, float endValue, float duration);
FloatTween DOLocalMoveZ(Transform& transform, float endValue, float duration);

Vector3Tween DOScale(Transform& transform, Vector3 endValue, float duration);
Vector3Tween DOScale(Transform& transform, float endValue, float duration);

TweenHandle DORotate(Transform& transform, Vector3 endEulerAngles, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& transform, Vector3 endEulerAngles, float duration, RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener<Quaternion>> DORotateQuaternion(Transform& transform, Quaternion endValue, float duration);

// From where the transform is when the tween starts through every point in turn.
TweenHandle DOPath(Transform& transform, std::vector<Vector3> path, float duration, PathType type = PathType::Linear);
TweenHandle DOLocalPath(Transform& transform, std::vector<Vector3> path, float duration, PathType type = PathType::Linear);

} // namespace TesselEngine::Tweening
