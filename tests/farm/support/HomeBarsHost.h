// The home page's bars and reward animations as the home controller builds and drives them: a
// screen over the farm's home screen, the two bars as its subviews, the fly-to manager over its
// root, the farm card's button opening the info or level-up dialog, and the redraws of the
// currency, farm-info and level-up events. Tests press its widgets with scripted touches.
#pragma once

#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/GameObject.h"
#include "farm/Modules/Farm/Animation/FarmAnimationManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/Home/FarmInfoView.h"
#include "farm/QuenGame/Farm/Home/FarmUpgradeView.h"
#include "farm/QuenGame/Farm/Home/HomeBottomView.h"
#include "farm/QuenGame/Farm/Home/HomeTopView.h"
#include "farm/QuenGame/Farm/Home/UpgradeSuccessUIView.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "farm/support/FarmScreens.h"

#include <memory>
#include <vector>

namespace QuenFarmTest {

class HomeBarsHost final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using Top = QuenGame::Farm::Home::HomeTopView;
    using Bottom = QuenGame::Farm::Home::HomeBottomView;

    static inline HomeBarsHost* Current = nullptr;  // the open one, for the test's reads

    Top* top = nullptr;
    Bottom* bottom = nullptr;
    std::unique_ptr<::Modules::Farm::FarmAnimationManager> rewards;
    std::vector<Top::FuncBtnEnum> topPresses;
    std::vector<Bottom::FuncBtnEnum> bottomPresses;

    ~HomeBarsHost() override {
        if (Current == this) Current = nullptr;
    }

protected:
    void OnCreate(const std::any&) override {
        Current = this;
        auto topView = std::make_unique<Top>(*GameObjectCache());
        top = topView.get();
        top->InitUI();
        top->FunctionButtonClicked = [this](Top::FuncBtnEnum button) {
            topPresses.push_back(button);
            if (button == Top::FuncBtnEnum::eFB_BtnFarmInfo) OnFarmInfoClick();
        };
        auto bottomView = std::make_unique<Bottom>(*GameObjectCache());
        bottom = bottomView.get();
        bottom->FunctionButtonClicked = [this](Bottom::FuncBtnEnum button) { bottomPresses.push_back(button); };
        AddSubview(std::move(topView), nullptr);
        AddSubview(std::move(bottomView), nullptr);
        ::Modules::Farm::AnimaitonParams anchors;
        anchors.SetStar(top->Star_pos());
        anchors.SetGold(top->Gold_pos());
        anchors.SetExp(top->Exp_pos());
        anchors.SetVoucher(top->Voucher_pos());
        anchors.SetBag(bottom->BagPos());
        anchors.SetFertil(bottom->FertilPos());
        rewards = std::make_unique<::Modules::Farm::FarmAnimationManager>(GameObject()->transform(), anchors);
        using Ids = QuenFramework::Modules::EventMsgTypes;
        RegisterEventMessage(Ids::Currency::CurrencyChg);
        RegisterEventMessage(Ids::Farm::OnGetFarmInfo);
        RegisterEventMessage(Ids::Farm::OnUnlockLevel);
        bottom->RefreshView();
        top->RefreshVisitorView();
        top->RefreshView();
    }

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override {
        using Ids = QuenFramework::Modules::EventMsgTypes;
        auto& farm = QuenGame::Farm::FarmManager::Get();
        if (message.Type == Ids::Currency::CurrencyChg) top->RefreshMasterInfo(farm.Info());
        if (message.Type == Ids::Farm::OnGetFarmInfo && farm.Info().UserID != 0) {
            bottom->RefreshView();
            top->RefreshView();
        }
        if (message.Type == Ids::Farm::OnUnlockLevel) Popup<QuenGame::Farm::Home::UpgradeSuccessUIViewController>(message.Data);
    }

private:
    void OnFarmInfoClick() {
        const auto& farm = QuenGame::Farm::FarmManager::Get();
        const auto& info = farm.Info();
        const int32_t master = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID();
        if (farm.ISVisitor()) return;
        if (info.CurrentExp >= info.CurrentLevelMaxExp && info.UserID == master) {
            Popup<QuenGame::Farm::Home::FarmUpgradeViewController>();
            return;
        }
        Popup<QuenGame::Farm::Home::FarmInfoViewController>();
    }
};

// Puts the bars up over the farm's home screen: their templates cached first, as the home
// controller's scene-loading hook does, then the host opened on the scene's stack.
inline HomeBarsHost& OpenHomeBars() {
    auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    HomeBarsHost::Top::OnSceneLoading(*scene);
    HomeBarsHost::Bottom::OnSceneLoading(*scene);
    PopupOnTop<HomeBarsHost>();
    return *HomeBarsHost::Current;
}

} // namespace QuenFarmTest
