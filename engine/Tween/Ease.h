// Easing curves of the value animations: each maps the elapsed fraction t (0..1) to the
// fraction of the way covered, 0 at 0 and 1 at 1.
#pragma once

namespace TesselEngine::Tweening {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InQuint,
    OutQuint,
    InOutQuint,
    InCirc,
    OutCirc,
    InOutCirc,
    InExpo,
    OutExpo,
    InOutExpo,
};

[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace TesselEngine::Tweening
