#include "farm/Modules/Farm/Animation/EXDOBezier.h"

#include "engine/Tween/TransformTweens.h"

namespace Modules::Farm {

using TesselEngine::Vector3;

Vector3 EXDOBezier::BezierPath::BezierPathCalculation(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// The first point is taken twice and the curve's very end never: the path stops one sample
// short of the last control point.
void EXDOBezier::BezierPath::CreateCurve(const std::vector<Vector3>& controlPoints) {
    segments = static_cast<int>(controlPoints.size()) / 3;
    if (segments == 0) return;
    const int n = pointCount / segments;
    for (size_t i = 0; i + 3 < controlPoints.size(); i += 3) {
        const auto &p0 = controlPoints[i], &p1 = controlPoints[i + 1], &p2 = controlPoints[i + 2], &p3 = controlPoints[i + 3];
        if (i == 0) pathPoints.push_back(BezierPathCalculation(p0, p1, p2, p3, 0));
        for (int k = 0; k < n; ++k) pathPoints.push_back(BezierPathCalculation(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(n)));
    }
}

TesselEngine::Tweening::TweenHandle EXDOBezier::DOBezier(TesselEngine::Transform& transform, const std::vector<Vector3>& path, float timer) {
    BezierPath bezier;
    bezier.DeletePath();
    bezier.CreateCurve(path);
    return TesselEngine::Tweening::DOPath(transform, bezier.pathPoints, timer, TesselEngine::Tweening::PathType::Linear);
}

} // namespace Modules::Farm
