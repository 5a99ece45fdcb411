/*
 * Puts the farm's world objects in step with the land data and turns taps on them into toasts,
 * events, server requests and native calls. The update methods take land items and get or create
 * one creature per kind and number in _creatureContainer, then load its model from the vegetable
 * bundle. Update() runs the other way: it finds the tapped object, and the land or creature it
 * belongs to calls back into OnFarmLandClick, OnFarmCropClick or OnMoleClick. Shared state is the
 * cache of plots, the one selected land, the running harvest shrinks and the mole timer. OnCreate
 * must register the components before templates naming them are loaded, and OnStop empties the
 * container.
 */
#include "farm/Modules/Farm/FarmCreatureManager.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Tween/TransformTweens.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/Modules/Farm/FarmVegetableConfig.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/FarmGuideManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/QuenGame/Farm/FarmToast.h"
#include "farm/QuenGame/FarmBehaviour.h"
#include "framework/App.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Model/AnimatorCallBack.h"
#include "framework/Model/AnimatorEvent.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneBehaviour.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/TesselEngineUtils.h"
#include "uikit/UIKitComponents.h"
#include "uikit/overlays/LoadUI.h"

#include <algorithm>
#include <memory>

namespace Modules::Farm {

using QuenFramework::API::CppRequest::FarmCppRequest;
using QuenFramework::API::ToNative::RouteOpToNative;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Utils::Format;
using QuenGame::Farm::FarmManager;
using QuenGame::Farm::Vegetable::FarmCropAnimatorCtrl;
using TesselEngine::GameObject;
using TesselEngine::Vector3;
using Status = FarmLandItem::Status;
using PlantStatus = FarmLandItem::LandPlantStatus;
using Lease = QuenFramework::API::CppResponse::Model::Farm::FarmLeaseState;
using LoadOverlay = QuenFrameWrok::UI::LoadUI::Load;

namespace {

constexpr const char* CreatureRootName = "CreatureRoot";
// The 0 before the placeholder is literal text, not padding: land 3 gives "farm_land_01 (03)" and
// land 12 gives "farm_land_01 (012)". The scene's plots must carry exactly these names for
// FindLand to see them.
constexpr const char* PlotNameFormat = "farm_land_01 (0{0})";
constexpr const char* GlowName = "farm_land_glow_01";
constexpr const char* MagicBoxName = "farm_magicbox_01";
constexpr const char* PetHouseName = "farm_doghouse_01";
constexpr const char* StarTemplate = "farm_crop_star";
constexpr const char* PestTemplate = "farm_crop_pest";
constexpr const char* MoleTemplate = "farm_diglett_01";
// How long the loading overlay may stay up after a tap on the mole if OnOpenHitMouse does not come
// first.
constexpr double MoleTimeOutSeconds = 5;
constexpr float HarvestShrinkSeconds = 0.3f;
// The crop and pest offsets are added to their land's position; the mole's position below is used
// as it stands, since the one mole belongs to no single land.
const Vector3 CropOffset{-0.1f, 0.05f, 0.1f};
const Vector3 PestOffset{-0.4f, 0, 0.3f};
const Vector3 MolePosition{0.392f, 0, 2.205f};
const Vector3 MoleRotation{0, -45, 0};

// The signed-in user, to be compared with a crop's FarmerID. FarmManager's UserID() is the owner
// of the farm on show, which differs on a friend's farm.
int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

// Null when there is no repository, so a caller must check before using the bundle itself.
std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> VegetableBundle() {
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    return repository != nullptr ? repository->Get(FarmVegetableConfig::FarmVegetableBundle) : nullptr;
}

// Whether the novice guide lets taps through to the world.
bool GuideIsthrough() { return QuenGame::Farm::FarmGuideManager::Get().GuideIsthrough(); }

// Whether the shown farm's pet is known.
bool HasPet() { return Pet::PetManager::Get().GetPet() != nullptr; }

// The primary pointer of this frame: the first touch on a phone, else the mouse's left button.
struct Pointer {
    // Both flags are false while a finger or button is merely held, and Update() leaves early on
    // such frames.
    bool down = false;
    bool up = false;
    Vector3 position;
};

// A touch wins over the mouse, so the two are not mixed within one frame. A canceled touch counts
// as a release, like an ended one, and z is set to 0 for both sources.
Pointer PrimaryPointer() {
    using TesselEngine::Input;
    if (Input::touchCount() > 0) {
        const auto touch = Input::GetTouch(0);
        const bool ended = touch.phase == TesselEngine::TouchPhase::Ended || touch.phase == TesselEngine::TouchPhase::Canceled;
        return {touch.phase == TesselEngine::TouchPhase::Began, ended, {touch.position.x, touch.position.y, 0}};
    }
    const Vector3 mouse = Input::mousePosition();
    return {Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), {mouse.x, mouse.y, 0}};
}

// Loads the template into the creature, placed; false (logged) when the bundle lacks it.
bool LoadInto(QuenFramework::Model::Creature& creature, const std::string& path) {
    // A load that throws is logged here and goes no further, so one bad template does not stop the
    // update of the other lands. Callers must test the result before they touch the model's game
    // object.
    try {
        creature.LoadModel(path, VegetableBundle());
    } catch (const std::exception& error) {
        QuenLogger::Error("FarmCreatureManager: {0}", error.what());
        return false;
    }
    return creature.Model().IsResLoaded();
}

template <typename T>
void RegisterComponent(TesselEngine::ComponentRegistry& registry, const char* name) {
    // The registry may already hold the name, for instance from an earlier OnCreate, and the
    // existing entry is then kept.
    if (!registry.IsRegistered(name)) registry.Register<T>(name);
}

} // namespace

