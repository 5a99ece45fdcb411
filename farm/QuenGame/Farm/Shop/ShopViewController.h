// The farm shop: a popup list of products fetched anew each time it opens; a tap on a row opens
// its preview, a tap on its buy button checks the balance and sends the purchase to the host.
#pragma once

#include "comm/API/Http/Model/Farm/ShopModels.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "uikit/list/RefreshComponent.h"
#include "uikit/list/ScrollView.h"

#include <memory>

namespace QuenGame::Farm::Shop {

class ShopView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Shop/ShopUI";

    explicit ShopView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::Text> ShopTitleText;
    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> ScrollView;
    TesselEngine::Ref<QuenFrameWrok::UI::RefreshControl::RefreshFooter> RefreshFooter;  // in the template, not bound
};

class ShopViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    enum class ShopActionType { Cell = 0, BuyButton = 1 };

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

protected:
    void OnCreate(const std::any& param) override;
    // The view goes with the screen while the controller may linger a frame: a list answer that
    // comes in that frame must not reach the view.
    void OnDestroy() override {
        _alive.reset();
        _view = nullptr;
    }

private:
    void OnGetShopList(bool successful, const std::optional<ShopListModel>& model);
    void OnCellClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int action);
    void OnBuyButtonClick(int index);
    void BuyFertilizer(const ShopItemModel& item);

    ShopView* _view = nullptr;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // answers after close are dropped
};

} // namespace QuenGame::Farm::Shop
