// Moves an object along a cubic Bezier curve: the curve is sampled into straight segments
// (60 samples per segment plus the start) and the object follows them in a path tween whose
// easing and completion the caller sets.
//
//   EXDOBezier::DOBezier(icon, {start, c1, c2, end}, 0.8f)->SetEase(Ease::Linear).OnComplete(done);
#pragma once

#include "engine/Objects/Transform.h"
#include "engine/Tween/Tween.h"

#include <vector>

namespace Modules::Farm {

class EXDOBezier final {
public:
    class BezierPath final {
    public:
        std::vector<TesselEngine::Vector3> pathPoints;
        int segments = 0;
        int pointCount = 60;

        void DeletePath() { pathPoints.clear(); }
        void CreateCurve(const std::vector<TesselEngine::Vector3>& controlPoints);
        [[nodiscard]] static TesselEngine::Vector3 BezierPathCalculation(TesselEngine::Vector3 p0, TesselEngine::Vector3 p1, TesselEngine::Vector3 p2,
                                                                         TesselEngine::Vector3 p3, float t);
    };

    static TesselEngine::Tweening::TweenHandle DOBezier(TesselEngine::Transform& transform, const std::vector<TesselEngine::Vector3>& path, float timer);
};

} // namespace Modules::Farm
