/*
 * Finds the parts of a land's growth progress overlay and swaps its fill sprite between the normal
 * and the speed look.
 */
#include "farm/QuenGame/FarmCropGrowProgress.h"

#include "engine/UI/Sprite.h"
#include "framework/Asset/AssetBundleProxy.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenGame {

namespace {

constexpr int FarmUIBundle = 1000001;

} // namespace

FarmCropGrowProgress::FarmCropGrowProgress(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle)
    : FarmOverlayView(bundle, "Overlay/CropGrowProgress") {
    _timeText = GetComponentInChild<TesselEngine::Text>("Text");
    // The slider sits on the overlay's root object, unlike the other parts, which are looked up by
    // name among its children.
    _progress = GameObject()->GetComponent<TesselEngine::Slider>();
    _avatarImage = GetComponentInChild<QuenFramework::UI::UriRoundedImage>("AvatarImage");
    _avatarBGImage = GetComponentInChild<TesselEngine::Image>("AvatarBGImage");
    _progressImage = GetComponentInChild<TesselEngine::Image>("ProgressImage");
    _fillImage = GetComponentInChild<QuenFramework::UI::UriImage>("Fill");
}

void FarmCropGrowProgress::RefreshProgressImage(bool speed) {
    // Only a change of state loads a sprite: in calls with true, true, false, the second does
    // nothing.
    if (speed == _speed) return;
    _speed = speed;
    const auto bundle = std::dynamic_pointer_cast<QuenFramework::Asset::AssetBundleProxy>(GetAssetBundle(FarmUIBundle));
    // The cast gives null both for no bundle and for one of another kind; the fill then keeps its
    // current sprite.
    if (bundle == nullptr) return;
    const auto sprite = bundle->LoadAsset<TesselEngine::Sprite>(PathUtils::FarmTexture(speed ? "farm_progress_speed_bg" : "farm_img_countTime"));
    QuenFramework::UI::UIImageLoader::DisplaySprite(_fillImage, sprite);
}

} // namespace QuenGame