FarmCreatureManager& FarmCreatureManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmCreatureManager>(); }

// For callbacks that may fire after the farm has gone: Get() throws outside the manager's stages,
// and this turns that, or an absent scene controller, into null.
FarmCreatureManager* FarmCreatureManager::Find() {
    if (QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>() == nullptr) return nullptr;
    try {
        return &Get();
    } catch (const QuenFramework::InvalidOperationException&) {
        return nullptr;  // not in its Loaded or PreUnload stage
    }
}

FarmCreatureManager::FarmCreatureManager() = default;

// The world's components as the crop, pest and effect templates name them.
void FarmCreatureManager::OnCreate() {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    RegisterComponent<QuenFramework::Model::AnimatorCallBack>(registry, "AnimatorCallBack");
    RegisterComponent<QuenFramework::Model::AnimatorEvent>(registry, "AnimatorEvent");
    RegisterComponent<FarmCropAnimatorCtrl>(registry, "FarmCropAnimatorCtrl");
    RegisterComponent<QuenGame::FarmBehaviour>(registry, "FarmBehaviour");
    QuenFramework::UI::RegisterUIKitComponents(registry);  // the mole game's loading overlay
}

void FarmCreatureManager::OnStart() {
    SceneBusinessManager::OnStart();
    QuenFramework::API::Handlers::FeatureRegistry<FarmCreatureManagerHandlers>::Register(this);
    // The root is marked to outlive scene loads, so a later start normally finds the earlier one
    // here and creates no second root.
    _creatureRoot = GameObject::Find(CreatureRootName);
    if (_creatureRoot.Get() != nullptr) return;
    auto* root = GameObject::Create(CreatureRootName);
    TesselEngine::Object::DontDestroyOnLoad(root);
    _creatureRoot = root;
}

void FarmCreatureManager::OnStop() {
    SceneBusinessManager::OnStop();
    QuenFramework::API::Handlers::FeatureRegistry<FarmCreatureManagerHandlers>::Unregister(this);
    _harvestShrinks.clear();  // the farm is leaving: its crops go without ending a harvest
    _creatureContainer.RemoveAllCreatures();
    // The plot cache is left as it is; FindLand looks an entry up again when its scene object is
    // gone.
    _preSelectedLand = 0;
}

// Looks the plot up by name once and then serves it from _farmLands. Null means the scene has no
// such plot. The result points into the map, so don't keep it: a later call may replace the entry.
// The glow child can be missing, which is why users of Highlighter() test it for null.
QuenGame::FarmLand* FarmCreatureManager::FindLand(int32_t landID) {
    if (const auto found = _farmLands.find(landID); found != _farmLands.end() && found->second.SceneObject() != nullptr) return &found->second;
    auto* plot = GameObject::Find(Format(PlotNameFormat, landID));
    if (plot == nullptr) return nullptr;
    auto* glow = QuenFramework::Utils::TesselEngineUtils::GetChild(plot, GlowName);
    // The stale entry has to go first, because emplace leaves an existing key untouched and would
    // hand back the land with the dead scene object.
    _farmLands.erase(landID);
    auto [land, added] = _farmLands.emplace(landID, QuenGame::FarmLand(static_cast<uint32_t>(landID), plot, glow,
                                                                      [this](QuenGame::FarmLand& tapped) { OnFarmLandClick(tapped); }));
    (void)added;
    return &land->second;
}

