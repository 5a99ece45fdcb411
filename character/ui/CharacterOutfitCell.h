// One outfit (or face suit) in the dress-up page's grid: preview, price with its coin icon,
// owned or buy marks, the selected mark and the red dot. Tapping the preview flips the selected
// mark and reports Selected or Cancel; the buy button shows the mark and reports Buy.
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>

namespace QuenGame::Character {

class CharacterOutfitCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    enum class ItemClickType : int32_t { Cancel = 0, Selected = 1, Buy = 2 };

    CharacterOutfitCell() = default;
    CharacterOutfitCell(const CharacterOutfitCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    TesselEngine::Ref<TesselEngine::Button> ContentButton;
    TesselEngine::Ref<QuenFramework::UI::UriImage> ContentImg;
    TesselEngine::Ref<TesselEngine::GameObject> AlreadyHad;
    TesselEngine::Ref<TesselEngine::GameObject> Buy;
    TesselEngine::Ref<TesselEngine::Text> PriceText;
    TesselEngine::Ref<TesselEngine::Button> BuyBnt;
    TesselEngine::Ref<TesselEngine::GameObject> RedDot;
    TesselEngine::Ref<TesselEngine::GameObject> Checkmark;
    TesselEngine::Ref<QuenFramework::UI::UriImage> CoinImg;

private:
    void Report(ItemClickType kind);
};

} // namespace QuenGame::Character
