#include "ball/world/props/GateCtrl.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/Collider.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Tween/TransformTweens.h"

#include <algorithm>

namespace Modules::MaskedBall {

using TesselEngine::Transform;

void GateCtrl::Start() {
    _gateLeft = transform()->Find(LeftLeaf);
    _gateRight = transform()->Find(RightLeaf);
}

// The physics ends a destroyed avatar's stay in the trigger without telling: without this the
// gate would stand open for good once a member left the room from inside it.
void GateCtrl::FixedUpdate() {
    const size_t before = _playerList.size();
    std::erase_if(_playerList, [](const auto& player) { return player.Get() == nullptr; });
    if (_playerList.size() != before && _playerList.empty() && _isOpen) SetIsOpen(false);
}

void GateCtrl::OnDestroy() {
    for (auto* tween : {&_leftTween, &_rightTween}) {
        if (*tween) (*tween)->Kill();
    }
}

void GateCtrl::OnTriggerEnter(TesselEngine::Collider& other) {
    auto* entered = other.gameObject();
    if (entered == nullptr || !entered->CompareTag("Player")) return;
    const bool known = std::any_of(_playerList.begin(), _playerList.end(), [&](const auto& player) { return player.Get() == entered; });
    if (!known) _playerList.emplace_back(entered);
    if (!_isOpen) SetIsOpen(true);
}

void GateCtrl::OnTriggerExit(TesselEngine::Collider& other) {
    auto* left = other.gameObject();
    if (left == nullptr || !left->CompareTag("Player")) return;
    std::erase_if(_playerList, [&](const auto& player) { return player.Get() == left || player.Get() == nullptr; });
    if (_playerList.empty()) SetIsOpen(false);
}

void GateCtrl::SetIsOpen(bool isOpen) {
    OpenGate(isOpen);
    _isOpen = isOpen;
}

void GateCtrl::OpenGate(bool isOpen) {
    Swing(_gateLeft.Get(), isOpen ? -90.0f : 0.0f, _leftTween);
    Swing(_gateRight.Get(), isOpen ? 90.0f : 0.0f, _rightTween);
}

void GateCtrl::Swing(Transform* leaf, float yaw, TesselEngine::Tweening::TweenHandle& tween) {
    if (leaf == nullptr) return;
    // A swing that reverses one under way starts from where the leaf is now.
    if (tween) tween->Kill();
    tween = TesselEngine::Tweening::DOLocalRotate(*leaf, {0, yaw, 0}, SwingSeconds);
}

void GateCtrl::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("GateCtrl")) return;
    registry.Register<GateCtrl>("GateCtrl", [](GateCtrl&, const TesselEngine::ComponentRegistry::Json&) {});
}

} // namespace Modules::MaskedBall