// An unknown land yields the zero vector, not an error, so a creature placed by it would stand at
// the world origin plus its offset.
Vector3 FarmCreatureManager::LandPosition(int32_t landID) {
    const auto* land = FindLand(landID);
    return land != nullptr ? land->SceneObject()->transform()->position() : Vector3{};
}

// The mole is decided once, after the loop, because a single creature stands for the holes of the
// whole farm: one land in the Mole state is enough to show it, and an empty list removes it.
void FarmCreatureManager::UpdateFarmLand(const FarmLandList& lands) {
    bool mole = false;
    for (const auto& land : lands) {
        UpdateFarmLand(*land);
        mole = mole || land->MoleState == FarmLandItem::LandMoleState::Mole;
    }
    UpdateMouseMole(mole);
}

void FarmCreatureManager::UpdateFarmLand(const FarmLandItem& item) {
    auto* land = FindLand(item.LandID);
    if (land == nullptr) {
        QuenLogger::Error("FarmLand_{0} land invalid.", item.LandID);
        return;
    }
    // Locked and unlockable lands share the lock material. Otherwise the speed status picks the
    // base name and a mole adds a suffix: SpeedStatus 2 with a mole gives
    // "farm_land_fertile_hole", SpeedStatus 1 without one gives "farm_land_unlock".
    std::string material = "farm_land_lock";
    if (item.LandStatus != Status::Locked && item.LandStatus != Status::EnableUnlocked) {
        material = FarmLandManager::Get().SpeedState().SpeedStatus < 2 ? "farm_land_unlock" : "farm_land_fertile";
        if (item.MoleState == FarmLandItem::LandMoleState::Mole) material += "_hole";
    }
    const auto bundle = VegetableBundle();
    auto loaded = bundle != nullptr ? bundle->LoadAsset<TesselEngine::Material>(QuenGame::PathUtils::FarmMaterial(material)) : nullptr;
    auto* renderer = land->SceneObject()->GetComponent<TesselEngine::Renderer>();
    if (loaded == nullptr || renderer == nullptr) {
        QuenLogger::Error("FarmLand_{0} material load failed.", item.LandID);
    } else {
        renderer->SetSharedMaterial(std::move(loaded));
        UpdateFarmCropPest(item);
    }
    // The owner's unlockable land glows as a hint, not as a selection. Passing false leaves
    // _preSelectedLand alone, so a later CancelHighlighted(-1) does not put this glow out.
    if (item.LandStatus == Status::EnableUnlocked && FarmManager::Get().IsOwner()) {
        SetLandHighlighted(item.LandID, false);
        return;
    }
    // Other lands lose their glow on each refresh, and if this one was the selected land the
    // selection is dropped with it.
    CancelHighlighted(item.LandID);
}

// The land number is the creature's key within its kind, so a pest, a crop and a star of the same
// land live side by side under one number. Repeated calls for an infested land reuse the entry.
void FarmCreatureManager::UpdateFarmCropPest(const FarmLandItem& item) {
    const auto no = static_cast<uint32_t>(item.LandID);
    if (item.PestState == FarmLandItem::LandPestState::None) {
        _creatureContainer.RemoveCreature<Pest>(no);
        return;
    }
    auto* pest = _creatureContainer.CreateCreature<Pest>(no);
    if (pest == nullptr) {
        QuenLogger::Error("FarmPest create failed.");
        return;
    }
    pest->SetPosition(LandPosition(item.LandID) + PestOffset);
    if (LoadInto(*pest, QuenGame::PathUtils::FarmCrop(PestTemplate))) pest->SetParent(_creatureRoot.Get() ? _creatureRoot->transform() : nullptr);
}

// Works the mole out afresh from FarmLandManager's current data, for callers that have no land
// list at hand.
void FarmCreatureManager::UpdateMouseMole() {
    const auto& lands = FarmLandManager::Get().LandData();
    UpdateMouseMole(std::any_of(lands.begin(), lands.end(), [](const auto& land) { return land->MoleState == FarmLandItem::LandMoleState::Mole; }));
}

