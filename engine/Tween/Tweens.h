// The value-animation package's entry points: defaults, generic value tweens, sequences, and
// killing by target. The shortcuts for transforms and UI live in TransformTweens.h and UITweens.h.
//
//   Tweens::Init();                                       // the scene does this when it loads
//   float volume = 0;
//   Tweens::To<float>([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.5f);
#pragma once

#include "engine/Tween/Sequence.h"
#include "engine/Tween/TweenManager.h"
#include "engine/Tween/Tweener.h"

#include <memory>

namespace TesselEngine::Tweening {

class Tweens final {
public:
    // Back to the default settings (out-quad ease, restart loops, killed on completion).
    static TweenSettings& Init(TweenSettings settings = {}) { return TweenManager::Current().Settings() = settings; }
    [[nodiscard]] static TweenSettings& Settings() { return TweenManager::Current().Settings(); }

    template <typename T>
    static std::shared_ptr<Tweener<T>> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T endValue, float duration) {
        return TweenManager::Current().Start(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration));
    }
    // Calls onValue with the value going from `from` to `to`.
    static std::shared_ptr<Tweener<float>> Float(float from, float to, float duration, std::function<void(float)> onValue);

    [[nodiscard]] static std::shared_ptr<Tweening::Sequence> Sequence() { return TweenManager::Current().Start(std::make_shared<Tweening::Sequence>()); }

    static int Kill(const Object* target, bool complete = false) { return TweenManager::Current().Kill(target, complete); }
    static int KillAll(bool complete = false) { return TweenManager::Current().KillAll(complete); }
    [[nodiscard]] static bool IsTweening(const Object* target) { return TweenManager::Current().IsTweening(target); }
    [[nodiscard]] static int TotalPlayingTweens() { return TweenManager::Current().PlayingCount(); }
};

} // namespace TesselEngine::Tweening
