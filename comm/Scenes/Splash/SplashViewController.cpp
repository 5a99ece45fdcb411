/*
 * Creating the screen hides a failure panel, listens for InitDone, fills a table of preloader
 * factories and only then connects the bridge. The first usable InitDone picks a factory by scene
 * type, and the loader it makes supplies the look of the splash before its work starts. From then
 * on the loader's state events are the only input that moves the view, through
 * LoadAssetStateChanged, until its Success state loads the scene. Two separate panels can report
 * trouble: the boot-fail subview, which needs no loader, and the accident panel inside the loaded
 * template.
 */
#include "comm/Scenes/Splash/SplashViewController.h"

#include "comm/BridgeProxy.h"
#include "comm/Scenes/Loading/EscapedText.h"
#include "comm/Scenes/Loading/LoadingPrefab.h"
#include "comm/Scenes/Splash/DataSceneAssetPreLoader.h"
#include "comm/Scenes/Splash/FarmSceneAssetPreLoader.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Resources/Resources.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/UI/Image.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/Core/Exceptions.h"
#include "framework/FrameworkMessageTypes.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "framework/UI/BuiltinSprite.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::Scenes::Splash {

using Log::QuenLogger;
using State = SceneAssetPreLoader::State;

namespace {

// The member's name; a value the enumeration does not name reads as its number.
std::string SceneTypeName(SceneType type) {
    // There is no default label, so a compiler's switch warning can point out an enumerator that
    // is added later and not listed here.
    switch (type) {
    case SceneType::Default: return "Default";
    case SceneType::Farm: return "Farm";
    case SceneType::Character: return "Character";
    case SceneType::MaskedBall: return "MaskedBall";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// A view that lacks the button is accepted and the action is simply dropped, so callers pass the
// pointer unchecked.
void OnClick(TesselEngine::Button* button, std::function<void()> action) {
    if (button != nullptr) button->onClick().AddListener(std::move(action));
}

} // namespace

// Null until InitView has instantiated the template, and when that template has no LoadingPrefab.
QuenGame::LoadingPrefab* SplashViewController::SplashView() const { return _splashView.Get(); }

// Connecting comes last: the failure action, the InitDone registration and the factories are then
// in place for whatever the connection brings. With Connect earlier, a failure or a request could
// arrive before there was anything to handle it.
void SplashViewController::OnCreate(const std::any&) {
    _preLoaders.clear();
    InitBootFailView();
    RegisterMessages();
    RegisterAssetLoaders();
    if (auto* bridge = App::Current().BridgeProxy()) bridge->Connect();
}

void SplashViewController::InitBootFailView() {
    auto view = std::make_unique<SplashBootFailView>();
    OnClick(view->ExitButton, [] {
        App::Current().Unload();
        QuenLogger::Info("App Unload Boot Fail");
    });
    // The raw pointer is taken before the move, which leaves the local unique_ptr empty.
    // AddSubview receives the ownership, so this member only observes.
    _bootFailView = view.get();
    AddSubview(std::move(view), nullptr);
    // The panel starts hidden; ShowBootFail is what brings it up.
    if (_bootFailView->AccidentPanel != nullptr) _bootFailView->AccidentPanel->SetActive(false);
}

void SplashViewController::RegisterMessages() {
    RegisterEventMessage(FrameworkMessageTypes::InitDone);
    auto* bridge = App::Current().BridgeProxy();
    // Without a bridge the screen still listens for InitDone and only the connect-failure action
    // is left out.
    if (bridge == nullptr) return;
    // The action outlives this screen on the bridge; once the screen is gone it does nothing.
    std::weak_ptr<bool> alive = _alive;
    // The weak pointer is tested before anything is reached through this, since the captured this
    // does not keep the screen alive. OnDestroy drops the only strong reference, which makes the
    // test fail from then on.
    bridge->SetConnectFailedAction([this, alive] {
        if (alive.expired()) return;
        ShowBootFail();
    });
}

void SplashViewController::ShowBootFail() {
    if (_bootFailView != nullptr && _bootFailView->AccidentPanel != nullptr) _bootFailView->AccidentPanel->SetActive(true);
}

// SceneType::Default gets no factory, so a request for it ends in the exception of InitAssetLoader
// and the boot-fail panel.
void SplashViewController::RegisterAssetLoaders() {
    RegisterAssetLoader<CharacterAssetPreLoader>(SceneType::Character);
    RegisterAssetLoader<FarmSceneAssetPreLoader>(SceneType::Farm);
    RegisterAssetLoader<MaskedBallAssetPreLoader>(SceneType::MaskedBall);
}

// The pointer form of any_cast yields null when the payload is of another type, so such a message
// is ignored instead of throwing. _assetLoader doubles as the "already preparing" mark.
void SplashViewController::HandleEventMessage(const Core::EventMessage& message) {
    if (message.Type != FrameworkMessageTypes::InitDone) return;
    const auto* params = std::any_cast<OpenSceneParams>(&message.Data);
    if (params == nullptr) return;
    // The host may repeat its request while the first one is being prepared; the first counts.
    if (_assetLoader) {
        QuenLogger::Info("Splash openScene again while preparing, ignored");
        return;
    }
    // Three failures arrive here as InvalidOperationException: no factory for the type, no
    // template at the path, and a template without a LoadingPrefab. The boot-fail panel serves
    // them all because the splash view may not exist yet.
    try {
        InitAssetLoader(*params);
    } catch (const InvalidOperationException& e) {
        // Thrown inside the bus's delivery it would leave the user on a splash that never ends.
        QuenLogger::Error("{0}", e.what());
        ShowBootFail();
    }
}

void SplashViewController::InitAssetLoader(const OpenSceneParams& sceneParams) {
    _sceneType = sceneParams.Type;
    const auto found = _preLoaders.find(sceneParams.Type);
    // The lookup fails before _assetLoader is assigned, so a request for an unregistered type does
    // not block a later one. For example, Type=Default logs a message ending in
    // "sceneParams.Type=Default", shows the panel, and a following Farm request is still taken up.
    if (found == _preLoaders.end()) {
        throw InvalidOperationException(Utils::Format("InitAssetLoader Please Register AssetLoader sceneParams.Type={0}", SceneTypeName(sceneParams.Type)));
    }
    _assetLoader = found->second(sceneParams);
    // The view needs the loader's LoadingParam, so it is built after the loader. It must also
    // exist before the subscription, because LoadAssetStateChanged discards reports while there is
    // no view.
    InitView();
    // Subscribing before LoadAssetBundle means that a state reported during that very call is not
    // missed. The token is kept for OnDestroy, as the handler captures this.
    _stateToken = _assetLoader->LoadStateChangedEvent().Subscribe(
        [this](State state, float progress, const std::string& msg) { LoadAssetStateChanged(state, progress, msg); });
    if (QuenGame::LoadingPrefab* view = _splashView.Get()) _assetLoader->LoadAssetBundle(*view);
}

// The canvas gets its background and logo first, then the template named by the loader's
// parameters is instantiated under this screen's transform. Both lookups throw on failure, which
// HandleEventMessage turns into the boot-fail panel.
void SplashViewController::InitView() {
    const SceneLoadingParam look = _assetLoader->LoadingParam();
    RefreshLoadingView(look);
    const auto resource = TesselEngine::Resources::Load(look.PresetUIPath);
    if (resource == nullptr) throw InvalidOperationException("No loading template " + look.PresetUIPath);
    TesselEngine::GameObject* made = TesselEngine::TemplateReader::Instantiate(resource->Text(), GameObject()->transform());
    _splashView = made->GetComponent<QuenGame::LoadingPrefab>();
    QuenGame::LoadingPrefab* view = _splashView.Get();
    if (view == nullptr) throw InvalidOperationException("No LoadingPrefab in " + look.PresetUIPath);
    // A neutral start: no text, no panel, no bar. Each of them appears only when a reported state
    // asks for it.
    view->SetStatus("");
    view->SetAccidentPanelActive(false);
    view->SetProgressBarActive(false);
    OnClick(view->okButton(), [] {
        QuenLogger::Info("App.Unload AccidentPanelView");
        App::Current().Unload();
    });
    OnClick(view->cancelButton(), [] {
        QuenLogger::Info("App.Unload Cancel Download");
        App::Current().Unload();
    });
    // The view is fetched again at click time instead of being captured. The download starts only
    // when both the behaviour and the repository exist; the panel is hidden and the log line
    // written either way.
    OnClick(view->downloadButton(), [this] {
        if (QuenGame::LoadingPrefab* prefab = _splashView.Get()) prefab->SetAccidentPanelActive(false);
        auto* repository = App::Current().AssetBundleRepository();
        if (auto* behaviour = ViewControllerBehaviour(); behaviour != nullptr && repository != nullptr) {
            repository->StartRemoteAssetBundleDownloadTask(*behaviour);
        }
        QuenLogger::Info("App DownloadButton Download AccidentPanelView");
    });
}

// Restyles objects that already exist on the canvas, found by name. Each missing object or
// component is skipped, so a partial canvas gets a partial look and no error.
void SplashViewController::RefreshLoadingView(const SceneLoadingParam& param) {
    TesselEngine::GameObject* canvas = TesselEngine::GameObject::Find("__UICanvas");
    if (canvas == nullptr) return;
    if (auto* background = UI::SceneView::GetChild(canvas, "SplashBackground")) {
        if (auto* image = background->GetComponent<TesselEngine::Image>()) {
            image->SetColor({1, 1, 1, 1});
            image->SetSprite(QuenFramework::UI::BuiltinSprite::Load(param.BackgroundImage));
        }
    }
    TesselEngine::GameObject* caption = UI::SceneView::GetChild(canvas, "Caption");
    if (caption == nullptr) return;
    auto* image = caption->GetComponent<TesselEngine::Image>();
    // A scene without a logo only has its caption image switched off; the rectangle keeps its old
    // layout, which does not matter while nothing is drawn. The other path therefore has to enable
    // the image again.
    if (param.LogoImage.empty()) {
        if (image != nullptr) image->SetEnabled(false);
        return;
    }
    if (image != nullptr) {
        image->SetEnabled(true);
        image->SetSprite(QuenFramework::UI::BuiltinSprite::Load(param.LogoImage));
    }
    if (auto* rect = caption->GetComponent<TesselEngine::RectTransform>()) {
        rect->SetAnchorMin(param.LogoAnchorsMin);
        rect->SetAnchorMax(param.LogoAnchorsMax);
        rect->SetPivot(param.LogoAnchorsPivot);
        rect->SetAnchoredPosition(param.LogoPostion);
        rect->SetSizeDelta(param.LogoSize);
    }
}

// Turns one loader report into view changes. The message goes to the status line first, and
// UserCheck and Failure then replace it. Cases that return skip the log line at the end, which
// keeps repeated Loading and Download reports out of the log.
void SplashViewController::LoadAssetStateChanged(State state, float progress, const std::string& msg) {
    QuenGame::LoadingPrefab* view = _splashView.Get();
    if (view == nullptr) return;
    view->SetStatus(msg);
    switch (state) {
    case State::Loading: return;
    case State::InitDone:
        // The application state is raised before the managers' data is initialised, so code run by
        // InitManagerData already sees AllInitialized.
        App::Current().SetState(App::AppState::AllInitialized);
        GlobalManagerCenter::InitManagerData();
        break;
    case State::UserCheck:
        // The message is a question for the user here, so it moves from the status line to the
        // accident panel, with its escapes resolved. The download button is offered, and its click
        // handler hides the panel again.
        view->SetStatus("");
        if (auto* text = view->AccidentText()) text->SetText(QuenGame::ResolveEscapes(msg));
        view->SetProgressBarActive(false);
        view->SetAccidentPanelActive(true);
        view->ShowDownload(true);
        return;
    case State::Download:
        view->SetProgressBarActive(true);
        view->SetProgress(progress);
        return;
    case State::Success: {
        // The switch pre-unloads this screen; the preloader stays alive until it has returned.
        const auto loader = _assetLoader;
        // Logged before the switch, since LoadScene can take this screen down. Nothing after that
        // call touches a member, and the return avoids the shared log line.
        QuenLogger::Info("Splash LoadAssetStateChanged state={0}", SceneAssetPreLoader::StateName(state));
        loader->LoadScene();
        return;
    }
    case State::Failure: {
        // An empty message falls back to the localised connection text, so the user never faces a
        // blank panel. The same text goes to the status line and the panel, and the download
        // button is withdrawn.
        const std::string status = msg.empty() ? LocalizedString::Get("remote_asset_bundle_connect_failure") : msg;
        view->SetStatus(status);
        view->SetAccidentPanelActive(true);
        if (auto* text = view->AccidentText()) text->SetText(status);
        view->ShowDownload(false);
        break;
    }
    }
    QuenLogger::Info("Splash LoadAssetStateChanged state={0}", SceneAssetPreLoader::StateName(state));
}

// Cuts both routes by which a callback could still reach this object: the bridge's action, through
// _alive, and the loader's event, through the token. The loader is shared and may outlive the
// screen, so releasing the pointer alone would not be enough. Without an accepted request there is
// no loader and nothing to unsubscribe.
void SplashViewController::OnDestroy() {
    _alive.reset();
    if (_assetLoader) _assetLoader->LoadStateChangedEvent().Unsubscribe(_stateToken);
}

} // namespace QuenFramework::Scenes::Splash
