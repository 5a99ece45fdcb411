// Moves an object along a cubic Bezier curve: the control points are sampled into a polyline
// and handed to the tween package's path tween. The reward icons and the lottery's tiles fly
// with it.
//
//   auto tween = EXDOBezier::DOBezier(icon->transform(), {start, c1, c2, end}, 0.8f);
//   tween->SetEase(TesselEngine::Tweening::Ease::Linear).OnComplete([] { ... });
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/Objects/Transform.h"
#include "engine/Tween/Tween.h"

#include <vector>

namespace Modules::Farm {

class EXDOBezier final {
public:
    // The sampled curve of a list of control points, three more per further segment.
    class BezierPath final {
    public:
        std::vector<TesselEngine::Vector3> pathPoints;
        int segments = 0;
        int pointCount = 60;  // samples over the whole curve, shared out among the segments

        void DeletePath() { pathPoints.clear(); }
        // Points i..i+3 for i = 0, 3, 6...: the curve's start once more before the first
        // segment, then pointCount / segments samples from t = 0 of each segment, so the
        // start appears twice and t = 1 of the last segment is not sampled.
        void CreateCurve(const std::vector<TesselEngine::Vector3>& controlPoints);
        [[nodiscard]] static TesselEngine::Vector3 BezierPathCalculation(TesselEngine::Vector3 p0, TesselEngine::Vector3 p1, TesselEngine::Vector3 p2,
                                                                         TesselEngine::Vector3 p3, float t);
    };

    // The tween (linear path, all axes) that moves transform through the curve's samples in
    // timer seconds; the caller sets its ease and completion.
    [[nodiscard]] static TesselEngine::Tweening::TweenHandle DOBezier(TesselEngine::Transform& transform, const std::vector<TesselEngine::Vector3>& path,
                                                                      float timer);
};

} // namespace Modules::Farm
