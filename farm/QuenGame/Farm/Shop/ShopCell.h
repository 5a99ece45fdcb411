// One product row of the shop: name, price in its currency (with the days of use for products
// that expire) and the product's image. A tap on the row or on its buy button is reported to
// the list's cell callback with the action (ShopViewController::ShopActionType), not the index.
#pragma once

#include "comm/API/Http/Model/Farm/ShopModels.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

namespace QuenGame::Farm::Shop {

class ShopCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    ShopCell() = default;
    ShopCell(const ShopCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    // "{price}" or "{price}/{days}{day unit}".
    [[nodiscard]] static std::string PriceText(const ShopItemModel& item);

private:
    void Report(int action);

    TesselEngine::Ref<TesselEngine::Text> _name;
    TesselEngine::Ref<TesselEngine::Button> _buyButton;
    TesselEngine::Ref<TesselEngine::Text> _price;
    TesselEngine::Ref<TesselEngine::Image> _voucherIcon;
    TesselEngine::Ref<TesselEngine::Image> _goldIcon;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _showIcon;
};

} // namespace QuenGame::Farm::Shop
