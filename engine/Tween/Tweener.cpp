#include "engine/Tween/Tweener.h"

#include <cmath>

namespace TesselEngine::Tweening {

Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1 - t;
    float wb = t;
    if (dot < 0.9995f) {
        const float angle = std::acos(dot);
        const float s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quaternion q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 0 ? Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : q;
}

} // namespace TesselEngine::Tweening
