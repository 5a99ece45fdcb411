/*
 * Brings the farm scene up in three stages that depend on each other. The first registers
 * component types, the scene's builder, the screens and the managers, and loads the bundle the
 * builder reads; the second loads the other bundles and makes the UI bundle the default source of
 * templates and textures; the third starts tweening, sets the home page as root and refreshes two
 * objects of the world. BuildFarmScene is handed to the scene manager as a callback, so its needs
 * must be met before the scene is created.
 */
#include "farm/QuenGame/Farm/FarmSceneController.h"

#include "engine/Scenes/SceneManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "engine/Tween/Tweens.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmEffectManager.h"
#include "farm/Modules/Farm/FarmFriendManager.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/Modules/Farm/FarmTaskManager.h"
#include "farm/Modules/Farm/FarmTurntableManager.h"
#include "farm/Modules/Farm/FarmVegetableConfig.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "farm/Modules/Farm/Timer/FarmTimerManager.h"
#include "farm/QuenGame/Farm/Backpack/BackpackViewController.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "farm/QuenGame/Farm/FarmGuideManager.h"
#include "farm/QuenGame/Farm/FarmBackpackManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmUIComponentTypes.h"
#include "farm/QuenGame/Farm/Friend/ApplyFriendViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestSpecialGiftViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestThiefViewController.h"
#include "farm/QuenGame/Farm/Land/HarvestVegetablesViewController.h"
#include "farm/QuenGame/Farm/Land/StealVegetablesInfoViewController.h"
#include "farm/QuenGame/Farm/Pesticides/PesticidesViewController.h"
#include "farm/QuenGame/Farm/Task/TaskViewController.h"
#include "farm/QuenGame/Farm/FarmViewController.h"
#include "farm/QuenGame/Farm/Guide/GuideViewController.h"
#include "farm/QuenGame/Farm/Home/FarmInfoView.h"
#include "farm/QuenGame/Farm/Home/FarmUpgradeView.h"
#include "farm/QuenGame/Farm/Home/UpgradeSuccessUIView.h"
#include "farm/QuenGame/Farm/SetPanel/SetPanelViewController.h"
#include "farm/QuenGame/Farm/SetPanelManager.h"
#include "farm/QuenGame/Farm/Turntable/HintPayViewContoller.h"
#include "farm/QuenGame/Farm/Turntable/TurntableViewContoller.h"
#include "farm/QuenGame/Farm/Notice/NoticeViewController.h"
#include "farm/QuenGame/Farm/Notice/StarsDetailViewController.h"
#include "farm/QuenGame/Farm/Shop/ShopBuySuccessViewController.h"
#include "farm/QuenGame/Farm/Shop/ShopProductPreviewController.h"
#include "farm/QuenGame/Farm/Shop/ShopViewController.h"
#include "farm/QuenGame/Farm/Vegetables/VegetablesViewController.h"
#include "farm/Scenes/Farm/Home/FarmCommonConfig.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetCreatureManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetDetailViewController.h"
#include "farm/QuenGame/Farm/Pet/PetViewController.h"
#include "framework/App.h"
#include "framework/Scenes/SceneLoadingParamBuilder.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/SceneMapUtils.h"
#include "uikit/UIKitComponents.h"

namespace QuenGame::Farm {

using QuenFramework::App;

namespace {

// The index that goes with the scene's name when RegisterScene registers it.
constexpr int FarmSceneBuildIndex = 2;
// Bundle ids, as the asset bundle repository takes them. This one is loaded a stage before the
// others, because BuildFarmScene takes the scene's objects from it.
constexpr int FarmSceneBundle = 20;
constexpr int FarmUIBundle = 1000001;
constexpr int FarmEffectBundle = 1000002;
constexpr int PetBundle = 19;
constexpr int PetSvgaBundle = 33;
// The scene's own objects ("__Config", the magic box, the dog house...) as children of one
// template of the scene bundle; each child becomes a root object of the scene.
constexpr const char* SceneObjectsTemplate = "Assets/Bundles/Farm/Scene/Prefab/FarmScene.prefab";

// Objects made from inline JSON rather than from the bundle, so they exist even when the scene
// bundle cannot be read. Their component types must be known to the registry before the scene is
// built.
constexpr const char* FrameworkObjects[] = {
    R"({"name": "__Controller", "components": [{"type": "SceneBehaviour"}]})",
    R"({"name": "__UICanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}]})",
    R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})",
};

