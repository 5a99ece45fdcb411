// The cloth kit's touch input: turns the frame's touches into gestures for camera scripts. A
// finger whose id is the filtered finger id (a finger another control owns, such as the
// joystick's) is left out of every gesture. Each Update, over the other fingers that are down:
// exactly one that moved raises OnOneFingerMove (finger id, position, speed in screen pixels
// per second); exactly two, one of them moving, raise OnPinch (the change of their distance per
// second as a share of the screen's width + height halved, and in centimetres); a finger that
// lifts within tapRadiusCm of where it went down and within tapSeconds raises OnTap.
//
// The scene's scripts (camera rig, joystick, tap targets) share one touch input: active() is the
// first enabled one, so none of them needs to know which object carries it.
//
//   auto* touch = TouchInput::active();
//   touch->OnPinch.Subscribe([this](float screenSpeed, float cmSpeed) { Zoom(cmSpeed); });
//   touch->SetFilteredFingerId(joystick->FingerId());   // -1: no finger is filtered
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"

#include <map>

namespace TesselEngine {
class ComponentRegistry;
}

namespace TesselEngine::Kits::Cloth {

class TouchInput final : public Behaviour {
public:
    TouchInput() = default;
    // A copy has the settings, not the listeners or fingers.
    TouchInput(const TouchInput& other)
        : Behaviour(other), _filteredFingerId(other._filteredFingerId), _tapRadiusCm(other._tapRadiusCm), _tapSeconds(other._tapSeconds) {}

    [[nodiscard]] int filteredFingerId() const { return _filteredFingerId; }
    void SetFilteredFingerId(int fingerId) { _filteredFingerId = fingerId; }
    [[nodiscard]] float tapRadiusCm() const { return _tapRadiusCm; }
    void SetTapRadiusCm(float radius) { _tapRadiusCm = radius; }
    [[nodiscard]] float tapSeconds() const { return _tapSeconds; }
    void SetTapSeconds(float seconds) { _tapSeconds = seconds; }
    // The fingers down this frame that are not filtered.
    [[nodiscard]] int TouchCount() const { return _touchCount; }

    // The first enabled touch input of the running engine, or null.
    [[nodiscard]] static TouchInput* active();

    Event<int, Vector2, Vector2> OnOneFingerMove;
    Event<float, float> OnPinch;
    Event<int, Vector2> OnTap;

    static void Register(ComponentRegistry& registry);

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Down {
        Vector2 position;
        double time = 0;
    };

    int _filteredFingerId = -1;
    float _tapRadiusCm = 0.5f;
    float _tapSeconds = 0.5f;
    int _touchCount = 0;
    std::map<int, Down> _downs;  // every finger's press, filtered or not
};

} // namespace TesselEngine::Kits::Cloth
