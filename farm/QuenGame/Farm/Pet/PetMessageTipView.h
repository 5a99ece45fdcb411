// The pet page's speech tip: a marquee line beside the pet with the unread-diary badge. It says
// what the pet is up to (news in its diary, travelling, in foster care, hungry, back home since
// when); a transient text (fed, not hungry) stays at least 5 s before the state tip returns.
#pragma once

#include "comm/API/FromNative/Model/Pet/PetUnreadMsgState.h"
#include "comm/Modules/Foundation/ConfigTables/Model/PetTipsConfig.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Image.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/text/ScrollText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace QuenGame::Farm::Pet {

class PetMessageTipView final : public QuenFramework::Scenes::UI::SceneView {
public:
    using TipsType = ::Modules::Foundation::ConfigTables::Model::PetTipsConfig::TipsType;
    using PetUnreadMsgState = QuenFramework::API::FromNative::Model::Pet::PetUnreadMsgState;

    static constexpr const char* Template = "Pet/PetMessageTipUI";
    static constexpr float ResetSeconds = 5;

    explicit PetMessageTipView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    [[nodiscard]] QuenFramework::UI::TextExpand::ScrollText* MessageText() const { return _messageText.Get(); }
    [[nodiscard]] TesselEngine::Image* PetRedBadgeImage() const { return _petRedBadgeImage.Get(); }
    // Pending resets to the state tip: 0 or 1.
    [[nodiscard]] int Amount() const { return _amount; }

    // The owner's tip waits for the host's unread state; anyone else's goes on without it.
    void RefreshTipsMessageView();
    void RefreshTipsMessageView(const std::optional<PetUnreadMsgState>& unreadState);
    void DisplayMessage(const std::string& text);
    void DisplayMessage(TipsType type, int32_t petType);
    void DisplayFeedSuccess();
    // Back to the state tip in 5 s; a reset already pending makes this one do nothing.
    void ResetMessageTip();
    void RefreshRedbadge(bool show);

private:
    TesselEngine::Routine ResetAfterDelay();

    int _amount = 0;
    TesselEngine::Ref<QuenFramework::UI::TextExpand::ScrollText> _messageText;
    TesselEngine::Ref<TesselEngine::Image> _petRedBadgeImage;
    // The host's unread answer may come after the page has gone.
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace QuenGame::Farm::Pet
