// A 4x4 single-precision matrix for poses and projections, indexed (row, column); vectors are
// columns, so A * B applies B first. Projections follow the GL clip convention: camera space
// looks down -z and the view volume maps to -1..1 on every axis.
//
//   Matrix4x4 world = Matrix4x4::TRS(position, rotation, Vector3::one());
//   Vector3 p = world.MultiplyPoint3x4(local);
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/Rendering/Vector4.h"

#include <array>

namespace TesselEngine {

struct Matrix4x4 {
    std::array<float, 16> m{};  // row-major: m[row * 4 + column]

    [[nodiscard]] static Matrix4x4 identity();
    [[nodiscard]] static Matrix4x4 zero() { return {}; }
    [[nodiscard]] static Matrix4x4 Translate(Vector3 offset);
    [[nodiscard]] static Matrix4x4 Rotate(Quaternion rotation);
    [[nodiscard]] static Matrix4x4 Scale(Vector3 scale);
    // Scale first, then rotation, then translation.
    [[nodiscard]] static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Vertical field of view in degrees; aspect is width / height.
    [[nodiscard]] static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    [[nodiscard]] static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    [[nodiscard]] float operator()(int row, int column) const { return m[static_cast<size_t>(row * 4 + column)]; }
    [[nodiscard]] float& operator()(int row, int column) { return m[static_cast<size_t>(row * 4 + column)]; }
    [[nodiscard]] Vector4 GetRow(int row) const;
    [[nodiscard]] Vector4 GetColumn(int column) const;
    void SetRow(int row, Vector4 value);
    void SetColumn(int column, Vector4 value);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

    // A point through the full matrix, divided by the resulting w (projections).
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 point) const;
    // A point through an affine matrix (the bottom row is taken as 0 0 0 1).
    [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 point) const;
    // A direction: rotation and scale only.
    [[nodiscard]] Vector3 MultiplyVector(Vector3 direction) const;

    [[nodiscard]] Matrix4x4 transpose() const;
    // The inverse; the zero matrix when this one is singular.
    [[nodiscard]] Matrix4x4 inverse() const;
    [[nodiscard]] float determinant() const;
    [[nodiscard]] bool isIdentity() const { return *this == identity(); }
};

} // namespace TesselEngine
