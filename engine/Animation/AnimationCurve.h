// A curve of keyframes evaluated by cubic Hermite interpolation between neighbouring keys, with
// each key's out tangent and the next key's in tangent; an infinite tangent holds the earlier
// value (a step). Outside its keys the curve keeps its end values.
//
//   auto curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
//   float v = curve.Evaluate(0.25f);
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
    // Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    [[nodiscard]] const std::vector<Keyframe>& keys() const { return _keys; }
    [[nodiscard]] int length() const { return static_cast<int>(_keys.size()); }
    // Answers the key's index.
    int AddKey(Keyframe key);
    // 0 for a curve without keys.
    [[nodiscard]] float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace TesselEngine
