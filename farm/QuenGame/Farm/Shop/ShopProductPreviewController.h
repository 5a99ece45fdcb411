// The preview popup of a shop product: the product's image (or, for a profile decoration, its
// images falling as leaves around the user's own avatar), laid out by product type.
#pragma once

#include "comm/API/Http/Model/Farm/ShopModels.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "farm/QuenGame/Farm/Shop/LeavesSpwan.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "framework/UI/UIImageDisplayOptions.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"

#include <memory>

namespace QuenGame::Farm::Shop {

class ShopProductPreview final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Shop/ShopProductPreviewUI";

    explicit ShopProductPreview(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    // The product's image; hidden for a profile decoration, which shows leaves instead.
    TesselEngine::Ref<QuenFramework::UI::UriImage> AvatarImage;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> HeadIcon;
    // Filled for fertilizer and gifts, and hidden for avatars, profiles and bubbles.
    TesselEngine::Ref<TesselEngine::Text> DesText;
    TesselEngine::Ref<TesselEngine::Image> LayoutGroup;
    TesselEngine::Ref<LeavesSpwan> FallenLeaves;
};

class ShopProductPreviewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;

private:
    // Sets the close button's height and the body's size; OnCreate must have set _view before.
    void Layout(float closeY, float bodyHeight);
    void ShowOwnAvatar();
    void FallLeaves();

    // Empty when the popup was opened without a product; FallLeaves reads it unchecked and is
    // called only after OnCreate has tested it.
    std::shared_ptr<ShopItemModel> _model;
    // Not owned: the view is handed over in OnCreate, and this stays null until then.
    ShopProductPreview* _view = nullptr;
    // Its value is never read. Callbacks hold weak copies, which expire with the controller and
    // tell them not to use it.
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace QuenGame::Farm::Shop
