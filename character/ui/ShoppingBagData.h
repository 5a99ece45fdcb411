// One row of the shopping bag: an outfit to buy and whether it is ticked for purchase.
#pragma once

#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "comm/UI/RecyclerView/ItemData.h"

namespace QuenGame::Character {

struct ShoppingBagData final : QuenFramework::UI::RecyclerView::ItemData {
    Modules::Character::OutfitConfig Config;
    bool IsSelected = false;
};

} // namespace QuenGame::Character