void FarmCreatureManager::UpdateMouseMole(bool show) {
    if (!show) {
        // Number 0 is the mole's fixed key; lands are numbered from 1.
        _creatureContainer.RemoveCreature<Mole>(0);
        return;
    }
    auto* mole = _creatureContainer.CreateCreature<Mole>(0);
    if (mole == nullptr) {
        QuenLogger::Error("FarmMole create failed.");
        return;
    }
    mole->SetPosition(MolePosition);
    mole->SetRotation(TesselEngine::Quaternion::Euler(MoleRotation));
    if (!LoadInto(*mole, QuenGame::PathUtils::FarmCrop(MoleTemplate))) return;
    mole->SetParent(_creatureRoot.Get() ? _creatureRoot->transform() : nullptr);
    mole->AddClickEventListener<Mole>([this](Mole*) { OnMoleClick(); });
}

void FarmCreatureManager::UpdateFarmCrop(const FarmLandList& lands) {
    for (const auto& land : lands) UpdateFarmCrop(*land);
}

// Builds, refreshes or removes the crop of one land. Only a land in the Planting status has one;
// for the others the crop and its star are removed together.
void FarmCreatureManager::UpdateFarmCrop(const FarmLandItem& item) {
    const auto no = static_cast<uint32_t>(item.LandID);
    // Must come before anything else: a shrink still running for this land removes the crop with
    // this number when it ends, and would take away the one set up below.
    CompleteHarvestShrink(no);
    if (item.LandStatus != Status::Planting) {
        _creatureContainer.RemoveCreature<Crop>(no);
        _creatureContainer.RemoveCreature<Star>(no);
        return;
    }
    const auto* res = FarmVegetableConfig::Get().GetVegetableRes(item.VegID);
    if (res == nullptr) {
        QuenLogger::Warn("FarmCrop_{0} vegetableRes IsNull", item.VegID);
        return;
    }
    if (res->resName.empty()) {
        QuenLogger::Warn("FarmCrop_{0} modelName IsNullOrEmpty.", item.VegID);
        return;
    }
    auto* crop = _creatureContainer.CreateCreature<Crop>(no);
    if (crop == nullptr) {
        QuenLogger::Error("FarmCrop create failed.");
        return;
    }
    crop->SetPosition(LandPosition(item.LandID) + CropOffset);
    crop->SetRotation(TesselEngine::Quaternion::Euler(res->rotation));
    if (!LoadInto(*crop, QuenGame::PathUtils::FarmCrop(res->resName))) return;
    crop->SetParent(_creatureRoot.Get() ? _creatureRoot->transform() : nullptr);
    // The listener gets the creature itself, whose ID() is the land number it was created under;
    // OnFarmCropClick finds the land's data by it.
    crop->AddClickEventListener<Crop>([this](Crop* tapped) { OnFarmCropClick(tapped); });
    auto* model = crop->Model().GameObject();
    for (auto* skinned : model->GetComponentsInChildren<TesselEngine::SkinnedMeshRenderer>(true)) skinned->SetReceiveShadows(false);

    // The controller doubles as the mark of a model already fitted out. Without it, the controller
    // and the star are added; with it, the block is skipped and only the animation state is set
    // again.
    auto* ctrl = model->GetComponent<FarmCropAnimatorCtrl>();
    if (ctrl == nullptr) {
        ctrl = model->AddComponent<FarmCropAnimatorCtrl>();
        // A star of an earlier model went with that model's objects.
        _creatureContainer.RemoveCreature<Star>(no);
        auto* star = _creatureContainer.CreateCreature<Star>(no);
        if (star != nullptr && LoadInto(*star, QuenGame::PathUtils::FarmCrop(StarTemplate))) {
            // The star hangs on the crop's model, not on the creature root, so it moves and scales
            // with the crop.
            star->SetParent(model->transform());
            ctrl->SetStar(star->Model().GameObject());
        }
    }
    // Ripe is the fallback for each plant status not named below. Mature and CPCollected therefore
    // show as ripe, Stolen and EnableCollected as stolen, and Growing as growA.
    CropAnimState state = CropAnimState::ripe;
    if (item.PlantStatus == PlantStatus::Stolen || item.PlantStatus == PlantStatus::EnableCollected) state = CropAnimState::stolen;
    if (item.PlantStatus == PlantStatus::Growing) state = CropAnimState::growA;
    ctrl->StartCropAnimatorSate(state);
}

