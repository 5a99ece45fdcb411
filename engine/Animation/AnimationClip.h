// An animation clip: its length, whether it loops, its events (a named receiver called on the
// animated object's behaviours when playback passes the event's time) and its root motion (the
// average speed of its root in the object's local space, in metres per second of playback). A
// clip is shared by every state and object that plays it, its events included.
#pragma once

#include "engine/Objects/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

struct AnimationEvent {
    float time = 0;              // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip final {
public:
    AnimationClip(std::string name, float length, bool isLooping) : _name(std::move(name)), _length(length), _isLooping(isLooping) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] float length() const { return _length; }
    [[nodiscard]] bool isLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }
    [[nodiscard]] Vector3 averageSpeed() const { return _averageSpeed; }
    void SetAverageSpeed(Vector3 speed) { _averageSpeed = speed; }

    [[nodiscard]] const std::vector<AnimationEvent>& events() const { return _events; }
    void AddEvent(AnimationEvent event) { _events.push_back(std::move(event)); }
    void SetEvents(std::vector<AnimationEvent> events) { _events = std::move(events); }

private:
    std::string _name;
    float _length;
    bool _isLooping;
    Vector3 _averageSpeed;
    std::vector<AnimationEvent> _events;
};

} // namespace TesselEngine
