/*
 * Shows one outfit or face suit and turns taps into click kinds for the list's owner. Initialize
 * looks up the widgets by path and connects the two buttons, which report through Report.
 * UpdateContent may run many times for different records, so it sets each mark anew from the
 * outfit data.
 */
#include "character/ui/CharacterOutfitCell.h"

#include "character/outfits/CharacterConfigManager.h"
#include "character/scene/CharacterManager.h"
#include "character/ui/CellParts.h"

#include <string>

namespace QuenGame::Character {

void CharacterOutfitCell::Initialize() {
    auto* root = transform();
    // The button and the picture are two components of the same child object.
    ContentButton = PartAt<TesselEngine::Button>(root, "ContentImg");
    ContentImg = PartAt<QuenFramework::UI::UriImage>(root, "ContentImg");
    AlreadyHad = ChildAt(root, "AlreadyHad");
    Buy = ChildAt(root, "Buy");
    PriceText = PartAt<TesselEngine::Text>(root, "Buy/PriceText");
    BuyBnt = PartAt<TesselEngine::Button>(root, "Buy/BuyBnt");
    RedDot = ChildAt(root, "RedDot");
    Checkmark = ChildAt(root, "Checkmark");
    CoinImg = PartAt<QuenFramework::UI::UriImage>(root, "Buy/PriceText/CoinImg");
    if (auto* content = ContentButton.Get()) {
        content->onClick().AddListener([this] {
            auto* mark = Checkmark.Get();
            // Without a mark there is no state to flip, so the tap is not reported.
            if (mark == nullptr) return;
            mark->SetActive(!mark->activeSelf());
            Report(mark->activeSelf() ? ItemClickType::Selected : ItemClickType::Cancel);
        });
    }
    if (auto* buy = BuyBnt.Get()) {
        buy->onClick().AddListener([this] {
            // Buying sets the mark instead of flipping it, so an outfit already selected stays
            // marked.
            SetShown(Checkmark.Get(), true);
            Report(ItemClickType::Buy);
        });
    }
}

void CharacterOutfitCell::Report(ItemClickType kind) {
    if (DataContext && DataContext->OnCellClicked) DataContext->OnCellClicked(this, static_cast<int>(kind));
}

void CharacterOutfitCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto config = std::dynamic_pointer_cast<Modules::Character::OutfitConfig>(record);
    if (!config) return;
    auto& outfits = Modules::Character::CharacterManager::Get();
    Modules::Character::OutfitFaceSuitConfig suit;
    // A suit takes price, red dot and picture from the suit's own data. If its id is not found,
    // the outfit's own values are shown instead.
    if (config->SuitID > 0 && Modules::Character::CharacterConfigManager::Get().TryGetSuitConfig(config->SuitID, suit)) {
        if (auto* price = PriceText.Get()) price->SetText(std::to_string(outfits.GetSuitPrice(config->SuitID)));
        SetShown(RedDot.Get(), suit.IsNew);
        ShowPreview(this, ContentImg.Get(), suit.ImageFilename.value_or(""), true);
    } else {
        if (auto* price = PriceText.Get()) price->SetText(std::to_string(config->OutfitPrice));
        SetShown(RedDot.Get(), config->IsNew);
        ShowPreview(this, ContentImg.Get(), config->ImageFilename.value_or(""));
    }
    // The mark follows the stored selection, replacing whatever a tap had set on the cell.
    SetShown(Checkmark.Get(), outfits.IsOutfitSelected(*config));
    const bool owned = outfits.IsOutfitOwned(*config);
    SetShown(AlreadyHad.Get(), owned);
    // The price, coin icon and buy button are children of this object, so they disappear with it
    // for an owned outfit.
    SetShown(Buy.Get(), !owned);
    ShowCoinIcon(this, CoinImg.Get(), outfits.IsPayCoin(*config));
}

} // namespace QuenGame::Character