// Shrinks the crops of lands that are no longer planted and then removes them. The completion runs
// once, after the first shrink to end and not the last: with lands 2 and 5 shrinking, whichever
// finishes first runs it and the other finds it gone.
void FarmCreatureManager::HarvestFarmCrop(const FarmLandList& lands, std::function<void()> completion) {
    // Held through a shared pointer because each tween's callback copies the lambda, and the
    // copies must see the same completion being used up.
    auto pending = std::make_shared<std::function<void()>>(std::move(completion));
    const auto once = [pending] {
        // Taken out and cleared before it runs, so a call that comes back here from inside the
        // completion finds nothing to run. The explicit null is needed because a moved-from
        // std::function need not be empty.
        auto run = std::move(*pending);
        *pending = nullptr;
        if (run) run();
    };
    bool shrinking = false;
    for (const auto& land : lands) {
        // The list carries the state after the harvest: a land still in Planting keeps its crop.
        // The check below passes over lands with no crop or only an empty entry.
        if (land->LandStatus == Status::Planting) continue;
        auto* crop = _creatureContainer.GetCreature<Crop>(static_cast<uint32_t>(land->LandID));
        if (crop == nullptr || !crop->Model().IsResLoaded() || crop->Model().GameObject() == nullptr) continue;
        shrinking = true;
        const auto no = static_cast<uint32_t>(land->LandID);
        CompleteHarvestShrink(no);  // a second harvest of the same crop ends the first shrink
        auto tween = TesselEngine::Tweening::DOScale(*crop->Model().Transform(), Vector3{}, HarvestShrinkSeconds);
        tween->SetEase(TesselEngine::Tweening::Ease::InOutQuint).OnComplete([this, no, once] {
            _harvestShrinks.erase(no);
            _creatureContainer.RemoveCreature<Crop>(no);
            _creatureContainer.RemoveCreature<Star>(no);
            once();
        });
        _harvestShrinks[no] = std::move(tween);
    }
    // Nothing to shrink would leave the harvest waiting for ever.
    if (!shrinking) once();
}

// Jumps a running shrink to its end, with all the effects of a normal finish. Does nothing for a
// land without one.
void FarmCreatureManager::CompleteHarvestShrink(uint32_t landNo) {
    const auto found = _harvestShrinks.find(landNo);
    if (found == _harvestShrinks.end()) return;
    // The copy keeps the tween in hand once its entry is erased. The erase comes before Kill
    // because the tween's completion erases the same key, which would leave found dangling.
    auto tween = found->second;
    _harvestShrinks.erase(found);
    if (tween->IsActive()) tween->Kill(true);  // runs its completion: the crop goes, the harvest ends
}

// Starts again from begin() on each pass, since the completions run inside the call change the map
// and would break an ordinary iteration.
void FarmCreatureManager::CompleteHarvestShrinks() {
    while (!_harvestShrinks.empty()) CompleteHarvestShrink(_harvestShrinks.begin()->first);
}

void FarmCreatureManager::CutCropAnimator(const FarmLandItem& item, CropAnimState state) {
    // Get-or-create: a land without a crop is left an empty entry, which the tap pass and the
    // harvest skip (no model loaded), the next planting loads and a land without a crop removes.
    auto* crop = _creatureContainer.CreateCreature<Crop>(static_cast<uint32_t>(item.LandID));
    if (crop == nullptr) {
        QuenLogger::Error("FarmCrop Crop NULL.");
        return;
    }
    if (!crop->Model().IsResLoaded()) {
        QuenLogger::Error("FarmCrop Model NULL.");
        return;
    }
    auto* model = crop->Model().GameObject();
    if (model == nullptr) {
        QuenLogger::Error("FarmCrop GameObject NULL.");
        return;
    }
    // The controller is added by UpdateFarmCrop, so a model without one is only reported here and
    // no state is changed.
    auto* ctrl = model->GetComponent<FarmCropAnimatorCtrl>();
    if (ctrl == nullptr) {
        QuenLogger::Info("切换动画时未找到FarmCropAnimatorCtrl");
        return;
    }
    ctrl->CropAnimChange(state, true);
}

// Asks with GetCreature, so unlike CutCropAnimator it leaves no empty entry behind. None stands
// for a missing crop, model or controller alike.
CropAnimState FarmCreatureManager::CropState(int32_t landID) const {
    const auto* crop = _creatureContainer.GetCreature<Crop>(static_cast<uint32_t>(landID));
    const auto* model = crop != nullptr ? crop->Model().GameObject() : nullptr;
    const auto* ctrl = model != nullptr ? model->GetComponent<FarmCropAnimatorCtrl>() : nullptr;
    return ctrl != nullptr ? ctrl->State() : CropAnimState::none;
}

