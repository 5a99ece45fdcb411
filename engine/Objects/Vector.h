// Small value types of the scene: 2D and 3D vectors and rotations as unit quaternions.
// Single precision, as the scene data and the UI canvas use them.
#pragma once

#include <cmath>
#include <numbers>

namespace TesselEngine {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vector2 operator/(Vector2 a, float k) { return {a.x / k, a.y / k}; }
    friend bool operator==(Vector2, Vector2) = default;
    [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    [[nodiscard]] static Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend Vector3 operator/(Vector3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    friend bool operator==(Vector3, Vector3) = default;
    [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Component-wise a / b, leaving a component alone where b is 0 (a degenerate scale).
    [[nodiscard]] static Vector3 InverseScale(Vector3 a, Vector3 b) {
        return {b.x != 0 ? a.x / b.x : a.x, b.y != 0 ? a.y / b.y : a.y, b.z != 0 ? a.z / b.z : a.z};
    }
    [[nodiscard]] static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    [[nodiscard]] static Vector3 one() { return {1, 1, 1}; }
    [[nodiscard]] static Vector3 up() { return {0, 1, 0}; }
    [[nodiscard]] static Vector3 forward() { return {0, 0, 1}; }
    [[nodiscard]] static Vector3 right() { return {1, 0, 0}; }
};

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    [[nodiscard]] static Quaternion identity() { return {}; }

    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    friend bool operator==(Quaternion, Quaternion) = default;

    [[nodiscard]] static Quaternion Inverse(Quaternion q) {
        const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        if (n == 0) return {};
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const float len = axis.magnitude();
        if (len == 0) return {};
        const float half = degrees * 0.5f * std::numbers::pi_v<float> / 180.0f;
        const float s = std::sin(half) / len;
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
    }
    // Rotation about z, then x, then y (degrees), the usual order of scene data.
    [[nodiscard]] static Quaternion Euler(float x, float y, float z) {
        return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
    }
    [[nodiscard]] static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The rotation that turns +z to forward with +y as close to up as possible.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    [[nodiscard]] Vector3 eulerAngles() const;
    // The spherical blend from a to b by t (clamped to 0..1), the short way round.
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // The same with t taken as it is (an easing may overshoot 1).
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // From toward to by at most maxDegrees.
    [[nodiscard]] static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b) {
        const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        return dot >= 1 ? 0.0f : 2.0f * std::acos(dot) * 180.0f / std::numbers::pi_v<float>;
    }
};

} // namespace TesselEngine
