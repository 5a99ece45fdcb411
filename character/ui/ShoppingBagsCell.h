// One outfit in the shopping bag: preview, name, price with its coin icon, the "new" mark, the
// purchase tick and the remove button. Ticking reports 1 (on) or 0 (off), removing -1, through
// the list's cell callback with the cell's index.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>

namespace QuenGame::Character {

class ShoppingBagsCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    static constexpr int Remove = -1;
    static constexpr int Ticked = 1;
    static constexpr int Unticked = 0;

    ShoppingBagsCell() = default;
    ShoppingBagsCell(const ShoppingBagsCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    TesselEngine::Ref<QuenFramework::UI::UriImage> GoodsIcon;
    TesselEngine::Ref<TesselEngine::Toggle> IsBuy;
    TesselEngine::Ref<TesselEngine::Text> GoodsName;
    TesselEngine::Ref<TesselEngine::GameObject> NewImage;
    TesselEngine::Ref<TesselEngine::Text> PriceText;
    TesselEngine::Ref<QuenFramework::UI::UriImage> CoinIcon;
    TesselEngine::Ref<TesselEngine::Button> Cancel;

private:
    void Report(int kind);
};

} // namespace QuenGame::Character
