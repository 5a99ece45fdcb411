/*
 * Shows a gift's gains as two texts on a plate that rises and then drops back. Initialize resolves
 * the camera, plate and texts; Update and PlayGiftCharam do nothing without the plate. A rise
 * starts from a recorded rest position, which both its completion and an interrupting gain use to
 * bring the plate back.
 */
#include "ball/world/player/PlayerGiftCharm.h"

#include "engine/Rendering/Camera.h"
#include "engine/Tween/TransformTweens.h"
#include "framework/Localization/LocalizedString.h"

#include <string>

namespace Modules::MaskedBall {

using TesselEngine::TextMesh;
using TesselEngine::Vector3;

void PlayerGiftCharm::Initialize(TesselEngine::GameObject* giftCharam) {
    if (const auto* camera = TesselEngine::Camera::main()) _mainCamTransform = camera->transform();
    if (giftCharam == nullptr) return;
    _transform = giftCharam->transform();
    if (auto* point = _transform->Find("Point")) _point = point->GetComponent<TextMesh>();
    if (auto* charm = _transform->Find("Charm")) _charm = charm->GetComponent<TextMesh>();
}

void PlayerGiftCharm::Update() {
    auto* plate = _transform.Get();
    const auto* camera = _mainCamTransform.Get();
    if (plate == nullptr || camera == nullptr) return;
    const Vector3 at = plate->position();
    if (camera->InverseTransformPoint(at).z < 0) return;
    const Vector3 cameraAt = camera->position();
    // Using the plate's own height keeps the direction level, so the plate never tilts: a camera
    // at (3, 5, 4) and a plate at (0, 2, 0) give (3, 0, 4).
    const Vector3 towards = Vector3{cameraAt.x, at.y, cameraAt.z} - at;
    // A camera straight above or below leaves a zero vector, which has no direction to look along.
    if (towards.magnitude() == 0) return;
    plate->SetRotation(TesselEngine::Quaternion::LookRotation(towards));
}

void PlayerGiftCharm::PlayGiftCharam(int charm, int point) {
    auto* plate = _transform.Get();
    if (plate == nullptr) return;
    // A gain that arrives while the last one still rises starts from where that one began, so
    // the plate never climbs from a raised height and stays there.
    if (_rise != nullptr && _rise->IsActive()) {
        _rise->Kill();
        plate->SetPosition(_restPosition);
    }
    if (auto* text = _point.Get()) text->SetText(QuenFramework::LocalizedString::Get("point") + "+" + std::to_string(point));
    if (auto* text = _charm.Get()) text->SetText(QuenFramework::LocalizedString::Get("charm") + "+" + std::to_string(charm));
    // Read only after an interrupted rise has been put back; from y = 2 the plate climbs to 2.3.
    _restPosition = plate->position();
    auto rise = TesselEngine::Tweening::DOMoveY(*plate, _restPosition.y + RiseHeight, RiseSeconds);
    // The callback reaches the members through this, so the object must stay alive until the rise
    // completes or is killed.
    rise->OnComplete([this] {
        if (auto* text = _point.Get()) text->SetText("");
        if (auto* text = _charm.Get()) text->SetText("");
        if (auto* landed = _transform.Get()) landed->SetPosition(_restPosition);
    });
    _rise = std::move(rise);
}

void PlayerGiftCharm::Unload() {
    if (_rise != nullptr) _rise->Kill();
    _rise.reset();
    _transform = nullptr;
}

} // namespace Modules::MaskedBall
