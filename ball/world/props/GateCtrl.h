// A gate of the room: two leaves that swing open (0.2 s) while any avatar stands in the gate's
// trigger area and swing shut when the last one has left. An avatar destroyed while inside (a
// member who leaves the room in the gate) counts as gone by the next physics step.
//
//   {"name": "Gate", "components": [{"type": "BoxCollider", "isTrigger": true, ...}, {"type": "GateCtrl"}],
//    "children": [{"name": "changjing_bataimen_01"}, {"name": "changjing_bataimen_02"}]}
#pragma once

#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Physics/TriggerHandler.h"
#include "engine/Tween/Tween.h"

#include <vector>

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

class GateCtrl final : public TesselEngine::Behaviour, public TesselEngine::ITriggerHandler {
public:
    static constexpr const char* LeftLeaf = "changjing_bataimen_01";
    static constexpr const char* RightLeaf = "changjing_bataimen_02";
    static constexpr float SwingSeconds = 0.2f;

    GateCtrl() = default;
    // A copy finds its own leaves when it starts and holds nobody.
    GateCtrl(const GateCtrl& other) : Behaviour(other) {}

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    // Swings the leaves and records the state.
    void SetIsOpen(bool isOpen);
    // Swings the leaves open or shut.
    void OpenGate(bool isOpen);
    // The avatars inside the trigger, in entry order.
    [[nodiscard]] size_t PlayerCount() const { return _playerList.size(); }

    void OnTriggerEnter(TesselEngine::Collider& other) override;
    void OnTriggerExit(TesselEngine::Collider& other) override;

    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Swing(TesselEngine::Transform* leaf, float yaw, TesselEngine::Tweening::TweenHandle& tween);

    TesselEngine::Ref<TesselEngine::Transform> _gateLeft;
    TesselEngine::Ref<TesselEngine::Transform> _gateRight;
    bool _isOpen = false;
    std::vector<TesselEngine::Ref<TesselEngine::GameObject>> _playerList;
    TesselEngine::Tweening::TweenHandle _leftTween;   // the leaf's swing under way, killed by the next
    TesselEngine::Tweening::TweenHandle _rightTween;
};

} // namespace Modules::MaskedBall