// Creates the framework objects first, then one root object for each child of the bundle's
// template. If the template can't be had, the scene is left with the framework objects alone and
// an error in the log.
void BuildFarmScene(TesselEngine::Scene) {
    for (const char* json : FrameworkObjects) TesselEngine::TemplateReader::Instantiate(json);
    auto* repository = App::Current().AssetBundleRepository();
    const auto bundle = repository != nullptr ? repository->Get(FarmSceneBundle) : nullptr;
    const auto* objects = bundle != nullptr ? bundle->LoadGameObject(SceneObjectsTemplate) : nullptr;
    // A missing repository, bundle or template ends up here as the same null, so one check covers
    // the three cases.
    if (objects == nullptr) {
        QuenFramework::Log::QuenLogger::Error("FarmScene: {0} is not in the farm scene bundle", SceneObjectsTemplate);
        return;
    }
    // The copy is given the template child's name explicitly, so that a search by name finds it
    // whatever Instantiate calls its copies.
    for (const auto& child : objects->children()) TesselEngine::Object::Instantiate(*child)->SetName(child->name());
}

// Fills the component registry before the scene's builder can run, since templates name their
// components by type name. The UI kit goes before the farm's own types: the farm's registration
// passes over names that are taken, so the kit's version of a shared name stays.
void RegisterScene() {
    Scenes::Farm::Home::FarmCommonConfig::Register(TesselEngine::ComponentRegistry::Current());
    QuenFramework::UI::RegisterUIKitComponents(TesselEngine::ComponentRegistry::Current());
    RegisterFarmUIComponentTypes(TesselEngine::ComponentRegistry::Current());
    const auto& name = QuenFramework::Utils::SceneMapUtils::FarmScene;
    // Checked first because this runs each time the farm is entered, while the scene's name and
    // builder need to be registered once.
    if (!TesselEngine::SceneManager::IsRegistered(name)) TesselEngine::SceneManager::Register(name, FarmSceneBuildIndex, &BuildFarmScene);
}

} // namespace

// Must be the name RegisterScene uses, since the builder is registered under it.
std::string FarmSceneController::SceneName() const { return QuenFramework::Utils::SceneMapUtils::FarmScene; }

std::optional<QuenFramework::Scenes::SceneLoadingParam> FarmSceneController::LoadingParams() const {
    return QuenFramework::Scenes::SceneLoadingParamBuilder::Farm();
}

// The scene bundle is loaded here and not with the others in OnSceneLoading, because
// BuildFarmScene reads it while the scene is being created.
void FarmSceneController::OnPreSceneLoad(const std::any&) {
    RegisterScene();
    LoadAssetBundle(FarmSceneBundle);
    RegisterControllers();
    RegisterManagers();
}

// Loads the remaining bundles, then points the screens, the object cache and the image loader at
// the UI bundle. The loop has to come first: the lines after it fetch that bundle by its id.
void FarmSceneController::OnSceneLoading() {
    for (int bundle : {FarmUIBundle, FarmEffectBundle, ::Modules::Farm::FarmVegetableConfig::FarmVegetableBundle, PetBundle, PetSvgaBundle}) {
        LoadAssetBundle(bundle);
    }
    SetUIAssetBundle(FarmUIBundle);
    GameObjectCache().SetUIAssetBundle(GetAssetBundle(FarmUIBundle));
    auto* repository = App::Current().AssetBundleRepository();
    // Either service may be absent; the image loader then keeps the default bundle it had.
    if (auto* images = App::Current().UIImageLoader(); images != nullptr && repository != nullptr) {
        images->SetDefaultTextureAssetBundle(repository->Get(FarmUIBundle));
    }
}

