/*
 * Gives a land's action button its icon and height from the type fixed at construction. The
 * constructor only finds the parts, so Refresh has to run before the offset and icon match the
 * type.
 */
#include "farm/QuenGame/FarmCropActionView.h"

#include "framework/App.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenGame {

FarmCropActionView::FarmCropActionView(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle, ActionType type)
    : FarmOverlayView(bundle, "Overlay/CropActionView"), _type(type) {
    _button = GetComponentInChild<TesselEngine::Button>("ActionImage");
    _image = GetComponentInChild<QuenFramework::UI::UriImage>("ActionImage");
}

void FarmCropActionView::Refresh() {
    // Harvest is the default case: Harvest and Help stand at 200, Plant at 100.
    const char* sprite = "farm_img_harvest_veg_icon";
    PostionOffset = 200;
    if (_type == ActionType::Help) {
        sprite = "farm_img_help_harvest_veg_icon";
    } else if (_type == ActionType::Plant) {
        PostionOffset = 100;
        sprite = "farm_img_plant_veg_icon";
    }
    auto* images = QuenFramework::App::Current().UIImageLoader();
    // The offset is already set here, so a missing loader or image costs only the icon.
    if (images == nullptr || _image == nullptr || ViewBehaviour() == nullptr) return;
    images->DisplaySprite(ViewBehaviour(), _image, PathUtils::FarmTexture(sprite), nullptr);
}

} // namespace QuenGame
