// The 3D pet's speech tip: a marquee line over the pet. Two texts stay while their cause lasts
// (the hungry tip of a hungry pet, the news of an unread diary behind the red badge): another
// tip shows for 5 s and then gives way to them again; any other tip closes after 5 s.
#pragma once

#include "comm/API/FromNative/Model/Pet/PetUnreadMsgState.h"
#include "comm/API/CppResponse/Model/Pet/State.h"
#include "comm/Modules/Foundation/ConfigTables/Model/PetTipsConfig.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/text/ScrollText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenGame::Farm::Pet {

class PetMessage3DTipView final : public QuenFramework::Scenes::UI::SceneView {
public:
    using Action = QuenFramework::Modules::Farm::Pet::State::Action;
    using TipsType = ::Modules::Foundation::ConfigTables::Model::PetTipsConfig::TipsType;
    using PetUnreadMsgState = QuenFramework::API::FromNative::Model::Pet::PetUnreadMsgState;

    static constexpr const char* Template = "Pet/PetMessageTipUI";
    static constexpr const char* HeaderTexture = "farm_img_profile_pet_header_tip1";
    static constexpr float TipSeconds = 5;

    explicit PetMessage3DTipView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    [[nodiscard]] QuenFramework::UI::TextExpand::ScrollText* MessageText() const { return _messageText.Get(); }
    [[nodiscard]] TesselEngine::Button* PetMessageTipBtn() const { return _button.Get(); }
    [[nodiscard]] bool IsRedBadge() const { return _isRedBadge; }
    [[nodiscard]] bool MessageTipState() const { return _messageTipState; }

    void RefreshTipsMessageView();
    void RefreshTipsMessageView(const std::optional<PetUnreadMsgState>& unreadState);
    void RefreshRedBadge();
    void RefreshRedbadge(bool show);
    void Close() { SetVisibility(false); }
    void DisplayMessage(Action action);
    void DisplayMessage(const std::string& text);
    void DisplayMessage(TipsType type, int32_t petType);
    // After span seconds: text, or the view closes when there is none.
    void CloseMessageTip(float span, std::optional<std::string> text);
    void EnterText(const std::string& text);

private:
    TesselEngine::Routine CloseAfter(float span, std::optional<std::string> text);

    TesselEngine::Ref<QuenFramework::UI::TextExpand::ScrollText> _messageText;
    TesselEngine::Ref<TesselEngine::Image> _redBadge;
    TesselEngine::Ref<TesselEngine::Button> _button;
    bool _messageTipState = false;
    bool _isRedBadge = false;
};

} // namespace QuenGame::Farm::Pet
