/*
 * Tweens a number that belongs to no object, by giving the generic tween a heap-held float to read
 * and write.
 */
#include "engine/Tween/Tweens.h"

namespace TesselEngine::Tweening {

std::shared_ptr<Tweener<float>> Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // Both closures share this float, so it lives as long as either of them does.
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, onValue = std::move(onValue)](float v) {
                         *value = v;
                         // An empty onValue is allowed: the float still advances.
                         if (onValue) onValue(v);
                     },
                     to, duration);
}

} // namespace TesselEngine::Tweening
