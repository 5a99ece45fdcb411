// One part tab of the dress-up page: its icon and selected icon (textures named after the
// outfit type and the part), the red dot of new outfits under it, and a tap that reports the
// checkmark's state (1 shown, 0 hidden) through the list's cell callback.
#pragma once

#include "character/outfits/CharacterConfigManager.h"
#include "engine/Objects/GameObject.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>
#include <string>

namespace QuenGame::Character {

class OutfitPartTabCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    OutfitPartTabCell() = default;
    OutfitPartTabCell(const OutfitPartTabCell& other) : BaseViewCell(other) {}

    // "character_img_Face_hair", "character_img_Wear_dressup": the tab's icon texture name.
    [[nodiscard]] static std::string IconName(const Modules::Character::OutfitPartInfo& info);

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    TesselEngine::Ref<QuenFramework::UI::UriImage> Background;
    TesselEngine::Ref<QuenFramework::UI::UriImage> Checkmark;
    TesselEngine::Ref<TesselEngine::GameObject> RedDot;
};

} // namespace QuenGame::Character