// Plays the death first and lets UpdateFarmCropPest settle the result from the item's pest state
// when the animation ends. With no loaded model or animator there is nothing to wait for, and the
// update runs at once.
void FarmCreatureManager::PlayPestDeadAnimation(const FarmLandItem& item) {
    auto* pest = _creatureContainer.GetCreature<Pest>(static_cast<uint32_t>(item.LandID));
    auto* model = pest != nullptr && pest->Model().IsResLoaded() ? pest->Model().GameObject() : nullptr;
    auto* animator = model != nullptr ? model->GetComponent<TesselEngine::Animator>() : nullptr;
    if (animator == nullptr) {
        UpdateFarmCropPest(item);
        return;
    }
    auto* watch = model->AddComponent<QuenFramework::Model::AnimatorEvent>();
    // The item is copied because the caller's reference may be gone by the end of the animation,
    // and the manager is looked up again with Find() for the same reason.
    watch->OnEndEvent = [land = item] {
        if (auto* world = Find()) world->UpdateFarmCropPest(land);
    };
    animator->Play("Dead", 0, 0);
}

// Turns the glow on in both cases; select only decides whether the land is also remembered as the
// one CancelHighlighted(-1) will clear.
void FarmCreatureManager::SetLandHighlighted(int32_t landID, bool select) {
    auto* land = FindLand(landID);
    if (land == nullptr) return;
    if (auto* glow = land->Highlighter()) glow->SetActive(true);
    if (select) _preSelectedLand = static_cast<uint32_t>(landID);
}

// A negative number means the selected land. With land 4 selected, -1 darkens land 4 and clears
// the selection, while 3 darkens land 3 and leaves 4 selected. With nothing selected, -1 gives
// target 0 and no plot is looked up.
void FarmCreatureManager::CancelHighlighted(int32_t landID) {
    const int32_t target = landID < 0 ? static_cast<int32_t>(_preSelectedLand) : landID;
    if (auto* land = target > 0 ? FindLand(target) : nullptr; land != nullptr && land->Highlighter() != nullptr) land->Highlighter()->SetActive(false);
    if (landID < 0 || static_cast<uint32_t>(landID) == _preSelectedLand) _preSelectedLand = 0;
}

// Used for the owner's plantable lands. The event goes out with 0, not the land's number, and
// before the glow moves, so whatever its listeners do to the highlight cannot undo the new
// selection. The old land must be cancelled first, as _preSelectedLand holds just one.
void FarmCreatureManager::SelectLand(uint32_t landID) {
    ShowVegetables.Raise(0);
    CancelHighlighted(-1);
    SetLandHighlighted(static_cast<int32_t>(landID), true);
}

// Update() compares a tapped object with this reference, so taps on the box have no effect until
// this has found it. The pet house below works the same way.
void FarmCreatureManager::UpdateMagicBox() { _magicBox = GameObject::Find(MagicBoxName); }

void FarmCreatureManager::UpdatePetHouse() { _petHouse = GameObject::Find(PetHouseName); }

// Ends the wait that OnMoleClick began. The timer is stopped first, or it would fire later and
// hide an overlay that something else may have put up by then.
void FarmCreatureManager::OnOpenHitMouse() {
    StopTimeOut();
    LoadOverlay::Hidden();
}

void FarmCreatureManager::StopTimeOut() {
    if (!_moleTimeOut) return;
    // Without a controller or behaviour there is nothing to stop the coroutine on; the handle is
    // dropped all the same.
    const auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    if (auto* behaviour = controller != nullptr ? controller->SceneBehaviour() : nullptr) behaviour->StopCoroutine(*_moleTimeOut);
    _moleTimeOut.reset();
}

TesselEngine::Routine FarmCreatureManager::MoleTimeOut() {
    auto wait = TesselEngine::WaitForSeconds(MoleTimeOutSeconds);
    co_await std::move(wait);
    // The coroutine clears its own handle as it ends, so a later StopTimeOut() does not try to
    // stop a finished routine.
    _moleTimeOut.reset();
    LoadOverlay::Hidden();
}

