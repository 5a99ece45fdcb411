/*
 * Builds pose and projection matrices and does the arithmetic on them: products, point and
 * direction transforms, transpose, determinant and inverse. The builders start from identity or
 * from the all-zero default and write only the entries that differ. TRS chains three of them
 * through the matrix product. Determinant and inverse share one set of 2x2 minors, worked out in
 * double precision and narrowed to float at the end.
 */
#include "engine/Rendering/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace TesselEngine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 r = identity();
    r(0, 3) = offset.x;
    r(1, 3) = offset.y;
    r(2, 3) = offset.z;
    return r;
}

// The quaternion must have unit length, since nothing here normalizes it; another length would
// bring scaling or skew into the result. A quarter turn about z has z = w = 0.7071, so zz = wz =
// 0.5, which gives r(0, 0) = 0 and r(1, 0) = 1: the x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r(0, 0) = 1 - 2 * (yy + zz);
    r(0, 1) = 2 * (xy - wz);
    r(0, 2) = 2 * (xz + wy);
    r(1, 0) = 2 * (xy + wz);
    r(1, 1) = 1 - 2 * (xx + zz);
    r(1, 2) = 2 * (yz - wx);
    r(2, 0) = 2 * (xz - wy);
    r(2, 1) = 2 * (yz + wx);
    r(2, 2) = 1 - 2 * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 r = identity();
    r(0, 0) = scale.x;
    r(1, 1) = scale.y;
    r(2, 2) = scale.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return Translate(position) * Rotate(rotation) * Scale(scale);
}

// The aspect must not be zero and the two planes must differ, because both are divided by.
Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // Dividing by 360 halves the angle and converts it to radians in one step: 90 degrees becomes
    // pi / 4, its tangent is 1 and f is 1.
    const float f = 1.0f / std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    // Near minus far is negative for the usual order. With near 1 and far 3 the z row is -2 and
    // -3, so z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
    const float depth = zNear - zFar;
    // Starting from zero, not identity, matters: r(3, 3) has to stay 0 so that w is exactly -z.
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2 * zFar * zNear / depth;
    r(3, 2) = -1;
    return r;
}

// Each axis is scaled to length 2 and then shifted to center on 0. For left 0 and right 4 the
// scale is 0.5 and the offset -1, so x = 0 maps to -1 and x = 4 to 1. Opposite bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    r(0, 0) = 2 / (right - left);
    r(1, 1) = 2 / (top - bottom);
    r(2, 2) = -2 / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Vector4 Matrix4x4::GetRow(int row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)}; }

Vector4 Matrix4x4::GetColumn(int column) const {
    return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    (*this)(row, 0) = v.x;
    (*this)(row, 1) = v.y;
    (*this)(row, 2) = v.z;
    (*this)(row, 3) = v.w;
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
    (*this)(0, column) = v.x;
    (*this)(1, column) = v.y;
    (*this)(2, column) = v.z;
    (*this)(3, column) = v.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The product goes into a separate matrix, so assigning it back to either operand works.
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a(i, k) * b(k, j);
            r(i, j) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {Vector4::Dot(a.GetRow(0), v), Vector4::Dot(a.GetRow(1), v), Vector4::Dot(a.GetRow(2), v), Vector4::Dot(a.GetRow(3), v)};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 r = *this * Vector4(point, 1);
    // With w at 0 there is no finite point to divide out, so the undivided coordinates are
    // returned.
    if (r.w == 0) return r.xyz();
    return r.xyz() / r.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const auto& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3), a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// The translation column is left out, so moving an object does not change its directions. The
// result is not normalized.
Vector3 Matrix4x4::MultiplyVector(Vector3 d) const {
    const auto& a = *this;
    return {a(0, 0) * d.x + a(0, 1) * d.y + a(0, 2) * d.z, a(1, 0) * d.x + a(1, 1) * d.y + a(1, 2) * d.z,
            a(2, 0) * d.x + a(2, 1) * d.y + a(2, 2) * d.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) r(j, i) = (*this)(i, j);
    }
    return r;
}

namespace {

// Cofactor expansion over 2x2 sub-determinants (the usual closed form of a 4x4 inverse).
struct Minors {
    // The s values are 2x2 determinants from the top two rows and the c values those from the
    // bottom two; inverse reads them by these names.
    double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
    explicit Minors(const Matrix4x4& a) {
        auto at = [&](int r, int c) { return static_cast<double>(a(r, c)); };
        s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
        s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
        s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
        s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
        s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
        s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
        c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
        c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
        c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
        c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
        c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
        c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    }
    // Each top pair is multiplied by the minor of the two columns it leaves out, with alternating
    // signs from the expansion.
    [[nodiscard]] double Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

} // namespace

float Matrix4x4::determinant() const { return static_cast<float>(Minors(*this).Determinant()); }

Matrix4x4 Matrix4x4::inverse() const {
    const Minors n(*this);
    const double det = n.Determinant();
    // Only an exact zero counts as singular; a nearly singular matrix still gets an inverse, with
    // very large entries.
    if (det == 0) return {};
    const double k = 1.0 / det;
    auto at = [&](int r, int c) { return static_cast<double>((*this)(r, c)); };
    Matrix4x4 r;
    // The values passed in are adjugate entries, and dividing by the determinant happens here. For
    // Scale(2, 2, 2) the determinant is 8 and the first entry 2 * 2 = 4, which is stored as 0.5.
    auto set = [&](int row, int col, double v) { r(row, col) = static_cast<float>(v * k); };
    set(0, 0, at(1, 1) * n.c5 - at(1, 2) * n.c4 + at(1, 3) * n.c3);
    set(0, 1, -at(0, 1) * n.c5 + at(0, 2) * n.c4 - at(0, 3) * n.c3);
    set(0, 2, at(3, 1) * n.s5 - at(3, 2) * n.s4 + at(3, 3) * n.s3);
    set(0, 3, -at(2, 1) * n.s5 + at(2, 2) * n.s4 - at(2, 3) * n.s3);
    set(1, 0, -at(1, 0) * n.c5 + at(1, 2) * n.c2 - at(1, 3) * n.c1);
    set(1, 1, at(0, 0) * n.c5 - at(0, 2) * n.c2 + at(0, 3) * n.c1);
    set(1, 2, -at(3, 0) * n.s5 + at(3, 2) * n.s2 - at(3, 3) * n.s1);
    set(1, 3, at(2, 0) * n.s5 - at(2, 2) * n.s2 + at(2, 3) * n.s1);
    set(2, 0, at(1, 0) * n.c4 - at(1, 1) * n.c2 + at(1, 3) * n.c0);
    set(2, 1, -at(0, 0) * n.c4 + at(0, 1) * n.c2 - at(0, 3) * n.c0);
    set(2, 2, at(3, 0) * n.s4 - at(3, 1) * n.s2 + at(3, 3) * n.s0);
    set(2, 3, -at(2, 0) * n.s4 + at(2, 1) * n.s2 - at(2, 3) * n.s0);
    set(3, 0, -at(1, 0) * n.c3 + at(1, 1) * n.c1 - at(1, 2) * n.c0);
    set(3, 1, at(0, 0) * n.c3 - at(0, 1) * n.c1 + at(0, 2) * n.c0);
    set(3, 2, -at(3, 0) * n.s3 + at(3, 1) * n.s1 - at(3, 2) * n.s0);
    set(3, 3, at(2, 0) * n.s3 - at(2, 1) * n.s1 + at(2, 2) * n.s0);
    return r;
}

} // namespace TesselEngine
