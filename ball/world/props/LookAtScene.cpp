/*
 * Turns the sign towards the main camera each frame and polls the dice game's state, asking the
 * animator for a new animation only when the wanted one changes. The camera and the touch input
 * are held in Refs and looked up again while these are empty, so they may appear later than the
 * sign. Taps arrive apart from the update, through a subscription, and are cast as a ray into the
 * scene to see what they hit.
 */
#include "ball/world/props/LookAtScene.h"

#include "ball/world/props/DiceGameStateSource.h"
#include "engine/Animation/Animator.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Localization/LocalizedString.h"

namespace Modules::MaskedBall {

using TesselEngine::Kits::Cloth::TouchInput;

// Repeats the call in OnDestroy; the second one finds _touch empty and does nothing.
LookAtScene::~LookAtScene() { StopListening(); }

void LookAtScene::Awake() {
    FindCamera();
    if (auto* spin = transform()->Find("DiceSpin")) _animator = spin->gameObject()->GetComponent<TesselEngine::Animator>();
}

void LookAtScene::FindCamera() {
    if (auto* camera = TesselEngine::Camera::main()) _mainCamTransform = camera->transform();
}

void LookAtScene::OnEnable() { Listen(); }

void LookAtScene::OnDestroy() { StopListening(); }

void LookAtScene::Update() {
    if (_touch.Get() == nullptr) Listen();
    if (_mainCamTransform.Get() == nullptr) FindCamera();
    auto* camera = _mainCamTransform.Get();
    if (camera == nullptr) return;

    const TesselEngine::Vector3 towards = camera->position() - transform()->position();
    // With the sign and the camera at the same point there is no direction to look along, so the
    // last rotation stays.
    if (towards.magnitude() > 1e-6f) transform()->SetRotation(TesselEngine::Quaternion::LookRotation(towards));

    const bool running = CurrentDiceGameState() == IDiceGameStateSource::Start;
    // Join and Finish count as not running, just as Default does.
    if (running && _animType != AnimType::DiceSpin) Play(AnimType::DiceSpin);
    if (!running && _animType == AnimType::DiceSpin) Play(AnimType::None);
}

void LookAtScene::Play(AnimType type) {
    // Recorded even without an animator, so Update does not call Play again each frame for a sign
    // that has no "DiceSpin" child.
    _animType = type;
    auto* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->Play(type == AnimType::DiceSpin ? "DiceSpin" : "None");
}

// Taps are heard from the first enable until the sign is gone; a touch input that wakes after
// the sign is looked for each frame.
void LookAtScene::Listen() {
    // One subscription at a time; a second would answer each tap with two toasts.
    if (_touch.Get() != nullptr) return;
    auto* touch = TouchInput::active();
    if (touch == nullptr) return;
    _touch = touch;
    // The handler goes through a Ref and not through this, so a tap that comes after the sign is
    // gone finds null and is dropped.
    TesselEngine::Ref<LookAtScene> self(this);
    _tapToken = touch->OnTap.Subscribe([self](int, TesselEngine::Vector2 point) {
        if (const auto* sign = self.Get()) sign->OnTap(point);
    });
}

void LookAtScene::StopListening() {
    auto* touch = _touch.Get();
    _touch = nullptr;
    if (touch != nullptr) touch->OnTap.Unsubscribe(_tapToken);
}

void LookAtScene::OnTap(TesselEngine::Vector2 screenPoint) const {
    const auto* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return;
    TesselEngine::RaycastHit hit;
    if (!TesselEngine::Physics::RaycastFromScreenPoint(*camera, {screenPoint.x, screenPoint.y, 0}, hit)) return;
    const auto* tapped = hit.gameObject();
    if (tapped == nullptr || tapped->name() != TapTarget) return;
    const bool running = CurrentDiceGameState() == IDiceGameStateSource::Start;
    TesselEngine::Kits::Toast::Show(
        QuenFramework::LocalizedString::Get(running ? "masked_ball_dice_game_start_toast" : "masked_ball_dice_game_no_start_toast"));
}

void LookAtScene::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("LookAtScene")) return;
    registry.Register<LookAtScene>("LookAtScene");
}

} // namespace Modules::MaskedBall