// Each tap restarts the timer: taps at 0 and 3 seconds let the overlay go at 8, not at 5. The old
// routine has to be stopped before the new one is stored, or it would clear the new handle and
// hide the overlay early. The native call comes last, so that its answer finds the timer already
// running.
void FarmCreatureManager::OnMoleClick() {
    LoadOverlay::Show();
    StopTimeOut();
    const auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    if (auto* behaviour = controller != nullptr ? controller->SceneBehaviour() : nullptr) _moleTimeOut = behaviour->StartCoroutine(MoleTimeOut());
    RouteOpToNative::OpenHitMouse(FarmManager::Get().UserID());
}

// Turns a press and release into at most one tap on one object. Lands are tried first, then
// creatures, then the magic box and the pet house.
void FarmCreatureManager::Update() {
    const Pointer pointer = PrimaryPointer();
    if (!pointer.down && !pointer.up) return;
    if (pointer.down && TesselEngine::EventSystem::current() != nullptr && TesselEngine::Input::touchCount() > 0) {
        // Judged at the press and kept for the release, since a gesture that began on the
        // interface must not end as a tap on the world. While the guide lets taps through, the
        // interface does not block them.
        _pressOverInterface = GuideIsthrough() ? false : QuenFramework::Utils::TesselEngineUtils::IsPointerOverUI();
    }
    const auto* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return;
    const Vector3 p = camera->ScreenToWorldPoint(pointer.position);

    GameObject* tapped = nullptr;
    // The distance to the press is measured between world points, not in pixels; at TapDistance or
    // more no ray is cast and nothing is tapped.
    if (pointer.up && !_pressOverInterface && Vector3::Distance(p, _mouseDownPosition) < TapDistance) {
        TesselEngine::RaycastHit hit;
        if (TesselEngine::Physics::RaycastFromScreenPoint(*camera, pointer.position, hit)) tapped = hit.gameObject();
    }
    // Stored only after the test above, which still needs the position of the press; a release
    // resets it.
    _mouseDownPosition = pointer.down ? p : Vector3{};
    if (tapped == nullptr) return;

    for (auto& [id, land] : _farmLands) {
        if (land.SceneObject() != tapped) continue;
        // Return straight after the handler: it may replace entries of _farmLands through
        // FindLand, and going on with the loop would not be valid.
        land.OnPointerClickEvent()(land);
        return;
    }
    for (const auto& [type, numbered] : _creatureContainer.AllCreatedCreature()) {
        for (const auto& [no, creature] : numbered) {
            if (!creature->Model().IsResLoaded() || creature->Model().GameObject() != tapped) continue;
            // The same holds here, as a click handler may add or remove creatures in the
            // containers being walked.
            creature->Model().TriggerPointerClickEvent();
            return;
        }
    }
    // During that guide state only lands and creatures react; the box and the pet house stay
    // silent.
    if (GuideIsthrough()) return;
    auto& farm = FarmManager::Get();
    if (tapped == _magicBox.Get() && farm.IsOwner()) {
        RouteOpToNative::OpenMagicBox();
        return;
    }
    if (tapped == _petHouse.Get() && !HasPet() && farm.IsOwner()) QuenGame::Farm::ShowToast("farm_pet_not_has");
}

