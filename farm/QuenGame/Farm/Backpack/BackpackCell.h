// One slot of the gift backpack: a gift (count, name, price, tag, time left), the gift-shard
// entry, or an empty slot that only pads the grid.
#pragma once

#include "comm/API/CppResponse/Model/Farm/GiftBackpackItem.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"
#include "uikit/list/BaseViewCell.h"

#include <cstdint>
#include <memory>
#include <string>

namespace QuenGame::Farm {

class BackpackCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    using GiftBackpackItem = QuenFramework::API::CppResponse::Model::Farm::GiftBackpackItem;

    BackpackCell() = default;
    BackpackCell(const BackpackCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    // The time left in its largest whole unit ("1" + minutes for 61 s); unlimited for 0.
    [[nodiscard]] static std::string GetTimerString(int32_t leftDur);

private:
    TesselEngine::Ref<TesselEngine::GameObject> _cost;
    TesselEngine::Ref<TesselEngine::Text> _costValue;
    TesselEngine::Ref<TesselEngine::Text> _count;
    TesselEngine::Ref<TesselEngine::Text> _name;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _avatar;
    TesselEngine::Ref<TesselEngine::GameObject> _tag;
    TesselEngine::Ref<TesselEngine::Text> _time;
    std::shared_ptr<GiftBackpackItem> _entry;  // the entry shown now
};

} // namespace QuenGame::Farm
