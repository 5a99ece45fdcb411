/*
 * Runs the novice guide popup as the screen side of FarmGuideManager. OnCreate installs callbacks
 * in the manager, then starts a coroutine that calls NoviceGuide once land 1 exists. The step
 * callback leads into ShowStep, which turns land 1's position into a screen point for the view.
 * The callbacks must be in place before the coroutine starts, since it may find land 1 on its
 * first pass.
 */
#include "farm/QuenGame/Farm/Guide/GuideViewController.h"

#include "engine/Templates/ComponentRegistry.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmGuideManager.h"
#include "farm/QuenGame/Farm/FarmUIComponents.h"
#include "farm/QuenGame/Farm/Guide/GuideView.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Utils/EnvUtils.h"
#include "framework/Utils/TesselEngineUtils.h"

namespace QuenGame::Farm::Guide {

using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::EventMsgTypes;
using LandStatus = ::Modules::Farm::FarmLandItem::Status;

namespace {

// The switch has no default, which lets a compiler warn about an enumerator left out; a value
// outside the enum ends at "Unknown".
const char* StatusName(LandStatus status) {
    switch (status) {
    case LandStatus::Locked: return "Locked";
    case LandStatus::EnableUnlocked: return "EnableUnlocked";
    case LandStatus::Empty: return "Empty";
    case LandStatus::Planting: return "Planting";
    case LandStatus::Protected: return "Protected";
    }
    return "Unknown";
}

// Leaving the guide leaves the farm, on the phones only.
bool OnPhone() {
    const auto platform = QuenFramework::Utils::EnvUtils::GetPlatform();
    return platform == QuenFramework::Utils::Platform::Android || platform == QuenFramework::Utils::Platform::IOS;
}

} // namespace

void GuideViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    RegisterFarmUIComponents(TesselEngine::ComponentRegistry::Current());
    controller.GameObjectCache().TryAddUIPrefab(::QuenGame::PathUtils::FarmUI(GuideView::PrefabName));
}

GuideView* GuideViewController::View() const { return GetContentView<GuideView>(); }

void GuideViewController::OnCreate(const std::any&) {
    SetContentView(std::make_unique<GuideView>(*GameObjectCache()));
    auto& guide = FarmGuideManager::Get();
    guide._functionGuideStep = [this](int step) { ShowStep(step); };
    guide._close = [this] { Close(); };
    guide._closeFarm = [] {
        QuenLogger::Info("App.Unload GuideView");
        QuenFramework::App::Current().Unload();
    };
    if (auto* exit = View()->Exit) {
        exit->onClick().AddListener([] {
            // The exit button and the back key both go through the manager's CloseFarm; on other
            // platforms the tap does nothing.
            if (OnPhone()) FarmGuideManager::Get().CloseFarm();
        });
    }
    RegisterEventMessage(EventMsgTypes::Farm::OnGuideSetAsLastSibling);
    if (auto* behaviour = View()->ViewBehaviour()) behaviour->StartCoroutine(StartOnLand1());
}

// Closed by anyone else (a screen above closing the top, the scene's end): the manager keeps no
// callback into this popup.
void GuideViewController::OnDestroy() {
    auto& guide = FarmGuideManager::Get();
    guide._functionGuideStep = nullptr;
    guide._close = nullptr;
    guide._closeFarm = nullptr;
}

void GuideViewController::OnAndroidBackButtonPressed() {
    if (OnPhone()) FarmGuideManager::Get().CloseFarm();
}

void GuideViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    if (message.Type != EventMsgTypes::Farm::OnGuideSetAsLastSibling) return;
    // The last sibling is drawn on top, so the guide covers screens that were added after it.
    if (auto* screen = GameObject()) screen->transform()->SetAsLastSibling();
}

// Static, so the coroutine holds no pointer to the controller while it waits; it works through the
// managers alone.
TesselEngine::Routine GuideViewController::StartOnLand1() {
    for (;;) {
        if (const auto* land = ::Modules::Farm::FarmLandManager::Get().GetLand(1)) {
            QuenLogger::Info(std::string("GuideView::farmLandItem.LandStatu:") + StatusName(land->LandStatus));
            // Any status but Planting, Protected included, starts at step 1.
            FarmGuideManager::Get().NoviceGuide(land->LandStatus == LandStatus::Planting ? 3 : 1);
            co_return;
        }
        // Gives the frame back between two looks; without it the loop would block the thread while
        // land 1 is missing.
        co_await TesselEngine::NextFrame();
    }
}

void GuideViewController::ShowStep(int step) {
    auto* view = View();
    // A step that comes in without a content view is dropped.
    if (view == nullptr) return;
    // Worked out again for each step, so the hole follows if land 1 has moved on the screen in
    // between.
    const auto world = ::Modules::Farm::FarmCreatureManager::Get().LandPosition(1);
    const auto point = QuenFramework::Utils::TesselEngineUtils::WorldToScreenPoint(world);
    view->SetTarget(step, point.x, point.y);
}

} // namespace QuenGame::Farm::Guide
