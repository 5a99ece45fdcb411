/*
 * Takes the party room from the open request to a joined room. The pre-load step unwraps the
 * preloader, registers components, the scene's builder, managers and screens, and opens the scene
 * bundle that the builder reads. The loading step opens the other bundles and points UI lookups at
 * the UI bundle. Once the scene is in, the root screen is set, the preloaded data goes to the
 * managers, the join request is sent and the dice props are added. Absent preloaded data or scene
 * templates are logged, and the steps go on without them.
 */
#include "ball/ui/MaskedBallSceneController.h"

#include "ball/ui/AlertView/AlertViewController.h"
#include "ball/ui/Cards/ApplyFriendViewController.h"
#include "ball/ui/Cards/BusinessCardViewController.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "ball/ui/Cards/SelectedRoleViewController.h"
#include "ball/ui/Gift/MaskedBallGiftBarrageViewController.h"
#include "ball/ui/chat/DisableSendMsgPopoutViewController.h"
#include "ball/ui/chat/MaskedBallChatShowViewController.h"
#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"
#include "ball/ui/MenuBar/MenuBarViewController.h"
#include "ball/ui/Setting/SettingViewController.h"
#include "ball/ui/Dice/DiceGameActionViewController.h"
#include "ball/ui/Dice/DiceResultViewController.h"
#include "ball/ui/MaskedBallViewController.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/ui/chat/MaskedBallChatShowCell.h"
#include "ball/ui/wine/WineListViewController.h"
#include "ball/world/MaskedBallBundles.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/config/EmojiManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/dice/DiceComponents.h"
#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/player/PlayerComponents.h"
#include "ball/world/room/ElopeManager.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "ball/world/props/MaskedBallSettingManager.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/props/PropsComponents.h"
#include "ball/world/room/MaskedBallDataPreloader.h"
#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "character/avatar/CharacterXmlConfigManager.h"
#include "character/outfits/CharacterConfigManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/Scenes/Splash/DataSceneAssetPreLoader.h"
#include "engine/Rendering/Shader.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/Tween/Tweens.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/SceneMapUtils.h"
#include "uikit/UIKitComponents.h"

namespace Modules::MaskedBall {

using QuenFramework::App;
using QuenFramework::Log::QuenLogger;

namespace {

constexpr int MaskedBallSceneBuildIndex = 4;
// The room's own objects (floor, walkable mesh, seats, "Joystick", "CameraControl", the main
// camera) as children of one template of the scene bundle, under the root "MaskedBallScene".
constexpr const char* SceneObjectsTemplate = "Assets/Bundles/MaskedBall/Scene/Prefab/MaskedBallScene.prefab";

// The dice table's props in the room, under the scene's root object.
constexpr const char* DiceInSceneTemplate = "DiceGame/Prefab/DiceInScene.prefab";

// Objects built from inline JSON instead of a bundle: the scene behaviour, the UI canvas and the
// event system. They are created even when the scene bundle cannot be read.
constexpr const char* FrameworkObjects[] = {
    R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})",
    R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})",
    R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})",
};

// Builder that RegisterScene hands to the SceneManager. It is a plain function with no controller
// at hand, so it fetches the bundle from the app's repository by its id.
void BuildMaskedBallScene(TesselEngine::Scene) {
    for (const char* json : FrameworkObjects) TesselEngine::TemplateReader::Instantiate(json);
    auto* repository = App::Current().AssetBundleRepository();
    std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> bundle;
    // A std::exception from the lookup is treated like an absent repository: bundle stays null,
    // and the single error branch below reports both cases as well as a template that is not in
    // the bundle.
    try {
        if (repository != nullptr) bundle = repository->Get(MaskedBallSceneController::MaskedBallSceneBundle);
    } catch (const std::exception&) {
        bundle = nullptr;
    }
    const auto* objects = bundle != nullptr ? bundle->LoadGameObject(SceneObjectsTemplate) : nullptr;
    if (objects == nullptr) {
        QuenLogger::Error("MaskedBallScene: {0} is not in the masked-ball scene bundle", SceneObjectsTemplate);
        return;
    }
    // The instance takes the template's own name, because AddDiceInScene later finds the room's
    // root by the name "MaskedBallScene".
    TesselEngine::Object::Instantiate(*objects)->SetName(objects->name());
}

