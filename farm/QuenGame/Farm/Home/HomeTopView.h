// The home page's top bar: whose farm this is (avatar, name or remark, level, experience bar,
// noble background) and the signed-in user's stars, gold and vouchers, with the bar's buttons.
// It only shows state and reports presses; the home controller decides what a press does.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "engine/Objects/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/UI/UriImage.h"
#include "uikit/UI/UriRoundedImage.h"

#include <functional>
#include <string>

namespace QuenGame::Farm::Home {

class HomeTopView final : public QuenFramework::Scenes::UI::SceneView {
public:
    enum class FuncBtnEnum : int32_t {
        eFB_BtnReturn = 0,
        eFB_BtnNotify = 1,
        eFB_BtnStrategy = 2,
        eFB_BtnStar = 3,
        eFB_BtnGold = 4,
        eFB_BtnVoucher = 5,
        eFB_BtnFarmInfo = 6,
        eFB_BtnSetPanel = 7,
        eFB_Cnt = 8,
    };
    enum class FuncUIEnum : int32_t {
        eFB_GoldText = 0,
        eFB_VoucherText = 1,
        eFB_StarText = 2,
        eFB_ExpText = 3,
        eFB_UserName = 4,
        eFB_LevelText = 5,
        eFB_UpgradeImage = 6,
        eFB_ExpProgress = 7,
        eFB_AvatarImage = 8,
        eFB_VoucherBubbleUI = 9,
        eFB_NotifyRedBadge = 10,
    };
    using FunctionButtonClickDelegate = std::function<void(FuncBtnEnum)>;
    using FarmInfo = QuenFramework::API::CppResponse::Model::Farm::FarmInfo;

    static constexpr const char* Template = "Home/HomeTopUI";
    static constexpr float VoucherBubbleSeconds = 2.5f;

    // Adds the bar's template to the scene's template cache (the home controller's hook calls it).
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);

    // An instance of the cached template.
    explicit HomeTopView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    FunctionButtonClickDelegate FunctionButtonClicked;  // raised with the button's value on each press

    void InitUI();
    void RefreshView();
    void RefreshMasterInfo(const FarmInfo& info);
    void RefreshExpInfo(const FarmInfo& info);
    void RefreshFarmInfo(const FarmInfo& info);
    void RefreshVisitorView();
    void RefreshNotifyBadge(bool hasUnread);
    void SetNotifyHasRead();
    void ShowVoucherBubble();

    // The component T of the display widget so named; null when the template lacks it.
    template <typename T>
    [[nodiscard]] T* GetComponent(FuncUIEnum which) const {
        TesselEngine::GameObject* child = GetChild(Name(which));
        return child != nullptr ? child->GetComponent<T>() : nullptr;
    }
    [[nodiscard]] static std::string Name(FuncBtnEnum button);
    [[nodiscard]] static std::string Name(FuncUIEnum widget);

    [[nodiscard]] TesselEngine::Transform* Star_pos() const { return _star_pos.Get(); }
    void SetStar_pos(TesselEngine::Transform* value) { _star_pos = value; }
    [[nodiscard]] TesselEngine::Transform* Gold_pos() const { return _gold_pos.Get(); }
    void SetGold_pos(TesselEngine::Transform* value) { _gold_pos = value; }
    [[nodiscard]] TesselEngine::Transform* Exp_pos() const { return _exp_pos.Get(); }
    void SetExp_pos(TesselEngine::Transform* value) { _exp_pos = value; }
    [[nodiscard]] TesselEngine::Transform* Voucher_pos() const { return _voucher_pos.Get(); }
    void SetVoucher_pos(TesselEngine::Transform* value) { _voucher_pos = value; }
    [[nodiscard]] TesselEngine::Button* AddFriendButton() const { return _addFriendButton.Get(); }

    // The experience bar's fill for that record: 0 to 1, full at or past the level's maximum.
    [[nodiscard]] static float ExpFill(const FarmInfo& info);

private:
    void ApplyHonor(int32_t noble);

    TesselEngine::Ref<TesselEngine::Text> _goldCntText;
    TesselEngine::Ref<TesselEngine::Text> _voucherCntText;
    TesselEngine::Ref<TesselEngine::Text> _starCntText;
    TesselEngine::Ref<TesselEngine::Text> _levelText;
    TesselEngine::Ref<TesselEngine::Text> _userNameText;
    TesselEngine::Ref<TesselEngine::Slider> _expProgress;
    TesselEngine::Ref<TesselEngine::Text> _expText;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> _avatarImage;
    TesselEngine::Ref<TesselEngine::Image> _upgradeStatusImage;
    TesselEngine::Ref<TesselEngine::Image> _voucherBubbleImage;
    TesselEngine::Ref<TesselEngine::Image> _notifyRedBadge;
    TesselEngine::Ref<TesselEngine::Button> _notifyButton;
    TesselEngine::Ref<TesselEngine::Button> _setPanelButton;
    TesselEngine::Ref<TesselEngine::Transform> _star_pos;
    TesselEngine::Ref<TesselEngine::Transform> _gold_pos;
    TesselEngine::Ref<TesselEngine::Transform> _exp_pos;
    TesselEngine::Ref<TesselEngine::Transform> _voucher_pos;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _nobleBGImage;
    TesselEngine::Ref<TesselEngine::Image> _visitorsImage;
    TesselEngine::Ref<TesselEngine::Image> _friendImage;
    TesselEngine::Ref<TesselEngine::Button> _addFriendButton;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _normalBgImage;
};

} // namespace QuenGame::Farm::Home
