/*
 * Holds slots of floating widgets and, on each placement, projects a land's world position to the
 * screen and writes the widget's position and scale. Saving a widget raises a flag; UpdatePosition
 * returns early while the flag is down and the camera pose equals the stored one. Widgets are read
 * through their slots, which give null once a view's behaviour is gone or disabled, so a dead or
 * disabled view is passed over.
 */
#include "farm/QuenGame/FarmOverlays.h"

#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Camera.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/TesselEngineUtils.h"

namespace QuenGame {

using TesselEngine::Vector2;
using TesselEngine::Vector3;

namespace {

// Guards the fixed arrays: 0 to 8 pass, -1 and 9 throw before a slot is touched. Action types go
// through it too, so their values must stay below MAX_LAND_NUM.
int Checked(int index) {
    if (index < 0 || index >= FarmOverlays::MAX_LAND_NUM) throw QuenFramework::ArgumentOutOfRangeException("index");
    return index;
}

Vector3 LandPosition(int landID) { return ::Modules::Farm::FarmCreatureManager::Get().LandPosition(landID); }

// The projected x and y serve as the anchored position as they are; the depth is dropped.
Vector2 CanvasPoint(Vector3 world) {
    const Vector3 point = QuenFramework::Utils::TesselEngineUtils::WorldToScreenPoint(world);
    return {point.x, point.y};
}

// A view without an object or a RectTransform is skipped quietly, so one such widget doesn't stop
// the others from being placed.
void Place(const QuenFramework::Scenes::UI::SceneView& view, Vector2 anchored, float scale) {
    TesselEngine::GameObject* object = view.GameObject();
    auto* rect = object != nullptr ? object->GetComponent<TesselEngine::RectTransform>() : nullptr;
    if (rect == nullptr) return;
    rect->SetAnchoredPosition(anchored);
    rect->SetLocalScale({scale, scale, scale});
}

// Compares exactly, without a tolerance, so even the smallest camera move leads to a new
// placement.
bool SamePose(Vector3 position, TesselEngine::Quaternion rotation, Vector3 lastPosition, TesselEngine::Quaternion lastRotation) {
    return position.x == lastPosition.x && position.y == lastPosition.y && position.z == lastPosition.z && rotation.x == lastRotation.x &&
           rotation.y == lastRotation.y && rotation.z == lastRotation.z && rotation.w == lastRotation.w;
}

} // namespace

void FarmOverlays::SaveCropActionView(FarmCropActionView* actionView) {
    if (actionView == nullptr) throw QuenFramework::ArgumentNullException("actionView");
    // The slot comes from the view's own type, which is why null throws here while the other
    // savers take it as an empty slot. A second view of the same type replaces the first.
    _cropActionViews[Checked(static_cast<int>(actionView->Type()))] = actionView;
    _forceUpdate = true;
}

void FarmOverlays::SaveCropGrowProgress(int index, FarmCropGrowProgress* growProgress) {
    _cropGrowProgresses[Checked(index)] = growProgress;
    _forceUpdate = true;
}

void FarmOverlays::SaveCropRemoveView(int index, FarmRemoveCropView* view) {
    _cropRemoveViews[Checked(index)] = view;
    _forceUpdate = true;
}

void FarmOverlays::SavePetView(QuenFramework::Scenes::UI::SceneView* petAvatarView) {
    _petAvatarView = petAvatarView;
    _forceUpdate = true;
}

FarmCropActionView* FarmOverlays::CropActionView(ActionType type) const { return _cropActionViews[Checked(static_cast<int>(type))].Get(); }
FarmCropGrowProgress* FarmOverlays::CropGrowProgress(int index) const { return _cropGrowProgresses[Checked(index)].Get(); }
FarmRemoveCropView* FarmOverlays::CropRemoveView(int index) const { return _cropRemoveViews[Checked(index)].Get(); }

void FarmOverlays::RemoveCropActionView(ActionType type) { _cropActionViews[Checked(static_cast<int>(type))] = {}; }
void FarmOverlays::RemoveCropGrowProgress(int index) { _cropGrowProgresses[Checked(index)] = {}; }
void FarmOverlays::RemoveCropRemoveView(int index) { _cropRemoveViews[Checked(index)] = {}; }

void FarmOverlays::RemoveAllViews() {
    _cropActionViews.fill({});
    _cropGrowProgresses.fill({});
}

void FarmOverlays::UpdatePosition() {
    const TesselEngine::Camera* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return;  // placed once a camera is there
    const Vector3 cameraPosition = camera->transform()->position();
    const TesselEngine::Quaternion cameraRotation = camera->transform()->rotation();
    // The stored rotation starts as all zeros, which a unit quaternion never equals, so the first
    // call with a camera places widgets even when nothing was saved.
    if (!_forceUpdate && SamePose(cameraPosition, cameraRotation, _cameraPosition, _cameraRotation)) return;
    _cameraPosition = cameraPosition;
    _cameraRotation = cameraRotation;

    for (int i = 0; i < MAX_LAND_NUM; ++i) {
        const FarmCropActionView* action = _cropActionViews[i].Get();
        const FarmCropGrowProgress* grow = _cropGrowProgresses[i].Get();
        const FarmRemoveCropView* remove = _cropRemoveViews[i].Get();
        if (action == nullptr && grow == nullptr && remove == nullptr) continue;
        // Slots count from 0 and land ids from 1: slot 0 belongs to land 1, slot 8 to land 9.
        const Vector3 land = LandPosition(i + 1);
        const Vector2 point = CanvasPoint(land);
        const float distance = Vector3::Distance(cameraPosition, land);
        if (action != nullptr) {
            // An action button takes its size and drop from the land it stands over, like the
            // badges of that land, not from the land its slot number names.
            const Vector3 over = LandPosition(action->Postion + 1);
            const float overDistance = Vector3::Distance(cameraPosition, over);
            const Vector2 at = CanvasPoint(over);
            // For a land 30 units away the lift is 2 * (10 - 30) = -40 and the scale 1.3 - 0.3 =
            // 1; at 8 units they are 0 and 1.22. PostionOffset is added unscaled.
            Place(*action, {at.x, at.y + (LiftAt(overDistance) + static_cast<float>(action->PostionOffset))}, ScaleAt(overDistance));
        }
        // The badge sits 45 below the land's point at every distance; only its size follows the
        // distance.
        if (grow != nullptr) Place(*grow, {point.x, point.y - 45}, ScaleAt(distance));
        // The lift lowers the button as the land recedes: 150 above the point up to 10 units, 110
        // above it at 30.
        if (remove != nullptr) Place(*remove, {point.x, point.y + (LiftAt(distance) + 150)}, ScaleAt(distance));
    }
    // The pet badge stands at a fixed world point, so it needs no land lookup and gets no lift.
    if (const auto* pet = _petAvatarView.Get()) {
        Place(*pet, CanvasPoint(_petAvatarPostion), ScaleAt(Vector3::Distance(cameraPosition, _petAvatarPostion)));
    }
    _forceUpdate = false;
}

} // namespace QuenGame
