/*
 * Runs the room's menu: it folds the bar in and out, opens help and settings, and asks before
 * leaving or switching rooms. OnSceneLoading caches the prefab, and OnCreate builds the view,
 * wires the buttons and starts the first cool-down. The cool-down lives in _duration, which the
 * Countdown routine lowers once a second and OnClickRefreshScene tests. Exit and switch share one
 * pattern: choose a text, pop up an alert with cancel and confirm callbacks, and let those act on
 * MaskedBallManager or put the button's sprite back.
 */
#include "ball/ui/MenuBar/MenuBarViewController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/MenuBar/MenuBarView.h"
#include "ball/ui/Setting/SettingViewController.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/Http/LogHttpAPI.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/Behaviour.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/DeviceUtils.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::Scenes::MaskedBall::MenuBar {

using ::Modules::MaskedBall::MaskedBallConfigManager;
using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::PlayerController;
using AlertView::AlertParams;
using AlertView::AlertViewController;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;

namespace {

// Each button has a plain sprite and an "_enter" sprite. The menu button shows the latter while
// the bar is open, the other two while their plain question is up.
constexpr const char* MenuBarBtnTexture = "mask_ball_menubarui_menubarbtn";
constexpr const char* MenuBarBtnEnterTexture = "mask_ball_menubarui_menubarbtn_enter";
constexpr const char* QuitBtnTexture = "mask_ball_menubarui_quitbtn";
constexpr const char* QuitBtnEnterTexture = "mask_ball_menubarui_quitbtn_enter";
constexpr const char* CutSceneBtnTexture = "mask_ball_menubarui_cutscenebtn";
constexpr const char* CutSceneBtnEnterTexture = "mask_ball_menubarui_cutscenebtn_enter";

// The alert's cancel closes the alert itself: it is the top of the room's stack then.
void CloseTop() {
    auto* scene = SceneControllerManager::Get<::Modules::MaskedBall::MaskedBallSceneController>();
    if (scene == nullptr || scene->ViewControllerStack() == nullptr || scene->ViewControllerStack()->IsEmpty()) return;
    scene->ViewControllerStack()->Peek().Close();
}

} // namespace

// Uses the same Path() as the view's constructor, so the prefab is cached under the key that is
// asked for later.
void MenuBarViewController::OnSceneLoading(SceneController& controller) { controller.GameObjectCache().TryAddUIPrefab(MenuBarView::Path()); }

void MenuBarViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<MenuBarView>(*GameObjectCache());
    _menuBarView = view.get();
    SetContentView(std::move(view));
    auto& bar = *_menuBarView;
    if (bar.MenuBarBtn != nullptr) bar.MenuBarBtn->onClick().AddListener([this] { CloseMenu(); });
    if (bar.HelpBtn != nullptr) {
        bar.HelpBtn->onClick().AddListener([this] {
            CloseMenu();
            Popup<Instructions::MaskedBallInstructionsViewController>();
        });
    }
    if (bar.SettingBtn != nullptr) {
        bar.SettingBtn->onClick().AddListener([this] {
            CloseMenu();
            Popup<Setting::SettingViewController>();
        });
    }
    if (bar.CutScreenBtn != nullptr) {
        bar.CutScreenBtn->onClick().AddListener([] {
            using QuenFramework::API::Http::LogType;
            // The returned flag tells which way the screen went and picks the log type.
            const bool toLandscape = Utils::DeviceUtils::CutScreenOrientation();
            QuenFramework::API::Http::LogHttpAPI::TempWithTagID(toLandscape ? LogType::ToLandscape : LogType::ToPortrait, nullptr);
        });
    }
    if (bar.QuitBtn != nullptr) bar.QuitBtn->onClick().AddListener([this] { OnClickExit(); });
    if (bar.CutSceneBtn != nullptr) bar.CutSceneBtn->onClick().AddListener([this] { OnClickRefreshScene(); });
    StartTimer();
}

// Dropping the one strong reference expires the weak copy held by a waiting Countdown, even while
// the controller object itself still exists.
void MenuBarViewController::OnDestroy() { _alive.reset(); }

void MenuBarViewController::StartTimer() {
    auto* host = ViewControllerBehaviour();
    // The earlier routine is stopped first, because two running countdowns would both lower
    // _duration and the wait would end too soon.
    if (host != nullptr && _timer.IsValid()) host->StopCoroutine(_timer);
    _timer = {};
    // Has to be set before the routine starts, since the Countdown loop ends at once when
    // _duration is 0.
    _duration = SwitchCoolDown;
    if (host != nullptr) _timer = host->StartCoroutine(Countdown());
}

