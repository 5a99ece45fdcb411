// The purchase-success popup the home screen opens when the host confirms a purchase: the
// product's image, and a confirm button that opens the user's ornament page for decorations
// and bubbles.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "framework/UI/UriImage.h"

#include <optional>

namespace QuenGame::Farm::Shop {

class ShopBuySuccessView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Shop/ShopBuySuccessUI";

    explicit ShopBuySuccessView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::UriImage> ProductImage;
    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<TesselEngine::Button> ConfirmButton;
    TesselEngine::Ref<TesselEngine::Text> TitleText;
};

class ShopBuySuccessViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using FarmBuyProductInfo = QuenFramework::API::CppResponse::Model::Farm::FarmBuyProductInfo;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;

private:
    void OnConfirm();

    std::optional<FarmBuyProductInfo> _model;
};

} // namespace QuenGame::Farm::Shop
