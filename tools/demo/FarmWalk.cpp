#include "tools/demo/FarmWalk.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"

#include <cstdio>

namespace QuenDemo {

namespace {

using Item = Modules::Farm::FarmLandItem;
using Modules::Farm::FarmLandManager;
using QuenGame::Farm::FarmManager;

constexpr int32_t PesticideButton = 7;  // the bottom bar's pesticide button

QuenFramework::Scenes::UI::SceneViewControllerStack* Screens() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    auto* stack = controller != nullptr ? controller->ViewControllerStack() : nullptr;
    return stack != nullptr && !stack->IsEmpty() ? stack : nullptr;
}

QuenGame::Farm::FarmViewController* Home() {
    auto* stack = Screens();
    return stack != nullptr ? dynamic_cast<QuenGame::Farm::FarmViewController*>(&stack->Peek()) : nullptr;
}

int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

int32_t FirstPestLand() {
    for (const auto& land : FarmLandManager::Get().LandData()) {
        if (land->PestState == Item::LandPestState::Pest) return land->LandID;
    }
    return 0;
}

// The shown farm's own data has arrived and no curtain hides it.
bool Landed(int32_t userID, const QuenGame::Farm::FarmViewController& home) {
    const auto& farm = FarmManager::Get();
    const auto* curtain = home.AnimaitonView();
    return farm.UserID() == userID && farm.Info().UserID == userID && FarmLandManager::Get().LandData().size() == 9 &&
           (curtain == nullptr || !curtain->Visibility());
}

} // namespace

void FarmWalk::Frame() {
    if (_step == Step::Done) return;
    auto* home = Home();
    if (home == nullptr) return;
    try {
        Describe();
        Walk(*home);
    } catch (const std::exception&) {
        return;  // the farm is unloading: its managers are gone
    }
}

void FarmWalk::Walk(QuenGame::Farm::FarmViewController& home) {
    auto& lands = FarmLandManager::Get();
    const auto& farm = FarmManager::Get();
    switch (_step) {
    case Step::WaitForLands:
        if (!Landed(MasterID(), home)) return;
        _harvestLand = lands.GetMinMeturedLand();
        _pestLand = FirstPestLand();
        if (_harvestLand == 0) {
            std::printf("== no crop is ripe on the own farm\n");
            _step = Step::Spray;
            return;
        }
        // What a tap on the first ripe crop asks for: every ripe land at once.
        std::printf("== the user taps the ripe crop on land %d\n", _harvestLand);
        Modules::Farm::FarmCreatureManager::Get().HarvestSingleCount = 0;
        QuenFramework::API::CppRequest::FarmCppRequest::HarvestVegetables(farm.UserID(), 0);
        _step = Step::Harvest;
        return;
    case Step::Harvest: {
        const auto* land = lands.GetLand(_harvestLand);
        if (land != nullptr && land->LandStatus == Item::Status::Planting) return;
        std::printf("== the user taps the pesticide button%s\n", _pestLand == 0 ? " (no land has pests)" : "");
        home.OnBottomUIButtonClicked(PesticideButton);
        _step = Step::Spray;
        return;
    }
    case Step::Spray:
        if (lands.HasPest()) return;
        std::printf("== the user taps friend %d in the friend strip\n", _friendID);
        home.OnFarmSwitched(_friendID);
        _step = Step::Visit;
        return;
    case Step::Visit:
        if (!Landed(_friendID, home)) return;
        std::printf("== the user taps their own farm in the friend strip\n");
        home.OnFarmSwitched(MasterID());
        _step = Step::Return;
        return;
    case Step::Return:
        if (!Landed(MasterID(), home)) return;
        std::printf("== back on the own farm\n");
        _step = Step::Done;
        return;
    case Step::Done: return;
    }
}

void FarmWalk::Describe() {
    auto* stack = Screens();
    auto* home = Home();
    std::string now = stack != nullptr ? "top screen " + stack->Peek().Name() : "no screen";
    if (home != nullptr && home->AnimaitonView() != nullptr && home->AnimaitonView()->Visibility()) now += ", the switch curtain drawn";
    if (FarmLandManager::Get().CancelPlanting) now += ", shovel mode";
    if (now != _home) std::printf("  home  %s\n", now.c_str());
    _home = now;
}

} // namespace QuenDemo
