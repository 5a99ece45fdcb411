// One thief in the harvest's thief popup: who stole (avatar, name) and what (coins, stars).
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/list/BaseViewCell.h"

#include <cstdint>
#include <memory>

namespace QuenGame::Farm::Land {

class HarvestThiefCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    HarvestThiefCell() = default;
    HarvestThiefCell(const HarvestThiefCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

private:
    int32_t _thiefID = 0;  // whom the cell shows now; a late card of another is dropped
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> _avatarImage;
    TesselEngine::Ref<TesselEngine::Text> _nameText;
    TesselEngine::Ref<TesselEngine::Text> _goldText;
    TesselEngine::Ref<TesselEngine::Text> _starText;
};

} // namespace QuenGame::Farm::Land
