// One change of the user's stars: its reason, when, the change ("+5", "0", "-3") and the
// balance after it.
#pragma once

#include "comm/API/Http/Model/FarmWebModels.h"
#include "engine/UI/Text.h"
#include "uikit/list/BaseViewCell.h"

#include <string>

namespace QuenGame::Farm::Notice {

class StarsDetailCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    StarsDetailCell() = default;
    StarsDetailCell(const StarsDetailCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    [[nodiscard]] static std::string CountText(int64_t change);

private:
    TesselEngine::Ref<TesselEngine::Text> _reason;
    TesselEngine::Ref<TesselEngine::Text> _time;
    TesselEngine::Ref<TesselEngine::Text> _count;
    TesselEngine::Ref<TesselEngine::Text> _remain;
};

} // namespace QuenGame::Farm::Notice
