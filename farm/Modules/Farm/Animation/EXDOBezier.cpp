/*
 * Samples cubic segments into a list of points and gives that list to a straight-line path tween,
 * so the curve's smoothness comes from the number of samples.
 */
#include "farm/Modules/Farm/Animation/EXDOBezier.h"

#include "engine/Tween/TransformTweens.h"

namespace Modules::Farm {

using TesselEngine::Vector3;

// Weighs the four points by weights that sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and
// 0.125.
Vector3 EXDOBezier::BezierPath::BezierPathCalculation(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    const float a = u * u * u;
    const float b = 3 * u * u * t;
    const float c = 3 * u * t * t;
    const float d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y, a * p0.z + b * p1.z + c * p2.z + d * p3.z};
}

void EXDOBezier::BezierPath::CreateCurve(const std::vector<Vector3>& controlPoints) {
    const int count = static_cast<int>(controlPoints.size());
    segments = count / 3;
    for (int i = 0; i < count - 3; i += 3) {
        const Vector3& p0 = controlPoints[static_cast<size_t>(i)];
        const Vector3& p1 = controlPoints[static_cast<size_t>(i) + 1];
        const Vector3& p2 = controlPoints[static_cast<size_t>(i) + 2];
        const Vector3& p3 = controlPoints[static_cast<size_t>(i) + 3];
        if (i == 0) pathPoints.push_back(BezierPathCalculation(p0, p1, p2, p3, 0));
        // segments is at least 1 here: the loop runs only with four points or more.
        const int samples = pointCount / segments;
        // Four points give one segment of 60 samples, seven give two of 30, so both lists hold 61
        // points. Leaving out t = 1 avoids doubling a joint, which the next segment adds as its t
        // = 0.
        for (int k = 0; k < samples; ++k) {
            pathPoints.push_back(BezierPathCalculation(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(samples)));
        }
    }
}

TesselEngine::Tweening::TweenHandle EXDOBezier::DOBezier(TesselEngine::Transform& transform, const std::vector<Vector3>& path, float timer) {
    BezierPath curve;
    curve.DeletePath();
    curve.CreateCurve(path);
    return TesselEngine::Tweening::DOPath(transform, std::move(curve.pathPoints), timer, TesselEngine::Tweening::PathType::Linear);
}

} // namespace Modules::Farm