TesselEngine::Routine MenuBarViewController::Countdown() {
    // The weak copy lives in the routine's own frame, so it can be tested after a wait without
    // touching the controller.
    const std::weak_ptr<const char> alive(_alive);
    while (_duration > 0) {
        co_await TesselEngine::WaitForSeconds(1);
        if (alive.expired()) co_return;
        --_duration;
        // After a restart from 30 the first tick gives 29, which shows the timer image again with
        // the text 29S. The last tick gives 0 and hides the image.
        if (_menuBarView->TimerBgImage != nullptr) _menuBarView->TimerBgImage->SetActive(_duration != 0);
        if (_menuBarView->TimeText != nullptr) _menuBarView->TimeText->SetText(Utils::Format("{0}S", _duration));
    }
}

// With no image or no loader the button simply keeps the sprite it has.
void MenuBarViewController::ShowButton(QuenFramework::UI::IUriImage* image, const char* texture) const {
    auto* loader = App::Current().UIImageLoader();
    if (image == nullptr || loader == nullptr) return;
    loader->DisplaySprite(ViewControllerBehaviour(), image, QuenGame::PathUtils::MaskedBallTexture(texture), nullptr);
}

// Despite its name this toggles the bar: called while the bar is hidden, it opens it. Callers that
// want the bar folded away depend on it being open at that moment.
void MenuBarViewController::CloseMenu() {
    auto* bar = _menuBarView->MenuBar;
    if (bar == nullptr) return;
    const bool wasShown = bar->activeSelf();
    ShowButton(_menuBarView->MenuBarBtnMask, wasShown ? MenuBarBtnTexture : MenuBarBtnEnterTexture);
    bar->SetActive(!wasShown);
    // The payload is true when the bar has just been shown, the opposite of what the event's name
    // suggests.
    if (auto* bus = App::Current().EventBus()) bus->Post(Core::EventMessage(Events::OnSetMenuBarHidden, std::any(!wasShown)));
}

// An empty result is the signal to ask the plain question. It covers a missing master, own player
// or info, a wine without a config entry, and a count of 0 or less. A wine whose config has no
// name still gives a warning, formatted with an empty name.
std::string MenuBarViewController::UndrunkWineText(const char* key) {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    PlayerController* own = nullptr;
    if (master == nullptr || !MaskedBallManager::Get().TryGetGameObjectWithMaskID(master->UserID(), own) || own == nullptr || own->Info() == nullptr) {
        return {};
    }
    const auto& info = *own->Info();
    const auto* wine = MaskedBallConfigManager::Get().TryGetWineWebConfig(info.WineID);
    if (wine == nullptr || info.WineCnt <= 0) return {};
    return Utils::Format(LocalizedString::Get(key), wine->WineName.value_or(std::string()));
}

void MenuBarViewController::OnClickExit() {
    std::string text = UndrunkWineText("masked_ball_wine_not_drink_on_exit");
    // The sprite changes only for the plain question; the wine warning leaves the button as it is.
    // Cancel sets the plain sprite in both cases, which changes nothing visible after a warning.
    if (text.empty()) {
        ShowButton(_menuBarView->QuitBtnMask, QuitBtnEnterTexture);
        text = LocalizedString::Get("masked_ball_exit_tips");
    }
    // The first callback is cancel, the second confirm. Confirm captures nothing, so it does not
    // depend on this controller while the room unloads.
    AlertParams params(
        text,
        [this] {
            ShowButton(_menuBarView->QuitBtnMask, QuitBtnTexture);
            CloseTop();
        },
        [] { MaskedBallManager::Get().Unload(MaskedBallManager::UnloadReason::ExitButton, false); });
    Popup<AlertViewController>(params);
}

void MenuBarViewController::OnClickRefreshScene() {
    // The press is ignored while the cool-down runs: with 1 second left nothing happens, at 0 the
    // question appears.
    if (_duration > 0) return;
    std::string text = UndrunkWineText("masked_ball_wine_not_drink_on_cut");
    if (text.empty()) {
        ShowButton(_menuBarView->CutSceneBtnMask, CutSceneBtnEnterTexture);
        text = LocalizedString::Get("masked_ball_change_scene_tips");
    }
    AlertParams params(
        text,
        [this] {
            ShowButton(_menuBarView->CutSceneBtnMask, CutSceneBtnTexture);
            CloseTop();
        },
        [this] {
            // Confirm restores the sprite, toggles the bar and restarts the full cool-down before
            // it asks the manager for the new room, so further presses are refused for another 30
            // ticks.
            ShowButton(_menuBarView->CutSceneBtnMask, CutSceneBtnTexture);
            CloseMenu();
            StartTimer();
            MaskedBallManager::Get().RefreshScene();
            Log::QuenLogger::Info("MaskedBall=== RefreshScene");
        });
    Popup<AlertViewController>(params);
}

} // namespace QuenFramework::Scenes::MaskedBall::MenuBar
