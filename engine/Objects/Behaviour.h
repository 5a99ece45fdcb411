// A component with a life cycle and per-frame callbacks, the base of all scripts.
//
// On an active object in a loaded scene: Awake (once, also while disabled), OnEnable (each time
// it becomes enabled and active), Start (once, before its first Update), then Update, LateUpdate
// and FixedUpdate each frame / fixed step while enabled; OnDisable when disabled or deactivated;
// OnDestroy when destroyed after it had woken. Deactivating or destroying the object stops its
// routines; disabling the behaviour does not. Exceptions thrown by callbacks are logged by the
// engine and do not leave the frame loop.
#pragma once

#include "engine/Objects/Component.h"
#include "engine/Routines/Routine.h"

#include <string>
#include <string_view>

namespace TesselEngine {

// What an animation event or SendMessage hands to its receiver.
struct MessageArgument {
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and past OnEnable.
    [[nodiscard]] bool isActiveAndEnabled() const { return _enableCalled; }

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Receives a named message (animation events, SendMessage); true when the name is one of
    // its receivers. Scripts override it with a table of their receiver names.
    virtual bool ReceiveMessage(std::string_view method, const MessageArgument& argument) {
        (void)method;
        (void)argument;
        return false;
    }

protected:
    Behaviour() = default;
    // A copy starts from the beginning of the life cycle, enabled as the original.
    Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

private:
    friend class ObjectWorld;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _inUpdateList = false;
};

} // namespace TesselEngine

#include "engine/Objects/GameObject.h"
