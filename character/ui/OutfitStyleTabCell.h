// One style tab of the dress-up page: its name, the selected mark, the red dot of new outfits
// under it, and a tap that reports the mark's state (1 shown, 0 hidden).
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/UI/Text.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>

namespace QuenGame::Character {

class OutfitStyleTabCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    OutfitStyleTabCell() = default;
    OutfitStyleTabCell(const OutfitStyleTabCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    TesselEngine::Ref<TesselEngine::Text> Label;
    TesselEngine::Ref<TesselEngine::GameObject> Checkmark;
    TesselEngine::Ref<TesselEngine::GameObject> RedDot;
};

} // namespace QuenGame::Character
