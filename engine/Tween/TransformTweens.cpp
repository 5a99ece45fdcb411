/*
 * Builds and starts the tweens that read and write a Transform. The public functions funnel into
 * Make, directly or through MoveAxis and Rotate, or into Path. Both set the target and then hand
 * the tween to TweenManager, which applies the defaults, so settings made on the returned handle
 * come later and win. Start values are read when the tween starts, not when it is created.
 */
#include "engine/Tween/TransformTweens.h"

#include "engine/Tween/TweenManager.h"

#include <cmath>

namespace TesselEngine::Tweening {

namespace {

// Both lambdas hold a Ref and test it at each call, so a transform that has gone yields T{} or a
// skipped write instead of a dangling access.
template <typename T, typename Get, typename Set>
std::shared_ptr<Tweener<T>> Make(Transform& transform, Get get, Set set, T endValue, float duration) {
    Ref<Transform> ref(&transform);
    auto tween = std::make_shared<Tweener<T>>([ref, get] { return ref ? get(*ref.Get()) : T{}; },
                                              [ref, set](T value) {
                                                  if (ref) set(*ref.Get(), value);
                                              },
                                              endValue, duration);
    tween->SetTarget(&transform);
    return TweenManager::Current().Start(std::move(tween));
}

// Works on a copy and returns it; an axis other than 0 or 1 means z.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Each step reads the current position and replaces one component, so tweens on different axes of
// one transform can run together. With (1, 2, 3), axis 1 and value 5, it writes (1, 5, 3).
FloatTween MoveAxis(Transform& transform, int axis, bool local, float endValue, float duration) {
    return Make<float>(
        transform, [axis, local](Transform& t) { return Axis(local ? t.localPosition() : t.position(), axis); },
        [axis, local](Transform& t, float v) {
            if (local) t.SetLocalPosition(WithAxis(t.localPosition(), axis, v));
            else t.SetPosition(WithAxis(t.position(), axis, v));
        },
        endValue, duration);
}

// The two modes animate different value types, hence the plain TweenHandle as the common result.
TweenHandle Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode, bool local) {
    const auto set = [local](Transform& t, Quaternion q) {
        if (local) t.SetLocalRotation(q);
        else t.SetRotation(q);
    };
    // Blending quaternions takes the shorter arc: from 0 to 270 degrees about one axis it turns 90
    // the other way.
    if (mode == RotateMode::Fast) {
        return Make<Quaternion>(transform, [local](Transform& t) { return local ? t.localRotation() : t.rotation(); }, set,
                                Quaternion::Euler(end), duration);
    }
    // Here the angles are blended as plain numbers and made into a quaternion at each step, which
    // keeps whole turns: from 0 to -3600, halfway is -1800.
    return Make<Vector3>(transform, [local](Transform& t) { return local ? t.localEulerAngles() : t.eulerAngles(); },
                         [set](Transform& t, Vector3 euler) { set(t, Quaternion::Euler(euler)); }, end, duration);
}

// Moves along straight segments at an even speed; the first point is read at the start.
class PathTween final : public Tween {
public:
    PathTween(Transform& transform, std::vector<Vector3> path, float duration, bool local)
        : Tween(duration), _transform(&transform), _path(std::move(path)), _local(local) {}

protected:
    // Built at the start, not in the constructor, so the first point is where the transform stands
    // once any delay is over. From the origin through (3, 0, 0) and (3, 4, 0), the lengths are 0,
    // 3 and 7.
    void Startup() override {
        if (!_transform) return;
        _points.clear();
        _points.push_back(_local ? _transform->localPosition() : _transform->position());
        _points.insert(_points.end(), _path.begin(), _path.end());
        _lengths.assign(1, 0.0f);
        for (size_t i = 1; i < _points.size(); ++i) _lengths.push_back(_lengths.back() + (_points[i] - _points[i - 1]).magnitude());
    }

