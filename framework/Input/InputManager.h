// Turns raw touches (on phones) or the mouse (elsewhere) into gesture events: down, move,
// two-finger move, pinch, up, cancel, tap, flick and the Android back key. The events are
// static, so a listener subscribes without holding the component; scenes put it on an object
// named "InputManager".
//
//   auto token = InputManager::OnTouchTap().Subscribe([](int slot, Vector2 at) { ... });
//   InputManager::OnTouchTap().Unsubscribe(token);
//
// Speeds come as screen ratios per second (x by the screen width, y by its height) and as
// centimetres per second. A frame (or flick interval) of zero length gives no speed to divide
// by: moves then report zero speeds and no flick is raised.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/Touch.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Vector.h"

#include <array>

namespace TesselEngine {
class ComponentRegistry;
} // namespace TesselEngine

namespace QuenFramework {

class InputManager final : public TesselEngine::Behaviour {
public:
    using Vector2 = TesselEngine::Vector2;

    static constexpr int MaxFinger = 3;

    // Settings the scene's instance may change.
    float tapRadiusCm = 0.5f;       // largest press-to-release distance of a tap
    float flickRangeCm = 0.01f;     // smallest distance of a flick
    float flickCheckSpeed = 1.0f;   // smallest speed on x or y of a flick, cm per second
    float mouseWheelSpeed = 5.0f;   // wheel axis to pinch factor

    // (slot, position)
    [[nodiscard]] static TesselEngine::Event<int, Vector2>& OnTouchDown();
    // (slot, position, screen-ratio speed, centimetre speed)
    [[nodiscard]] static TesselEngine::Event<int, Vector2, Vector2, Vector2>& OnTouchMove();
    [[nodiscard]] static TesselEngine::Event<int, Vector2, Vector2, Vector2>& OnDoubleTouchMove();
    [[nodiscard]] static TesselEngine::Event<int, Vector2>& OnTouchUp();
    [[nodiscard]] static TesselEngine::Event<int, Vector2>& OnTouchMoveCancel();
    [[nodiscard]] static TesselEngine::Event<int, Vector2>& OnTouchTap();
    [[nodiscard]] static TesselEngine::Event<int, Vector2, Vector2, Vector2>& OnTouchFlick();
    // (screen-ratio speed, centimetre speed) of the change of the distance between two fingers
    [[nodiscard]] static TesselEngine::Event<float, float>& OnTouchPinch();
    [[nodiscard]] static TesselEngine::Event<>& OnBackButton();

    void AllResetTouchInfo();
    void CalcScreenDpi();
    [[nodiscard]] int GetTouchCount() const;
    [[nodiscard]] bool IsUI() const;
    [[nodiscard]] Vector2 CalcScreenRatioVector(Vector2 vec) const;
    // oldpos takes no part: the flick runs from downpos to nowpos.
    bool CheckFlic(int slot, Vector2 oldpos, Vector2 nowpos, Vector2 downpos, float flicktime);

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateTouches();
    void HandleTouch(const TesselEngine::Touch& touch);
    void HandleTwoFingerMove(const TesselEngine::Touch& touch);
    void UpdateMouse();
    void UpdateMouseButton(int button, Vector2 position);
    [[nodiscard]] Vector2 ScreenRatioSpeed(Vector2 delta, float seconds) const;
    [[nodiscard]] Vector2 CentimetreSpeed(Vector2 delta, float seconds) const;

    int mainFingerId = -1;
    int subFingerId = -1;
    std::array<Vector2, MaxFinger> downPos{};
    std::array<Vector2, MaxFinger> lastPos{};
    std::array<Vector2, MaxFinger> flickDownPos{};
    std::array<float, MaxFinger> flickDownTime{};
    float lastTime = 0;  // of the last back-key event
    bool mobilePlatform = false;
    std::array<bool, MaxFinger> mouseDown{};
    std::array<Vector2, MaxFinger> mouseOldMovePos{};
    float screenDpi = 96;
    float screenDpc = 96 / 2.54f;
    // The finger's current touch began over UI: its release is no tap and no flick, since
    // its press position was never taken.
    std::array<bool, MaxFinger> _beganOverUI{};
};

// Lets templates make the component, with its four settings read from the JSON.
void RegisterInputManager(TesselEngine::ComponentRegistry& registry);

} // namespace QuenFramework
