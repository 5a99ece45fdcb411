// A tween of one value through a getter and a setter: the start is read when the tween
// starts, the setter gets the interpolation towards the end value at every step.
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Color.h"

#include <functional>

namespace TesselEngine::Tweening {

[[nodiscard]] inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
[[nodiscard]] inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) { return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)}; }
[[nodiscard]] inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t)};
}
[[nodiscard]] inline Color Interpolate(Color a, Color b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}
// Along the shorter arc.
[[nodiscard]] Quaternion Interpolate(Quaternion a, Quaternion b, float t);

template <typename T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(endValue) {}

    [[nodiscard]] T StartValue() const { return _start; }
    [[nodiscard]] T EndValue() const { return _end; }

protected:
    void Startup() override { _start = _getter(); }
    void Apply(float t) override { _setter(Interpolate(_start, _end, t)); }

private:
    Getter _getter;
    Setter _setter;
    T _start{};
    T _end;
};

} // namespace TesselEngine::Tweening
