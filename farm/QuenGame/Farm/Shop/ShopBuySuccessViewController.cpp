/*
 * Builds the popup from its cached prefab and fills it according to the kind of product bought.
 * OnSceneLoading has to run first, as it registers the component types and caches the template
 * that the view's constructor asks for. OnCreate then wires the buttons, stores the product and
 * starts its image, and OnConfirm later reads the stored product to decide whether to open the
 * ornament page before closing.
 */
#include "farm/QuenGame/Farm/Shop/ShopBuySuccessViewController.h"

#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/BubbleManager.h"
#include "comm/Modules/Foundation/GiftManager.h"
#include "comm/Modules/Foundation/OrnamentManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "farm/QuenGame/Farm/Shop/FarmShopComponents.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"

namespace QuenGame::Farm::Shop {

namespace {

using namespace QuenFramework::Modules::Foundation;
using QuenFramework::GlobalManagerCenter;

} // namespace

ShopBuySuccessView::ShopBuySuccessView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    ProductImage = GetComponentInChild<QuenFramework::UI::UriImage>("ShowImage");
    CloseButton = GetComponentInChild<TesselEngine::Button>("CloseButton");
    ConfirmButton = GetComponentInChild<TesselEngine::Button>("ConfirmButton");
    TitleText = GetComponentInChild<TesselEngine::Text>("TitleText");
}

void ShopBuySuccessViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterFarmShopComponents(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(PathUtils::FarmUI(ShopBuySuccessView::Template));
}

void ShopBuySuccessViewController::OnCreate(const std::any& param) {
    auto view = std::make_unique<ShopBuySuccessView>(*GameObjectCache());
    // Taken before the move below, which leaves view empty; the rest of the method works through
    // this pointer.
    auto* shown = view.get();
    if (auto* close = shown->CloseButton.Get()) close->onClick().AddListener([this] { Close(); });
    if (auto* confirm = shown->ConfirmButton.Get()) confirm->onClick().AddListener([this] { OnConfirm(); });
    shown->AddTouchEmptyCloseListener([this] { Close(); });
    SetContentView(std::move(view));
    // The pointer form of any_cast gives null for another type instead of throwing. _model then
    // stays empty, and the popup keeps the template's texts and image.
    if (const auto* info = std::any_cast<FarmBuyProductInfo>(&param)) _model = *info;
    if (_model) {
        auto* context = shown->ViewBehaviour();
        auto* image = shown->ProductImage.Get();
        switch (_model->BuyType) {
        case FarmBuyProductInfo::Type::Ornament:
            if (image != nullptr) GlobalManagerCenter::Get<OrnamentManager>().DisplayPreview(context, _model->OrnamentID, 0, image);
            break;
        case FarmBuyProductInfo::Type::Bubble:
            if (image != nullptr) GlobalManagerCenter::Get<BubbleManager>().DisplayPreview(context, _model->BubbleID, image);
            break;
        case FarmBuyProductInfo::Type::Gift:
            // Confirming a gift only closes the popup, so its button gets the plain OK label and
            // the title a text of its own. The other two kinds keep what the template says.
            if (auto* confirm = shown->ConfirmButton.Get()) {
                if (auto* label = confirm->gameObject()->GetComponentInChildren<TesselEngine::Text>()) label->SetText(QuenFramework::LocalizedString::Get("common_ok"));
            }
            if (auto* title = shown->TitleText.Get()) title->SetText(QuenFramework::LocalizedString::Get("farm_shop_buy_gift_success"));
            if (image != nullptr) GlobalManagerCenter::Get<GiftManager>().DisplayGiftAvatar(context, _model->ProductID, image, GiftManager::GiftImageSize::Middle);
            break;
        }
    }
    // Outside the model check, so the toast also appears when no product was passed.
    ShowToast("buy_success");
}

void ShopBuySuccessViewController::OnConfirm() {
    // Without a product there is nothing to look up, and the button just closes, as it does for a
    // gift.
    if (_model && _model->BuyType != FarmBuyProductInfo::Type::Gift) QuenFramework::API::ToNative::RouteOpToNative::OpenMyOrnament();
    Close();
}

} // namespace QuenGame::Farm::Shop
