// One notice: who did what on the user's farm (the actor's name in orange, escaped, before the
// action's text), the actor's portrait or the pest's or mole's picture, what a theft took, and
// when it happened.
#pragma once

#include "comm/API/Http/Model/Farm/NoticeModels.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>
#include <optional>
#include <string>

namespace QuenGame::Farm::Notice {

class NoticeCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    // The member names are also the text keys' endings.
    enum class ActionEnum {
        _Steal_Crop = 0,
        _Help_Harvest = 1,
        _Grow = 2,
        _Grow_Reap = 3,
        _Grow_Bug = 4,
        _Help_Kill_Insect = 5,
        _Help_Fertilizer = 6,
        _RatAppear = 9,
        _RatLeavel = 10,
    };

    NoticeCell() = default;
    NoticeCell(const NoticeCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    // The action's text key ("farm_notice_steal_crop"); nothing for a value without a member.
    [[nodiscard]] static std::optional<std::string> ActionKey(int32_t action);

private:
    void ShowActor(const std::shared_ptr<NoticeDetailItemModel>& model, std::string text);
    void ShowTaken(const NoticeDetailItemModel& model);

    TesselEngine::Ref<TesselEngine::Text> _reasonText;
    TesselEngine::Ref<TesselEngine::Text> _timeText;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> _avatar;
    TesselEngine::Ref<TesselEngine::GameObject> _items;
    TesselEngine::Ref<TesselEngine::GameObject> _coinItem;
    TesselEngine::Ref<TesselEngine::GameObject> _expItem;
    TesselEngine::Ref<TesselEngine::GameObject> _starItem;
    std::shared_ptr<NoticeDetailItemModel> _model;  // the notice shown now
};

} // namespace QuenGame::Farm::Notice
