#include "engine/Tween/TweenManager.h"

#include "engine/Engine.h"
#include "engine/Tween/Sequence.h"

#include <algorithm>

namespace TesselEngine::Tweening {

TweenManager::TweenManager(Engine& engine) : _engine(engine) {
    _token = engine.Builtin(BuiltinSystem::Tweens).Subscribe([this] { Step(); });
}

TweenManager::~TweenManager() { _engine.Builtin(BuiltinSystem::Tweens).Unsubscribe(_token); }

TweenManager& TweenManager::Current() { return Engine::Current().Service<TweenManager>(); }

void TweenManager::Adopt(Tween& tween) {
    if (dynamic_cast<Sequence*>(&tween) == nullptr) tween._ease = _settings.defaultEaseType;  // sequences stay linear
    tween._loopType = _settings.defaultLoopType;
    tween._autoKill = _settings.defaultAutoKill;
    tween._createdFrame = _engine.FrameCount();
}

void TweenManager::Step() { Update(static_cast<float>(_engine.DeltaTime()), static_cast<float>(_engine.UnscaledDeltaTime())); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    const int64_t frame = _engine.FrameCount();
    // By index over the tweens there were at the start: callbacks may append (those wait for the
    // next frame anyway) but nothing is removed before the sweep below, so the list's handle
    // keeps each tween alive while it runs (an append may move the handle, not the tween).
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _tweens[i].get();
        if (tween->_nested || !tween->IsActive() || tween->_createdFrame == frame) continue;
        tween->AdvanceHeld(tween->IgnoresTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(_tweens, [](const TweenHandle& t) { return t->_nested || !t->IsActive(); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (tween->_nested || !tween->IsActive() || tween->Target() != target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const auto snapshot = _tweens;
    for (const auto& tween : snapshot) {
        if (tween->_nested || !tween->IsActive()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    return target != nullptr && std::any_of(_tweens.begin(), _tweens.end(), [&](const TweenHandle& t) {
               return !t->_nested && t->IsPlaying() && t->Target() == target;
           });
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const TweenHandle& t) { return !t->_nested && t->IsPlaying(); }));
}

} // namespace TesselEngine::Tweening
