// The shopping bag: the unowned outfits the user has put on (the latest choice first), each
// ticked for purchase, with the ticked total split into the bound-coin part the balance covers
// ("free") and the gold part ("paid"), and a buy button that hands the ticked outfits back to the
// dress-up page once both balances suffice.
//
//   ShoppingBagsViewController::ShoppingBagsParam param;
//   param.BuyActionCallback = [](const auto& save, const auto& buy) { ... };
//   Open<ShoppingBagsViewController>(param);
#pragma once

#include "character/outfits/CharacterConfigManager.h"
#include "character/ui/ShoppingBagData.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "uikit/UI/UIImage/GradientImage.h"
#include "uikit/list/ScrollView.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace QuenGame::Character {

class ShoppingView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "ShoppingBags/ShoppingBagsUI";

    explicit ShoppingView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Button* Close = nullptr;
    TesselEngine::Text* PayPriceText = nullptr;
    TesselEngine::Text* FreePriceText = nullptr;
    TesselEngine::Text* AmountText = nullptr;
    TesselEngine::Button* BuyBtn = nullptr;
    QuenFramework::UI::UIImage::GradientImage* BuyEffect = nullptr;
    QuenFramework::UI::RecyclerView::ScrollView* ScrollView = nullptr;
    TesselEngine::Image* PayPriceCoinIcon = nullptr;
    TesselEngine::Image* FreePriceCoinIcon = nullptr;
};

class ShoppingBagsViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using OutfitConfig = Modules::Character::OutfitConfig;
    using OutfitInfo = Modules::Character::OutfitInfo;

    struct ShoppingBagsParam {
        std::function<void(const std::vector<OutfitInfo>& save, const std::vector<OutfitConfig>& buy)> BuyActionCallback;
        std::optional<OutfitConfig> SelData;  // the outfit whose buy button opened the bag
    };
    // The ticked records' price split by the bound-coin balance.
    struct Prices {
        int32_t Count = 0;
        int64_t Free = 0;  // paid in bound coins
        int64_t Paid = 0;  // paid in gold coins
    };

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    // Bound-coin prices up to the bound balance are free; the rest of them and every gold price is paid.
    [[nodiscard]] static Prices Split(int64_t bindSum, int64_t goldSum, int64_t bindBalance);

    [[nodiscard]] ShoppingView* View() const { return _view; }
    [[nodiscard]] const std::vector<std::shared_ptr<ShoppingBagData>>& Data() const { return _data; }
    [[nodiscard]] Prices GetCurSelectedOutfitInfo() const;

protected:
    // param: a ShoppingBagsParam.
    void OnCreate(const std::any& param) override;

private:
    void FillData();
    void RefreshPrices();
    void OnCellClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind);
    void OnBuy();

    ShoppingView* _view = nullptr;
    std::vector<std::shared_ptr<ShoppingBagData>> _data;
    std::vector<OutfitInfo> _needSaveList;
    ShoppingBagsParam _param;
};

} // namespace QuenGame::Character
