/*
 * Turns touch events on the picture into movement, sound, vibration and two host requests.
 * Pointer-down stores the finger's distance from the picture, each drag event applies it, and the
 * end of the drag restores the recorded rest position. Update does the timing for the vibration
 * while _isVibrate is set. The pointer and drag handlers ask MayShake each time, so the permission
 * is not remembered between events.
 */
#include "ball/ui/Dice/DiceDragDrop.h"

#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Platform/Handheld.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Time/Time.h"
#include "uikit/adapt/RectTransformAdapt.h"

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

using ::Modules::MaskedBall::AudioSourcesManager;
using ::Modules::MaskedBall::DiceGameManager;
using QuenFramework::API::CppResponse::DiceGameCppRequest;

namespace {

// No dice manager counts as not allowed.
bool MayShake() {
    const auto* dice = DiceGameManager::TryGet();
    return dice != nullptr && dice->IsShakeDiceBox;
}

TesselEngine::Camera* BoxCamera() {
    const auto* dice = DiceGameManager::TryGet();
    const auto* box = dice != nullptr ? dice->DiceBox() : nullptr;
    return box != nullptr ? box->MyCamera() : nullptr;
}

// Turns the exception into null, so callers can skip the sound and carry on.
TesselEngine::AudioSource* DiceSound() {
    try {
        return AudioSourcesManager::Get().AudioSourceDice();
    } catch (const std::exception&) {
        return nullptr;  // outside the room
    }
}

TesselEngine::Vector3 FingerAt() {
    const auto touch = TesselEngine::Input::GetTouch(0);
    return {touch.position.x, touch.position.y, 0};
}

} // namespace

void DiceDragDrop::Start() {
    // The rest position moves with the layout when the screen turns.
    if (auto* adapt = gameObject()->GetComponent<ScreenAdapt::RectTransformAdapt>()) {
        adapt->onLandscapeAction = [this] { RecordStartPos(); };
        adapt->onPortraitAction = [this] { RecordStartPos(); };
    }
}

void DiceDragDrop::OnEnable() {
    if (auto* camera = BoxCamera()) {
        camera->SetEnabled(true);
        if (auto* sound = DiceSound()) sound->Stop();
        // Must be recorded before any drag moves the picture, as OnDisable and OnEndDrag put it
        // back there.
        RecordStartPos();
        _isVibrate = false;
    }
}

void DiceDragDrop::OnDisable() {
    if (auto* camera = BoxCamera()) {
        camera->SetEnabled(false);
        if (auto* sound = DiceSound()) sound->Stop();
        // The picture can be hidden in mid-drag, so it is put back here too.
        transform()->SetPosition(_startPos);
        _isVibrate = false;
    }
}

void DiceDragDrop::RecordStartPos() { _startPos = transform()->position(); }

void DiceDragDrop::OnPointerDown(TesselEngine::PointerEventData&) {
    if (!MayShake() || TesselEngine::Input::touchCount() < 1) return;
    // Keeps the picture from jumping to the finger. With the finger at (300, 500) and the picture
    // at (280, 450) the offset is (20, 50); a drag to (340, 520) then puts the picture at (320,
    // 470). Its depth cancels out and stays the same.
    _offset = FingerAt() - transform()->position();
}

void DiceDragDrop::OnBeginDrag(TesselEngine::PointerEventData&) {
    if (!MayShake()) return;
    DiceGameCppRequest::ShakeDiceGame(1);
    if (auto* sound = DiceSound()) {
        sound->Play();
        // Starts a full interval, so the first vibration does not come early.
        _time = 0;
        _isVibrate = true;
    }
}

void DiceDragDrop::OnDrag(TesselEngine::PointerEventData&) {
    if (!MayShake() || TesselEngine::Input::touchCount() < 1) return;
    transform()->SetPosition(FingerAt() - _offset);
}

void DiceDragDrop::Update() {
    if (!_isVibrate) return;
    _time += TesselEngine::Time::deltaTime();
    // The limit must be exceeded: with frames of 0.25 s the sum reaches 0.75 at the third frame,
    // the phone vibrates and counting restarts at 0.
    if (_time > VibrateSeconds) {
        TesselEngine::Handheld::Vibrate();
        _time = 0;
    }
}

void DiceDragDrop::OnEndDrag(TesselEngine::PointerEventData&) {
    if (!MayShake()) return;
    transform()->SetPosition(_startPos);
    DiceGameCppRequest::ShakeDiceGame(0);
    if (auto* sound = DiceSound()) {
        sound->Stop();
        _isVibrate = false;
    }
}

void DiceDragDrop::Register(TesselEngine::ComponentRegistry& registry) {
    // The check allows repeated calls without registering the name twice.
    if (!registry.IsRegistered("DiceDragDrop")) registry.Register<DiceDragDrop>("DiceDragDrop");
}

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
