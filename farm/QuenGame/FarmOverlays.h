// Keeps the interface widgets that float over the 3D lands (grow badges, remove buttons, the
// action buttons, the pet badge) over their lands, sized by the land's distance from the camera.
// It only points at widgets: their view controllers own, fill, show and hide them. Placement runs
// once after each frame and does nothing unless the camera moved or a slot was filled.
//
//   overlays.SaveCropGrowProgress(landID - 1, progress);   // placed after this frame
//   overlays.RemoveCropGrowProgress(landID - 1);           // the owner hides the widget
#pragma once

#include "engine/Objects/Vector.h"
#include "farm/QuenGame/FarmCropActionView.h"

#include <array>

namespace QuenFramework::Scenes::UI {
class SceneView;
}

namespace QuenGame {

class FarmCropGrowProgress;
class FarmRemoveCropView;

class FarmOverlays final {
public:
    using ActionType = FarmCropActionView::ActionType;

    static constexpr int MAX_LAND_NUM = 9;

    void SaveCropActionView(FarmCropActionView* actionView);
    void SaveCropGrowProgress(int index, FarmCropGrowProgress* growProgress);
    void SaveCropRemoveView(int index, FarmRemoveCropView* view);
    // The pet's avatar badge (a view of the pet's screen).
    void SavePetView(QuenFramework::Scenes::UI::SceneView* petAvatarView);

    [[nodiscard]] FarmCropActionView* CropActionView(ActionType type) const;
    [[nodiscard]] FarmCropGrowProgress* CropGrowProgress(int index) const;
    [[nodiscard]] FarmRemoveCropView* CropRemoveView(int index) const;

    // Emptying a slot forces no placement: the widget, hidden by its owner, keeps its place.
    void RemoveCropActionView(ActionType type);
    void RemoveCropGrowProgress(int index);
    void RemoveCropRemoveView(int index);
    // The action and grow slots; the remove buttons stay.
    void RemoveAllViews();

    // The placement, run by the farm's per-frame component after each frame.
    void UpdatePosition();

    // The size a widget gets at that distance from the camera, and how far the upper widgets
    // drop for it (none up to 10 units).
    [[nodiscard]] static float ScaleAt(float distance) { return 1.3f - distance / 100; }
    [[nodiscard]] static float LiftAt(float distance) { return distance >= 10 ? 2 * (10 - distance) : 0; }

private:
    QuenFramework::Scenes::UI::SceneView* _petAvatarView = nullptr;
    TesselEngine::Vector3 _petAvatarPostion{3.54f, 0, -3.47f};  // where the pet badge stands
    std::array<FarmCropActionView*, MAX_LAND_NUM> _cropActionViews{};  // by ActionType
    std::array<FarmCropGrowProgress*, MAX_LAND_NUM> _cropGrowProgresses{};  // by land id - 1
    std::array<FarmRemoveCropView*, MAX_LAND_NUM> _cropRemoveViews{};       // by land id - 1
    TesselEngine::Vector3 _cameraPosition{};
    TesselEngine::Quaternion _cameraRotation{0, 0, 0, 0};
    bool _forceUpdate = false;  // a slot was filled since the last placement
};

} // namespace QuenGame
