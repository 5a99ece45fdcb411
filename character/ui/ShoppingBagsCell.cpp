/*
 * Shows one shopping bag row and turns its toggle and remove button into a single callback with a
 * kind code. Initialize finds the widgets and adds the listeners; UpdateContent fills them from a
 * ShoppingBagData. The cell never writes to the record, so whoever handles the callback has to
 * store the new tick.
 */
#include "character/ui/ShoppingBagsCell.h"

#include "character/scene/CharacterManager.h"
#include "character/ui/CellParts.h"
#include "character/ui/ShoppingBagData.h"

#include <string>

namespace QuenGame::Character {

void ShoppingBagsCell::Initialize() {
    auto* root = transform();
    GoodsIcon = PartAt<QuenFramework::UI::UriImage>(root, "GoodsIcon");
    IsBuy = PartAt<TesselEngine::Toggle>(root, "IsBuy");
    GoodsName = PartAt<TesselEngine::Text>(root, "GoodsName");
    NewImage = ChildAt(root, "NewImage");
    PriceText = PartAt<TesselEngine::Text>(root, "Price/PriceText");
    CoinIcon = PartAt<QuenFramework::UI::UriImage>(root, "Price/PriceText/CoinIcon");
    Cancel = PartAt<TesselEngine::Button>(root, "Cancel");
    if (auto* toggle = IsBuy.Get()) toggle->onValueChanged().AddListener([this](bool on) { Report(on ? Ticked : Unticked); });
    if (auto* cancel = Cancel.Get()) cancel->onClick().AddListener([this] { Report(Remove); });
}

void ShoppingBagsCell::Report(int kind) {
    // DataContext is read when the user acts, not when the listeners are added, so a cell without
    // a context or handler ignores the input.
    if (DataContext && DataContext->OnCellClicked) DataContext->OnCellClicked(this, kind);
}

void ShoppingBagsCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto data = std::dynamic_pointer_cast<ShoppingBagData>(record);
    if (!data) return;
    const auto& config = data->Config;
    if (auto* name = GoodsName.Get()) name->SetText(config.OutfitName.value_or(""));
    if (auto* price = PriceText.Get()) price->SetText(std::to_string(config.OutfitPrice));
    // Set without notifying, because a normal change would run the listener from Initialize and
    // report a tick the user never made.
    if (auto* toggle = IsBuy.Get()) toggle->SetIsOnWithoutNotify(data->IsSelected);
    SetShown(NewImage.Get(), config.IsNew);
    ShowPreview(this, GoodsIcon.Get(), config.ImageFilename.value_or(""));
    ShowCoinIcon(this, CoinIcon.Get(), Modules::Character::CharacterManager::Get().IsPayCoin(config));
}

} // namespace QuenGame::Character