// Registers the component types before any template is instantiated, since templates name their
// components by type, as the JSON above does with "Canvas".
void RegisterScene() {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    QuenFramework::UI::RegisterUIKitComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterDiceComponents(registry);
    RegisterPropsComponents(registry);
    QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowCell::Register(registry);
    const auto& name = QuenFramework::Utils::SceneMapUtils::MaskedBallScene;
    // The scene manager can already know the name from an earlier opening of the room; the check
    // keeps the builder from being registered a second time.
    if (!TesselEngine::SceneManager::IsRegistered(name)) TesselEngine::SceneManager::Register(name, MaskedBallSceneBuildIndex, &BuildMaskedBallScene);
}

// Unwraps the preloader from the three forms the scene parameter may take. std::any_cast matches
// only the exact stored type, so a shared_ptr to the interface is not found by the first test and
// needs its own, followed by a dynamic cast. An empty parameter, another type, or an interface
// pointer to some other preloader gives null, which OnSceneLoaded handles.
std::shared_ptr<MaskedBallDataPreloader> PreloaderOf(const std::any& param) {
    using QuenFramework::Scenes::Splash::IDataPreloader;
    if (const auto* own = std::any_cast<std::shared_ptr<MaskedBallDataPreloader>>(&param)) return *own;
    if (const auto* data = std::any_cast<std::shared_ptr<IDataPreloader>>(&param)) return std::dynamic_pointer_cast<MaskedBallDataPreloader>(*data);
    // The splash's asset preloader is only a holder here: its DataPreloader() is what gets cast. A
    // null holder is skipped and ends in the null result below.
    if (const auto* asset = std::any_cast<std::shared_ptr<QuenFramework::Scenes::Splash::MaskedBallAssetPreLoader>>(&param);
        asset != nullptr && *asset) {
        return std::dynamic_pointer_cast<MaskedBallDataPreloader>((*asset)->DataPreloader());
    }
    return nullptr;
}

} // namespace

// Must be the same name that RegisterScene registers, as that entry ties the name to
// BuildMaskedBallScene.
std::string MaskedBallSceneController::SceneName() const { return QuenFramework::Utils::SceneMapUtils::MaskedBallScene; }

std::optional<QuenFramework::Scenes::SceneLoadingParam> MaskedBallSceneController::LoadingParams() const {
    return QuenFramework::Scenes::SceneLoadingParamBuilder::MeskedBall();
}

// Everything the scene's construction relies on is set up here: the component types and the
// builder, then bundle 23, from which the builder loads the room's objects. The managers are
// registered ahead of the screens, which reach them through calls such as
// MaskedBallManager::Get().
void MaskedBallSceneController::OnPreSceneLoad(const std::any& param) {
    _dataPreloader = PreloaderOf(param);
    RegisterScene();
    LoadAssetBundle(MaskedBallSceneBundle);
    RegisterManagers();
    RegisterViewControllers();
}

void MaskedBallSceneController::OnSceneLoading() {
    // The UI bundle has to be in this list because the calls after the loop look it up again by
    // id.
    for (int bundle : {ShadersBundle, CommonAvatarBundle, MaskedBallAvatarBundle, MaskedBallUIBundle, MaskedBallConfigBundle, EmojiBundle}) {
        LoadAssetBundle(bundle);
    }
    SetUIAssetBundle(MaskedBallUIBundle);
    GameObjectCache().SetUIAssetBundle(GetAssetBundle(MaskedBallUIBundle));
    auto* repository = App::Current().AssetBundleRepository();
    // Images loaded without a bundle of their own fall back to the UI bundle; if the app has no
    // image loader or no repository, the default is left as it was.
    if (auto* images = App::Current().UIImageLoader(); images != nullptr && repository != nullptr) {
        images->SetDefaultTextureAssetBundle(repository->Get(MaskedBallUIBundle));
    }
}

