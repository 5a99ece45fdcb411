/*
 * Builds the dress-up scene and brings it up in three steps. OnPreSceneLoad registers components,
 * scene builder, screens and managers, loads the scene's own bundle and extracts the data
 * preloader from the untyped parameter. OnSceneLoading loads the remaining bundles and points UI
 * and image loading at the UI bundle. OnSceneLoaded hands the preloaded data to the managers and
 * chooses the first screen. The preloader is the state that links the steps: stored in the first,
 * used in the last.
 */
#include "character/scene/CharacterSceneController.h"

#include "character/avatar/CaptureImageSequence.h"
#include "character/avatar/CharacterAnimatorCtrl.h"
#include "character/avatar/CharacterUploadManager.h"
#include "character/avatar/CharacterXmlConfigManager.h"
#include "character/outfits/CharacterConfigManager.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterDataPreloader.h"
#include "character/scene/CharacterManager.h"
#include "character/scene/CharacterRedbadgeManager.h"
#include "character/scene/CharacterStepManager.h"
#include "character/ui/AlertViewController.h"
#include "character/ui/BackdropViewController.h"
#include "character/ui/CharacterViewController.h"
#include "character/ui/ShoppingBagsViewController.h"
#include "character/ui/ShowViewController.h"
#include "character/ui/TipsPopoutViewController.h"
#include "comm/Scenes/Splash/DataSceneAssetPreLoader.h"
#include "engine/Platform/Application.h"
#include "engine/Rendering/Light.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "framework/App.h"
#include "framework/Input/InputManager.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Model/AnimatorCallBack.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/QualityUtils.h"
#include "framework/Utils/SceneMapUtils.h"
#include "uikit/UIKitComponents.h"

namespace Modules::Character {

using QuenFramework::App;

namespace {

constexpr int CharacterSceneBuildIndex = 3;
// The scene's own objects ("Character", "WallPanel", "NewAvatarLight", "InputManager", the main
// camera) as children of one template of the scene bundle; each child becomes a root object.
constexpr const char* SceneObjectsTemplate = "Assets/Bundles/Character/Scene/Prefab/CharacterScene.prefab";

constexpr const char* FrameworkObjects[] = {
    R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})",
    R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})",
    R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})",
};

void BuildCharacterScene(TesselEngine::Scene) {
    // These objects do not depend on the bundle, so they exist even when the lookup below fails
    // and the function returns early.
    for (const char* json : FrameworkObjects) TesselEngine::TemplateReader::Instantiate(json);
    auto* repository = App::Current().AssetBundleRepository();
    std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> bundle;
    try {
        if (repository != nullptr) bundle = repository->Get(CharacterSceneController::CharacterSceneBundle);
    } catch (const std::exception&) {
        // An exception from the repository is treated like a missing bundle, so both end in the
        // one error message below.
        bundle = nullptr;
    }
    const auto* objects = bundle != nullptr ? bundle->LoadGameObject(SceneObjectsTemplate) : nullptr;
    if (objects == nullptr) {
        QuenFramework::Log::QuenLogger::Error("CharacterScene: {0} is not in the character scene bundle", SceneObjectsTemplate);
        return;
    }
    // Each copy is given its template child's name because objects are later found by name:
    // OnSceneLoaded looks for "NewAvatarLight".
    for (const auto& child : objects->children()) TesselEngine::Object::Instantiate(*child)->SetName(child->name());
}

// Runs at every load of the scene, so the names registered directly here are checked first and
// registered once. It has to come before the scene is built, as the templates refer to components
// by these names.
void RegisterScene() {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    QuenFramework::UI::RegisterUIKitComponents(registry);
    if (!registry.IsRegistered("InputManager")) QuenFramework::RegisterInputManager(registry);
    if (!registry.IsRegistered("AnimatorCallBack")) registry.Register<QuenFramework::Model::AnimatorCallBack>("AnimatorCallBack");
    if (!registry.IsRegistered("CharacterAnimatorCtrl")) registry.Register<CharacterAnimatorCtrl>("CharacterAnimatorCtrl");
    if (!registry.IsRegistered("CaptureImageSequence")) {
        registry.Register<CaptureImageSequence>("CaptureImageSequence", [](CaptureImageSequence& capture, const nlohmann::json& j) {
            capture.frameRate = TesselEngine::TemplateJson::Int(j, "frameRate", capture.frameRate);
            capture.textureSize = TesselEngine::TemplateJson::Vec2(j, "textureSize", capture.textureSize);
        });
    }
    const auto& name = QuenFramework::Utils::SceneMapUtils::CharacterScene;
    if (!TesselEngine::SceneManager::IsRegistered(name)) TesselEngine::SceneManager::Register(name, CharacterSceneBuildIndex, &BuildCharacterScene);
}

// Finds the dress-up preloader in whichever holder the opener passed. any_cast matches only the
// exact stored type and never converts to a base class, so each shared_ptr type needs its own
// attempt; the pointer form gives null on a mismatch instead of throwing.
std::shared_ptr<CharacterDataPreloader> PreloaderOf(const std::any& param) {
    using QuenFramework::Scenes::Splash::IDataPreloader;
    if (const auto* own = std::any_cast<std::shared_ptr<CharacterDataPreloader>>(&param)) return *own;
    if (const auto* data = std::any_cast<std::shared_ptr<IDataPreloader>>(&param)) return std::dynamic_pointer_cast<CharacterDataPreloader>(*data);
    // Checks the stored pointer as well as the type, because an empty shared_ptr would otherwise
    // be dereferenced in the next line.
    if (const auto* asset = std::any_cast<std::shared_ptr<QuenFramework::Scenes::Splash::CharacterAssetPreLoader>>(&param); asset != nullptr && *asset) {
        return std::dynamic_pointer_cast<CharacterDataPreloader>((*asset)->DataPreloader());
    }
    // The loading scene hands on the asset preloader it ran, as its base type.
    if (const auto* asset = std::any_cast<std::shared_ptr<QuenFramework::Scenes::Splash::SceneAssetPreLoader>>(&param); asset != nullptr) {
        // Needs no such check: casting an empty shared_ptr gives an empty one, and the condition
        // is then false.
        if (const auto data = std::dynamic_pointer_cast<QuenFramework::Scenes::Splash::DataSceneAssetPreLoader>(*asset)) {
            return std::dynamic_pointer_cast<CharacterDataPreloader>(data->DataPreloader());
        }
    }
    // Reached for an empty parameter or an unknown type; OnSceneLoaded reports the null and stops.
    return nullptr;
}

} // namespace

