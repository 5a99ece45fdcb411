// The drag handler of the dice box picture: while the world lets the own player shake, dragging
// the picture shakes the dice cup at the host (a shake request at the drag's start and a stop at
// its end), plays the dice sound and vibrates the phone every 0.6 s; the picture follows the
// finger and springs back to its rest position when let go. Showing the picture switches the
// dice box's camera on, hiding it switches it off.
#pragma once

#include "engine/EventSystem/DragHandlers.h"
#include "engine/EventSystem/EventHandlers.h"
#include "engine/Objects/Vector.h"
#include "engine/Objects/Behaviour.h"

namespace TesselEngine {
class ComponentRegistry;
}

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

class DiceDragDrop final : public TesselEngine::Behaviour,
                           public TesselEngine::IPointerDownHandler,
                           public TesselEngine::IBeginDragHandler,
                           public TesselEngine::IDragHandler,
                           public TesselEngine::IEndDragHandler {
public:
    static constexpr double VibrateSeconds = 0.6;

    DiceDragDrop() = default;
    DiceDragDrop(const DiceDragDrop& other) : Behaviour(other) {}

    void OnPointerDown(TesselEngine::PointerEventData& eventData) override;
    void OnBeginDrag(TesselEngine::PointerEventData& eventData) override;
    void OnDrag(TesselEngine::PointerEventData& eventData) override;
    void OnEndDrag(TesselEngine::PointerEventData& eventData) override;

    [[nodiscard]] bool IsVibrate() const { return _isVibrate; }
    [[nodiscard]] TesselEngine::Vector3 StartPos() const { return _startPos; }

    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RecordStartPos();

    TesselEngine::Vector3 _offset{};
    TesselEngine::Vector3 _startPos{};
    double _time = 0;
    bool _isVibrate = false;
};

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