// Relies on the two earlier hooks for the registered managers and the opened bundles. The root
// screen is set before the join request is sent, as that screen is the one that turns a join
// failure into a dialog.
void MaskedBallSceneController::OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) {
    TesselEngine::Tweening::Tweens::Init();
    TesselEngine::Shader::SetGlobalFloat("_CharactorScene", 0);
    // The loading look travels as the root screen's parameter and supplies its background image.
    // LoadingParams() must hold a value here, because it is dereferenced directly.
    SetRoot<MaskedBallViewController>(*LoadingParams());
    std::vector<QuenFramework::API::CppResponse::Model::Character::OutfitInfo> outfits;
    if (_dataPreloader == nullptr) {
        QuenLogger::Error("MaskedBallScene: opened without its data preloader");
    } else {
        // Both the outfit info and its list may be absent; outfits then stays empty, while the
        // character configs are still updated.
        if (_dataPreloader->CurOutfitinfo && _dataPreloader->CurOutfitinfo->List) outfits = *_dataPreloader->CurOutfitinfo->List;
        Get<Modules::Character::CharacterConfigManager>().UpdateAllConfigData(_dataPreloader->ConfigList);
    }
    // The manager and the join request get the same list, and both calls are made even when it is
    // empty or there was no preloader.
    Get<MaskedBallManager>().SetOutfitInfos(outfits);
    QuenFramework::API::CppRequest::MaskedBallCppRequest::JoinMaskedBall(outfits);
    QuenFramework::API::CppRequest::MaskedBallCppRequest::QueryMaskedBallUserCard();
    AddDiceInScene();
}

// Needs the config bundle from OnSceneLoading and the root object made by BuildMaskedBallScene. If
// either the template or the root is absent, the room stays open without the dice props and only
// an error is logged.
void MaskedBallSceneController::AddDiceInScene() {
    const auto path = QuenGame::PathUtils::MaskedBallConfig(DiceInSceneTemplate);
    const auto bundle = GetAssetBundle(MaskedBallConfigBundle);
    const auto* dice = bundle != nullptr ? bundle->LoadGameObject(path) : nullptr;
    auto* scene = TesselEngine::GameObject::Find("MaskedBallScene");
    if (dice == nullptr || scene == nullptr) {
        QuenLogger::Error("MaskedBallScene: {0} has no place in the room", path);
        return;
    }
    // Instantiated under the root's transform, so the props belong to the room's hierarchy.
    TesselEngine::Object::Instantiate(*dice, scene->transform())->SetName(dice->name());
}

// The room's business managers in their fixed order (also their start, stop and destroy order);
// each joins at its place as it is built.
void MaskedBallSceneController::RegisterManagers() {
    // OnSceneLoaded fetches MaskedBallManager and CharacterConfigManager with Get, so both must
    // stay in this list. Moving an entry changes its place in starting, stopping and destruction
    // alike.
    RegisterManager<MaskedBallConfigManager>();
    RegisterManager<MaskedBallUserCardManager>();
    RegisterManager<MaskedBallManager>();
    RegisterManager<MaskedBallSmsManager>();
    RegisterManager<EmojiManager>();
    RegisterManager<ActionManager>();
    RegisterManager<ElopeManager>();
    RegisterManager<Modules::Character::CharacterXmlConfigManager>();
    RegisterManager<Modules::Character::CharacterConfigManager>();
    RegisterManager<AudioSourcesManager>();
    RegisterManager<MaskedBallSettingManager>();
    RegisterManager<DiceGameManager>();
}

// The room's screens in their fixed order; each joins at its place as it is built.
void MaskedBallSceneController::RegisterViewControllers() {
    using namespace QuenFramework::Scenes::MaskedBall;
    // Registration does not show a screen: OnSceneLoaded sets MaskedBallViewController as the
    // root, whose OnCreate adds the menu bar, chat, gift barrage and dice action screens as
    // children, and alerts are opened by Popup.
    RegisterViewController<ApplyFriend::ApplyFriendViewController>();
    RegisterViewController<MaskedBallViewController>();
    // MaskedBallMemberViewController
    RegisterViewController<QuenFramework::Scenes::MaskedBallChat::MaskedBallChatShowViewController>();
    RegisterViewController<UserData::MaskedBallUserDataViewController>();
    RegisterViewController<Action::ActionViewController>();
    RegisterViewController<MenuBar::MenuBarViewController>();
    RegisterViewController<Setting::SettingViewController>();
    RegisterViewController<AlertView::AlertViewController>();
    RegisterViewController<Gift::MaskedBallGiftBarrageViewController>();
    // RequestViewController
    RegisterViewController<SelectedRole::SelectedRoleViewController>();
    RegisterViewController<Instructions::MaskedBallInstructionsViewController>();
    // RoleControlViewController, ElopeViewController
    RegisterViewController<BusinessCard::BusinessCardViewController>();
    // MiniMapViewController
    RegisterViewController<WineList::WineListViewController>();
    RegisterViewController<DiceGame::DiceResultViewController>();
    RegisterViewController<DiceGame::DiceGameActionViewController>();
    RegisterViewController<Chat::DisableSendMsgPopoutViewController>();
}

} // namespace Modules::MaskedBall