// The same constant under which RegisterScene registers the builder; the two must stay equal for
// the load to reach BuildCharacterScene.
std::string CharacterSceneController::SceneName() const { return QuenFramework::Utils::SceneMapUtils::CharacterScene; }

std::optional<QuenFramework::Scenes::SceneLoadingParam> CharacterSceneController::LoadingParams() const {
    return QuenFramework::Scenes::SceneLoadingParamBuilder::Character();
}

void CharacterSceneController::OnPreSceneLoad(const std::any& param) {
    RegisterScene();
    // BuildCharacterScene takes its objects from this bundle, so it cannot wait for OnSceneLoading
    // with the others.
    LoadAssetBundle(CharacterSceneBundle);
    _dataPreloader = PreloaderOf(param);
    RegisterControllers();
    RegisterManagers();
}

void CharacterSceneController::OnSceneLoading() {
    for (int bundle : {ShadersBundle, CharacterUIBundle, CommonAvatarBundle, VirtualAvatarBundle}) LoadAssetBundle(bundle);
    // Has to follow the loop above, which loads the UI bundle that this call and the ones below
    // refer to.
    SetUIAssetBundle(CharacterUIBundle);
    GameObjectCache().SetUIAssetBundle(GetAssetBundle(CharacterUIBundle));
    auto* repository = App::Current().AssetBundleRepository();
    if (auto* images = App::Current().UIImageLoader(); images != nullptr && repository != nullptr) {
        images->SetDefaultTextureAssetBundle(repository->Get(CharacterUIBundle));
    }
}

void CharacterSceneController::OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) {
    using QuenFramework::Utils::QualityUtils;
    const auto quality = QualityUtils::DefaultQuality();
    TesselEngine::Application::SetTargetFrameRate(quality.Fps);
    // Every level except Height turns the avatar light's shadows off; a missing object or light
    // component is passed over.
    if (quality.QualityLevel != QualityUtils::QualityLevel::Height) {
        if (auto* lightObject = TesselEngine::GameObject::Find("NewAvatarLight")) {
            if (auto* light = lightObject->GetComponent<TesselEngine::Light>()) light->SetShadows(TesselEngine::LightShadows::None);
        }
    }
    auto& outfits = Get<CharacterManager>();
    // Without a preloader the managers get no data and no root screen is set; only the frame rate
    // and shadow settings above have taken effect.
    if (_dataPreloader == nullptr) {
        QuenFramework::Log::QuenLogger::Error("CharacterScene: opened without its data preloader");
        return;
    }
    // Set before the first screen is chosen, as the condition further down reads it.
    outfits.FromModule = _dataPreloader->Param.Module;
    auto& badges = Get<CharacterRedbadgeManager>();
    // The callback passes the configs on to the badge table. That table only adds missing entries,
    // so loading the scene again does not bring back a dot that was cleared and saved.
    Get<CharacterConfigManager>().UpdatePreloadData(*_dataPreloader, [&badges](const auto& configs) { badges.UpdateRedBadgeData(configs); });
    outfits.UpdatePreloadData(*_dataPreloader);
    using FromModule = CharacterManager::FromModuleType;
    // Setting and PubGuide go straight to the CharacterViewController screen; any other module
    // starts at ShowViewController.
    if (outfits.FromModule == FromModule::Setting || outfits.FromModule == FromModule::PubGuide) {
        SetRoot<QuenGame::Character::CharacterViewController>();
        return;
    }
    SetRoot<QuenGame::Character::ShowViewController>();
}

// The scene's screens in their fixed order.
void CharacterSceneController::RegisterControllers() {
    // Registering does not pick the first screen; OnSceneLoaded does that with SetRoot.
    RegisterViewController<QuenGame::Character::CharacterViewController>();
    RegisterViewController<QuenGame::Character::BackdropViewController>();
    RegisterViewController<QuenGame::Character::ShowViewController>();
    RegisterViewController<QuenGame::Character::ShoppingBagsViewController>();
    RegisterViewController<QuenGame::Character::TipsPopoutViewController>();
    RegisterViewController<QuenGame::Character::AlertView::AlertViewController>();
}

// The scene's business managers in their fixed order (also their creation, start, stop and
// destroy order); each joins at its place as it is built.
void CharacterSceneController::RegisterManagers() {
    // Can stand before CharacterManager although it reads the current tab from it: it does so only
    // in its part and style queries and updates, not in its constructor or in InitData. Using the
    // tab during construction would break this order.
    RegisterManager<CharacterRedbadgeManager>();
    RegisterManager<CharacterXmlConfigManager>();
    RegisterManager<CharacterConfigManager>();
    RegisterManager<CharacterManager>();
    RegisterManager<CharacterCreatureManager>();
    RegisterManager<CharacterStepManager>();
    RegisterManager<CharacterUploadManager>();
}

} // namespace Modules::Character