// Tweening is started before the root is set, so that it is ready for the animation objects the
// home page makes in its OnCreate. The magic box and the pet house are objects of the scene and
// can be updated now that it is loaded.
void FarmSceneController::OnSceneLoaded(const std::vector<TesselEngine::GameObject*>&) {
    TesselEngine::Tweening::Tweens::Init();
    SetRoot<FarmViewController>();
    auto& world = ::Modules::Farm::FarmCreatureManager::Get();
    world.UpdateMagicBox();
    world.UpdatePetHouse();
}

// The farm's screens in their fixed order; each joins here as it is built.
void FarmSceneController::RegisterControllers() {
    // The screens the home page opens with Popup are in this list, and so is the pet screen it
    // adds as a child. Keep the two in step when the home page gains a screen.
    RegisterViewController<FarmViewController>();
    RegisterViewController<SetPanel::SetPanelViewController>();
    RegisterViewController<BackpackViewController>();
    RegisterViewController<Friend::ApplyFriendViewController>();
    RegisterViewController<Home::FarmInfoViewController>();
    RegisterViewController<Home::FarmUpgradeViewController>();
    RegisterViewController<Home::UpgradeSuccessUIViewController>();
    RegisterViewController<Land::HarvestSpecialGiftViewController>();
    RegisterViewController<Land::HarvestThiefViewController>();
    RegisterViewController<Land::HarvestVegetablesViewController>();
    RegisterViewController<Land::StealVegetablesInfoViewController>();
    RegisterViewController<Turntable::HintPayViewContoller>();
    RegisterViewController<Turntable::TurntableViewContoller>();
    RegisterViewController<Notice::NoticeViewController>();
    RegisterViewController<Shop::ShopBuySuccessViewController>();
    RegisterViewController<Shop::ShopProductPreviewController>();
    RegisterViewController<Shop::ShopViewController>();
    RegisterViewController<Notice::StarsDetailViewController>();
    RegisterViewController<Task::TaskViewController>();
    RegisterViewController<Vegetables::VegetablesViewController>();
    RegisterViewController<Common::AlertViewController>();
    RegisterViewController<Guide::GuideViewController>();
    RegisterViewController<Pesticides::PesticidesViewController>();
    RegisterViewController<Pet::PetViewController>();
    RegisterViewController<Pet::PetDetailViewController>();
}

// The farm's business managers in their fixed order (also their creation, start, stop and
// destroy order); each joins at its place as it is built.
void FarmSceneController::RegisterManagers() {
    using namespace ::Modules::Farm;
    // Because this is also the start order, the vegetable configuration and FarmManager are
    // running before the land, timer and pet managers start. Moving an entry changes which
    // managers it can count on at its own start and stop.
    RegisterManager<FarmVegetableConfig>();
    RegisterManager<FarmManager>();
    RegisterManager<SetPanelManager>();
    RegisterManager<FarmCreatureManager>();
    RegisterManager<FarmEffectManager>();
    RegisterManager<FarmVegetableManager>();
    RegisterManager<FarmTaskManager>();
    RegisterManager<FarmLandManager>();
    RegisterManager<FarmFriendManager>();
    RegisterManager<FarmBackpackManager>();
    RegisterManager<Timer::FarmTimerManager>();
    RegisterManager<FarmTurntableManager>();
    RegisterManager<FarmGuideManager>();
    // Written out in full because a plain Pet here means QuenGame::Farm::Pet, the screens'
    // namespace, which hides the one the using directive brings in.
    RegisterManager<::Modules::Farm::Pet::PetCreatureManager>();
    RegisterManager<::Modules::Farm::Pet::PetManager>();
    RegisterManager<::Modules::Farm::Pet::PetConfigManager>();
}

} // namespace QuenGame::Farm