void FarmCreatureManager::OnFarmLandClick(QuenGame::FarmLand& land) {
    auto& farm = FarmManager::Get();
    if (farm.ISVisitor()) {
        QuenGame::Farm::ShowToast("friends_relation_stanger");
        return;
    }
    auto& lands = FarmLandManager::Get();
    const auto* item = lands.GetLand(static_cast<int32_t>(land.ID()));
    if (item == nullptr) {
        QuenLogger::Debug(Format("OnFarmLandClick Data null:{0}", land.ID()));
        return;
    }
    QuenLogger::Debug(Format("OnFarmLandClick Name: {0} Status:{1}", land.ID(), static_cast<int32_t>(item->LandStatus)));
    // A planted land is served by its crop's own listener, OnFarmCropClick.
    if (item->LandStatus == Status::Planting) return;
    // The lease toasts below are shown only for these two statuses, so a locked land on a friend's
    // farm stays silent.
    const bool plantable = item->LandStatus == Status::Empty || item->LandStatus == Status::Protected;
    if (farm.IsOwner()) {
        if (item->LandStatus == Status::Locked) {
            TesselEngine::Kits::Toast::Show(Format(QuenFramework::LocalizedString::Get("farm_land_lock_tip"), item->UnlockLevel));
        } else if (item->LandStatus == Status::EnableUnlocked) {
            ShowLandUnlock.Raise(item->LandID, item->UnlockStar);
        } else if (plantable) {
            SelectLand(land.ID());
        }
        return;
    }
    // From here on the farm is a friend's. Each listed state ends the tap even when it shows no
    // toast; only the remaining ones go on to leasing.
    switch (lands.LeaseState()) {
    case Lease::VersionLimit:
        if (plantable) QuenGame::Farm::ShowToast("farm_lease_error_low_version");
        return;
    case Lease::DeviceLimit:
        if (plantable) QuenGame::Farm::ShowToast("farm_lease_error_device_duplicated");
        return;
    case Lease::PlantProtection:
        if (plantable) QuenGame::Farm::ShowToast("farm_lease_error_maximun_land_aquired");
        return;
    case Lease::HasPlanted:
        if (plantable) QuenGame::Farm::ShowToast("farm_lease_error_planted");
        return;
    default: break;
    }
    if (item->LandStatus == Status::Empty) {
        if (farm.Info().CurrentLevel < 2) return;
        // Unlike SelectLand, this raises the event with the land's number. The previous glow is
        // then cleared before the new land is marked.
        ShowVegetables.Raise(item->LandID);
        CancelHighlighted(-1);
        SetLandHighlighted(item->LandID, true);
        return;
    }
    if (item->LandStatus != Status::Protected || item->LeaseLeftDT < 1) return;
    // Whole units, rounded down: 45 left shows 45 seconds, and 150 left shows 150 / 60 = 2
    // minutes. Less than 1 has already returned without a toast.
    const auto seconds = static_cast<int64_t>(item->LeaseLeftDT);
    if (seconds < 60) {
        TesselEngine::Kits::Toast::Show(Format(QuenFramework::LocalizedString::Get("farm_lease_protect_second_toast"), seconds));
        return;
    }
    TesselEngine::Kits::Toast::Show(Format(QuenFramework::LocalizedString::Get("farm_lease_protect_minute_toast"), seconds / 60));
}

// Decides between cancelling, harvesting and stealing from whose farm is shown, who planted the
// crop and its state. A crop that fits none of the cases, such as a growing one on a friend's
// farm, sends no request.
void FarmCreatureManager::OnFarmCropClick(Crop* crop) {
    if (crop == nullptr) return;
    auto& farm = FarmManager::Get();
    if (farm.ISVisitor()) {
        QuenGame::Farm::ShowToast("friends_relation_stanger");
        return;
    }
    auto& lands = FarmLandManager::Get();
    const auto* item = lands.GetLand(static_cast<int32_t>(crop->ID()));
    if (item == nullptr) {
        QuenLogger::Debug(Format("OnFarmLandClick Data null:{0}", crop->ID()));
        return;
    }
    QuenLogger::Debug(Format("OnFarmCropClick Name: {0}", crop->ID()));
    const int32_t shown = farm.UserID();
    if (farm.IsOwner()) {
        // In cancelling mode only the user's own crops are cancelled; a crop planted here by
        // someone else falls through to the harvest check.
        if (lands.CancelPlanting && item->FarmerID == MasterID()) {
            FarmCppRequest::CancelPlant(item->LandID, shown);
            return;
        }
        if (!item->Matured()) return;
        int32_t land = item->LandID;
        // The land that GetMinMeturedLand() names is sent as 0 and resets the count; another land
        // goes out under its own number and adds one. If it names land 2, taps on 5 and 7 send 5
        // and 7 and bring a count of 0 to 2, and a tap on 2 sends 0 and sets it back to 0.
        if (land == lands.GetMinMeturedLand()) {
            HarvestSingleCount = 0;
            land = 0;
        } else {
            HarvestSingleCount += 1;
        }
        FarmCppRequest::HarvestVegetables(shown, land);
        return;
    }
    if (item->PlantStatus == PlantStatus::EnableCollected || item->PlantStatus == PlantStatus::CPCollected) {
        FarmCppRequest::HarvestVegetables(shown, item->LandID);
        return;
    }
    // Must be tested before the steal below: a ripe crop the user planted on a friend's farm can
    // also be in the Mature status, and would otherwise be stolen instead of harvested.
    if (item->Matured() && item->FarmerID == MasterID()) {
        FarmCppRequest::HarvestVegetables(shown, item->LandID);
        return;
    }
    if (item->PlantStatus == PlantStatus::Mature || item->PlantStatus == PlantStatus::Stolen) FarmCppRequest::StealVegetables(shown, item->LandID);
}

} // namespace Modules::Farm
