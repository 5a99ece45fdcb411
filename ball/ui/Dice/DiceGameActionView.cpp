/*
 * Looks up each control of the dice table's prefab once by name, keeps it for the getters, and
 * leaves everything hidden for the controller to switch on. Parts found by name inside one panel
 * go through a helper that accepts a missing panel, so an absent child gives a null getter instead
 * of a crash here.
 */
#include "ball/ui/Dice/DiceGameActionView.h"

#include "ball/world/dice/DiceGameManager.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/RawImage.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

namespace {

// Searches below one given panel, because the invitation and the waiting view each have a
// "TimeSlider" and a "TimeText" and the name alone would not tell them apart.
template <typename T>
T* PartUnder(TesselEngine::GameObject* parent, const char* name) {
    auto* child = parent != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(parent, name) : nullptr;
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void Hide(TesselEngine::GameObject* object) {
    if (object != nullptr) object->SetActive(false);
}

} // namespace

DiceGameActionView::DiceGameActionView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    _diceStartGameBtn = GetComponentInChild<TesselEngine::Button>("DiceStartGameBtn");
    _invitationView = GetChild("InvitationView");
    _invitationOkBtn = GetComponentInChild<TesselEngine::Button>("InvitationOkBtn");
    _invitationNoBtn = GetComponentInChild<TesselEngine::Button>("InvitationNoBtn");
    _invitationTimeSlider = PartUnder<TesselEngine::Slider>(_invitationView, "TimeSlider");
    _invitationTimeText = PartUnder<TesselEngine::Text>(_invitationView, "TimeText");
    _waitingOtherPlayers = GetChild("WaitingOtherPlayers");
    _waitingOtherPlayersTimeSlider = PartUnder<TesselEngine::Slider>(_waitingOtherPlayers, "TimeSlider");
    _waitingOtherPlayersTimeText = PartUnder<TesselEngine::Text>(_waitingOtherPlayers, "TimeText");
    _openLookDice = GetChild("OpenLookDice");
    _openDiceBtn = GetComponentInChild<TesselEngine::Button>("OpenDiceBtn");
    _lookOverDiceBtn = GetComponentInChild<TesselEngine::Button>("LookOverDiceBtn");
    _diceBoxView = GetChild("DragImage");

    // The camera's texture is bound once, here. If the manager, its dice box or the camera does
    // not exist yet, the picture keeps the texture it has, and nothing in this class binds it
    // later.
    const auto* dice = ::Modules::MaskedBall::DiceGameManager::TryGet();
    const auto* box = dice != nullptr ? dice->DiceBox() : nullptr;
    auto* camera = box != nullptr ? box->MyCamera() : nullptr;
    if (auto* picture = PartUnder<TesselEngine::RawImage>(_diceBoxView, "RawImage"); picture != nullptr && camera != nullptr) {
        picture->SetTexture(camera->targetTexture());
    }
    if (auto* start = _diceStartGameBtn.Get()) start->gameObject()->SetActive(false);
    Hide(_invitationView);
    Hide(_waitingOtherPlayers);
    Hide(_openLookDice);
    Hide(_diceBoxView);
}

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
