// The running tweens of one engine (a service), advanced in the frame loop's tween phase by the
// frame's scaled (or unscaled) time, in the order they were made. A tween made during a frame
// first moves in the next one, so that it runs its whole duration from the moment it was made.
// The defaults that new tweens take are kept here and reset by Tweens::Init.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Tween/Tween.h"

#include <memory>
#include <vector>

namespace TesselEngine {
class Engine;
}

namespace TesselEngine::Tweening {

struct TweenSettings {
    Ease defaultEaseType = Ease::OutQuad;
    LoopType defaultLoopType = LoopType::Restart;
    bool defaultAutoKill = true;
};

class TweenManager final {
public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    [[nodiscard]] static TweenManager& Current();

    [[nodiscard]] TweenSettings& Settings() { return _settings; }
    // Gives a new tween the defaults and runs it from the next frame.
    template <typename T>
    std::shared_ptr<T> Start(std::shared_ptr<T> tween) {
        Adopt(*tween);
        _tweens.push_back(tween);
        return tween;
    }

    // Tweens of the target (not those inside sequences); the count of those killed.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    [[nodiscard]] bool IsTweening(const Object* target) const;
    [[nodiscard]] int PlayingCount() const;

    // One step of every tween (the tween phase calls this with the frame's times).
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    void Adopt(Tween& tween);
    void Step();

    Engine& _engine;
    TweenSettings _settings;
    std::vector<TweenHandle> _tweens;
    EventToken _token;
};

} // namespace TesselEngine::Tweening
