// A 4D vector: homogeneous points, clip-space positions and planes (normal xyz, distance w).
#pragma once

#include "engine/Objects/Vector.h"

namespace TesselEngine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    Vector4() = default;
    Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // A point (w = 1) or a direction (w = 0).
    Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    friend Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    friend Vector4 operator*(Vector4 a, float k) { return {a.x * k, a.y * k, a.z * k, a.w * k}; }
    friend bool operator==(Vector4, Vector4) = default;
    [[nodiscard]] static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    [[nodiscard]] Vector3 xyz() const { return {x, y, z}; }
};

} // namespace TesselEngine
