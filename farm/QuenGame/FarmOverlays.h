// Keeps the interface widgets that float over the 3D lands (grow badges, remove buttons, the
// action buttons, the pet badge) over their lands, sized by the land's distance from the camera.
// It only points at widgets: their view controllers own, fill, show and hide them; a widget whose
// view was destroyed reads as an empty slot. Placement runs once after each frame and does nothing
// unless the camera moved or a slot was filled.
//
//   overlays.SaveCropGrowProgress(landID - 1, progress);   // placed after this frame
//   overlays.RemoveCropGrowProgress(landID - 1);           // the owner hides the widget
#pragma once

#include "engine/Objects/Vector.h"
#include "farm/QuenGame/FarmCropActionView.h"
#include "farm/QuenGame/FarmCropGrowProgress.h"
#include "farm/QuenGame/FarmRemoveCropView.h"
#include "framework/Scenes/LifeCycleBehaviour.h"

#include <array>

namespace QuenGame {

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
    // A widget and its view's life: a destroyed view stops its behaviour at once and frees its
    // memory a frame later, so the slot asks the behaviour before it touches the view.
    template <class T>
    class Slot {
    public:
        Slot() = default;
        Slot(T* view) : _view(view), _life(view != nullptr ? view->ViewBehaviour() : nullptr) {}
        [[nodiscard]] T* Get() const {
            const auto* life = _life.Get();
            return life != nullptr && life->enabled() ? _view : nullptr;
        }

    private:
        T* _view = nullptr;
        TesselEngine::Ref<QuenFramework::Scenes::LifeCycleBehaviour> _life;
    };

    Slot<QuenFramework::Scenes::UI::SceneView> _petAvatarView;
    TesselEngine::Vector3 _petAvatarPostion{3.54f, 0, -3.47f};  // where the pet badge stands
    std::array<Slot<FarmCropActionView>, MAX_LAND_NUM> _cropActionViews{};      // by ActionType
    std::array<Slot<FarmCropGrowProgress>, MAX_LAND_NUM> _cropGrowProgresses{};  // by land id - 1
    std::array<Slot<FarmRemoveCropView>, MAX_LAND_NUM> _cropRemoveViews{};       // by land id - 1
    TesselEngine::Vector3 _cameraPosition{};
    TesselEngine::Quaternion _cameraRotation{0, 0, 0, 0};
    bool _forceUpdate = false;  // a slot was filled since the last placement
};

} // namespace QuenGame