    void Apply(float t) override {
        // _points stays empty when the transform was already gone at Startup, and PointAt needs at
        // least one point.
        if (!_transform || _points.empty()) return;
        Place(PointAt(t));
    }

private:
    // Turns t into a distance and finds the segment that holds it. With lengths 0, 3, 7 and t =
    // 0.5, at is 3.5, i becomes 2 and f is 0.5 / 4 = 0.125.
    [[nodiscard]] Vector3 PointAt(float t) const {
        const float total = _lengths.back();
        // Also covers an empty path and points that all coincide. Past this line there are at
        // least two points, so index 1 is valid.
        if (total <= 0 || t >= 1) return _points.back();
        const float at = std::max(0.0f, t) * total;
        size_t i = 1;
        while (i + 1 < _points.size() && _lengths[i] < at) ++i;
        const float span = _lengths[i] - _lengths[i - 1];
        // A first path point equal to the start makes a segment of no length, which must not be
        // divided by.
        const float f = span > 0 ? (at - _lengths[i - 1]) / span : 1;
        return Interpolate(_points[i - 1], _points[i], f);
    }

    void Place(Vector3 p) {
        if (_local) _transform->SetLocalPosition(p);
        else _transform->SetPosition(p);
    }

    Ref<Transform> _transform;
    std::vector<Vector3> _path;
    bool _local;
    // The start position followed by _path; _lengths has one entry for each of these.
    std::vector<Vector3> _points;
    std::vector<float> _lengths;  // distance from the first point to each point
};

// Does for a PathTween what Make does for a Tweener: the target is set before the manager takes
// the tween.
TweenHandle Path(Transform& transform, std::vector<Vector3> path, float duration, bool local) {
    auto tween = std::make_shared<PathTween>(transform, std::move(path), duration, local);
    tween->SetTarget(&transform);
    return TweenManager::Current().Start(std::move(tween));
}

} // namespace

// Writes all three components at each step, so it overrides a single-axis move running on the same
// transform.
Vector3Tween DOMove(Transform& transform, Vector3 endValue, float duration) {
    return Make<Vector3>(transform, [](Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); }, endValue,
                         duration);
}
// Axes 0, 1 and 2 are x, y and z; the flag chooses local over world space.
FloatTween DOMoveX(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 0, false, endValue, duration); }
FloatTween DOMoveY(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 1, false, endValue, duration); }
FloatTween DOMoveZ(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 2, false, endValue, duration); }

Vector3Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
    return Make<Vector3>(transform, [](Transform& t) { return t.localPosition(); }, [](Transform& t, Vector3 v) { t.SetLocalPosition(v); },
                         endValue, duration);
}
FloatTween DOLocalMoveX(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 0, true, endValue, duration); }
FloatTween DOLocalMoveY(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 1, true, endValue, duration); }
FloatTween DOLocalMoveZ(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 2, true, endValue, duration); }

Vector3Tween DOScale(Transform& transform, Vector3 endValue, float duration) {
    return Make<Vector3>(transform, [](Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, endValue,
                         duration);
}
// Uniform scale: the one factor becomes the end value of all three axes, even if the start scale
// is uneven.
Vector3Tween DOScale(Transform& transform, float endValue, float duration) {
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

TweenHandle DORotate(Transform& transform, Vector3 endEulerAngles, float duration, RotateMode mode) {
    return Rotate(transform, endEulerAngles, duration, mode, false);
}
TweenHandle DOLocalRotate(Transform& transform, Vector3 endEulerAngles, float duration, RotateMode mode) {
    return Rotate(transform, endEulerAngles, duration, mode, true);
}
// Animates as DORotate does in Fast mode, but takes the quaternion itself and returns the typed
// handle.
std::shared_ptr<Tweener<Quaternion>> DORotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
    return Make<Quaternion>(transform, [](Transform& t) { return t.rotation(); }, [](Transform& t, Quaternion q) { t.SetRotation(q); }, endValue,
                            duration);
}

// The path type is left unread, as Linear is its one value.
TweenHandle DOPath(Transform& transform, std::vector<Vector3> path, float duration, PathType) {
    return Path(transform, std::move(path), duration, false);
}
TweenHandle DOLocalPath(Transform& transform, std::vector<Vector3> path, float duration, PathType) {
    return Path(transform, std::move(path), duration, true);
}

} // namespace TesselEngine::Tweening
