// One friend's row in the friend strip: level, name, avatar, what the farm offers (something to
// steal, a mole, a land to plant, an empty land), the couple mark and the countdown to the next
// ripe crop, which the farm timer's friend event ticks every second.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>
#include <string>

namespace QuenGame::Farm::Friend {

class FriendListCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    FriendListCell() = default;
    FriendListCell(const FriendListCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;
    void RefreshTimeView();

    // The farm texture of what the farm offers, or "" for none.
    [[nodiscard]] static std::string GetStatusImage(const ::Modules::Farm::FarmFriendItem& item);

private:
    void ShowStatusImage(const std::string& texture);
    [[nodiscard]] bool Selected() const;

    ::Modules::Farm::FarmFriendItemPtr _item;
    TesselEngine::Ref<TesselEngine::Text> _levelText;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> _avatarImage;
    TesselEngine::Ref<TesselEngine::Text> _userNameText;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _statusImage;
    TesselEngine::Ref<TesselEngine::Text> _timeText;
    TesselEngine::Ref<TesselEngine::GameObject> _cpImage;
    TesselEngine::Ref<TesselEngine::GameObject> _arrowImage;
};

} // namespace QuenGame::Farm::Friend
