/*
 * Plays short-lived models over the land plots by resolving a template's path, loading it from one
 * asset bundle and keeping the running effects in a list until their game objects are gone. The
 * public play calls take positions from the creature manager and lands from the land manager, then
 * go through Play, which also deals with loads that fail. End calls carry the follow-up work: pest
 * deaths, the reward callback and a new request for the land list. OnStart has to supply the root
 * object before effects can be parented to it, and OnStop drops whatever still runs.
 */
#include "farm/Modules/Farm/FarmEffectManager.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "farm/Modules/Farm/FarmCreatureManager.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneBehaviour.h"

#include <algorithm>

namespace Modules::Farm {

using QuenFramework::Log::QuenLogger;
using TesselEngine::Vector3;
using Status = FarmLandItem::Status;
using LandPestState = FarmLandItem::LandPestState;

namespace {

constexpr const char* EffectRootName = "EffectRoot";
constexpr const char* HoeTemplate = "farm_land_action_eradicate";
constexpr const char* FertilizeTemplate = "farm_crop_action_fertilize";
constexpr const char* SprayTemplate = "farm_crop_action_spray";
constexpr const char* ShovelTemplate = "farm_crop_action_shovel";
// Added to the land's world position, so the model stands beside and above the plot. The hoe and
// the shovel have no offset and are placed exactly on it.
const Vector3 FertilizeOffset{-0.5f, 0.6f, -0.3f};
const Vector3 FertilizeRotation{0, -42.529f, 0};
const Vector3 SprayOffset{-0.8f, 0, -1.0f};
const Vector3 SprayRotation{0, -50.197f, 0};
const Vector3 ShovelRotation{-18.056f, -24.478f, 0};

} // namespace

FarmEffectManager& FarmEffectManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmEffectManager>(); }

// The root survives scene switches, so a later farm scene finds the one of an earlier scene
// instead of leaving another empty root behind every time.
void FarmEffectManager::OnStart() {
    SceneBusinessManager::OnStart();
    // The member is empty in a fresh manager even when the object is still alive from an earlier
    // scene, so it is looked up by name before a new one is made.
    if (_effectRoot.Get() == nullptr) _effectRoot = TesselEngine::GameObject::Find(EffectRootName);
    if (_effectRoot.Get() != nullptr) return;
    auto* root = TesselEngine::GameObject::Create(EffectRootName);
    TesselEngine::Object::DontDestroyOnLoad(root);
    _effectRoot = root;
}

void FarmEffectManager::OnStop() {
    SceneBusinessManager::OnStop();
    for (auto& effect : _effects) effect->Destroy();
    _effects.clear();
}

TesselEngine::Behaviour* FarmEffectManager::Context() const {
    const auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    return controller != nullptr ? controller->SceneBehaviour() : nullptr;
}

// Null when the app has no repository; Play passes the result on as it is and judges success only
// by whether the model loaded.
std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> FarmEffectManager::AssetBundle() const {
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    return repository != nullptr ? repository->Get(FarmEffectBundle) : nullptr;
}

// An effect that has ended leaves its entry behind with a null game object. Entries are dropped
// here, before each new effect and each count, not at the moment an effect ends.
void FarmEffectManager::Prune() {
    std::erase_if(_effects, [](const auto& effect) { return effect->Model().GameObject() == nullptr; });
}

size_t FarmEffectManager::PlayingCount() {
    Prune();
    // Prune has just removed the entries without a game object, so the dereference holds. An
    // object already marked for destruction still exists until the engine removes it, but no
    // longer counts as playing.
    return std::count_if(_effects.begin(), _effects.end(), [](const auto& effect) { return !effect->Model().GameObject()->IsDestroyPending(); });
}

void FarmEffectManager::Play(const char* name, Vector3 position, Vector3 rotation, float duration, std::function<void()> end) {
    Prune();
    auto effect = std::make_unique<QuenFramework::Model::SpecialEffect>();
    effect->SetPosition(position);
    effect->SetRotation(TesselEngine::Quaternion::Euler(rotation));
    try {
        // The end call is passed as a copy, because the failure path below still needs its own.
        effect->LoadModel(Context(), QuenGame::PathUtils::FarmEffect(name), AssetBundle(), duration, end);
    } catch (const std::exception& error) {
        QuenLogger::Error("FarmEffectManager: {0}", error.what());
    }
    // Covers both an exception and a load that quietly gave no model. The effect is not stored in
    // that case and is released on return, after its end call has run.
    if (!effect->Model().IsResLoaded()) {
        QuenLogger::Error("FarmEffectManager: the effect {0} did not load", name);
        if (end) end();
        return;
    }
    if (auto* root = _effectRoot.Get()) effect->SetParent(root->transform());
    _effects.push_back(std::move(effect));
}

void FarmEffectManager::PlayHoeLand(const FarmLandItem& item) {
    Play(HoeTemplate, FarmCreatureManager::Get().LandPosition(item.LandID), {}, HoeSeconds, nullptr);
}

void FarmEffectManager::PlayCropFertilize() {
    auto& world = FarmCreatureManager::Get();
    // Empty plots get the effect too: only the two locked states are skipped, not lands without a
    // crop.
    for (const auto& land : FarmLandManager::Get().LandData()) {
        if (land->LandStatus == Status::Locked || land->LandStatus == Status::EnableUnlocked) continue;
        Play(FertilizeTemplate, world.LandPosition(land->LandID) + FertilizeOffset, FertilizeRotation, 0, nullptr);
    }
}

void FarmEffectManager::PlayPesticides(std::function<void()> completion) {
    // All sprays share this one holder. The first to end moves the completion out and clears the
    // holder before running it, so later sprays, or a nested call from within the completion, find
    // nothing to run. With three pests, three end calls yield one completion.
    auto pending = std::make_shared<std::function<void()>>(std::move(completion));
    const auto once = [pending] {
        auto run = std::move(*pending);
        *pending = nullptr;
        if (run) run();
    };
    auto& world = FarmCreatureManager::Get();
    bool sprayed = false;
    for (const auto& land : FarmLandManager::Get().LandData()) {
        if (land->PestState != LandPestState::Pest) continue;
        sprayed = true;
        // The shared pointer keeps this record alive until the spray ends, even if a new land list
        // replaces the table meanwhile.
        const FarmLandItemPtr record = land;
        // Cleared before Play, since a failed load runs the end call inside Play and that call
        // should already see a land without a pest. It also keeps a second call from spraying the
        // same land again.
        land->PestState = LandPestState::None;
        Play(SprayTemplate, world.LandPosition(land->LandID) + SprayOffset, SprayRotation, 0, [record, once] {
            // Find rather than Get, because the farm may no longer be the current scene when the
            // spray ends; the pest animation is then skipped, yet the completion still runs.
            if (auto* creatures = FarmCreatureManager::Find()) creatures->PlayPestDeadAnimation(*record);
            once();
        });
    }
    // No pest: no spray would ever end, and the reward would never come.
    if (!sprayed) once();
}

void FarmEffectManager::PlayCancelPlant(const FarmLandItem& item) {
    // The user id is read when the shovel ends, not when it starts, so the request is for the farm
    // shown at that moment.
    Play(ShovelTemplate, FarmCreatureManager::Get().LandPosition(item.LandID), ShovelRotation, 0,
         [] { QuenFramework::API::CppRequest::FarmCppRequest::GetFarmlandList(QuenGame::Farm::FarmManager::Get().UserID()); });
}

} // namespace Modules::Farm
