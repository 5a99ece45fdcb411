// An asynchronous engine operation (a scene load): progress, done flag, and for scene loads
// whether the loaded scene may activate. A scene load climbs to 0.9 while loading and waits
// there until allowSceneActivation is true; activation makes it 1 and done.
#pragma once

#include "engine/Core/Event.h"

namespace TesselEngine {

class AsyncOperation final {
public:
    [[nodiscard]] float progress() const { return _progress; }
    [[nodiscard]] bool isDone() const { return _isDone; }
    [[nodiscard]] bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    [[nodiscard]] int priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Raised once, when the operation is done.
    [[nodiscard]] Event<AsyncOperation&>& completed() { return _completed; }

    // Engine side.
    void SetProgress(float progress) { _progress = progress; }
    void Complete() {
        if (_isDone) return;
        _progress = 1;
        _isDone = true;
        _completed.Raise(*this);
    }

private:
    float _progress = 0;
    bool _isDone = false;
    bool _allowSceneActivation = true;
    int _priority = 0;
    Event<AsyncOperation&> _completed;
};

} // namespace TesselEngine
