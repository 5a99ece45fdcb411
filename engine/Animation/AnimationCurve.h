// A curve of keys (time, value, in and out tangents), evaluated by cubic Hermite interpolation
// between neighbouring keys and held flat before the first and after the last.
//
//   AnimationCurve scale({{0, 1}, {1, 0.5f}});   // flat tangents
//   float s = scale.Evaluate(0.25f);
#pragma once

#include <vector>

namespace TesselEngine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve final {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

} // namespace TesselEngine
