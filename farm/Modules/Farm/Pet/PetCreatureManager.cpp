/*
 * Builds and removes the 3D pet models of the farm scene: the pet on the shown farm and a separate
 * copy for the UI. Both are creatures of one container, told apart by FarmPetNo and _renderTag,
 * and hang under one root. PetState keeps or drops the farm pet as its state changes, and
 * UpdateFarmPet reuses or rebuilds it. _farm3DPet records the farm model by user id and is cleared
 * together with the creature, so the pointers handed out last only until the next PetClear.
 */
#include "farm/Modules/Farm/Pet/PetCreatureManager.h"

#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Rendering/Renderer.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetAnimatorCtrl.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Model/AnimatorCallBack.h"
#include "framework/QuenGame/PathUtils.h"

#include <algorithm>

namespace Modules::Farm::Pet {

using QuenFramework::Log::QuenLogger;
using PetStateInfo = QuenFramework::API::CppResponse::Model::Pet::PetStateInfo;

namespace {

constexpr const char* CreatureRootName = "CreatureRoot";

int32_t ShownUser() { return QuenGame::Farm::FarmManager::Get().UserID(); }

} // namespace

PetCreatureManager& PetCreatureManager::Get() { return QuenGame::Farm::FarmSceneManager<PetCreatureManager>(); }

void PetCreatureManager::OnStart() {
    SceneBusinessManager::OnStart();
    // The root outlives scene changes, so an earlier visit may have left one; creating it
    // unconditionally would add another on each visit.
    auto* root = TesselEngine::GameObject::Find(CreatureRootName);
    if (root == nullptr) {
        root = TesselEngine::GameObject::Create(CreatureRootName);
        TesselEngine::Object::DontDestroyOnLoad(root);
    }
    _creatureRoot = root->transform();
}

void PetCreatureManager::OnDestroy() {
    SceneBusinessManager::OnDestroy();
    // Both models hang under a root that is kept across scenes, so they have to be removed here
    // explicitly.
    PetClear();
    RemoveUIRenderPet();
}

void PetCreatureManager::PetClear() {
    // The record goes along with its creature, or a later call could hand out a removed model. All
    // users' records are dropped because there is just one farm creature number.
    _farm3DPet.clear();
    _creatureContainer.RemoveCreature<Pet>(FarmPetNo);
}

void PetCreatureManager::PetState(const PetStateInfo& stateInfo, QuenGame::Farm3DPet*& farm3dPet) {
    farm3dPet = nullptr;
    const auto found = _farm3DPet.find(ShownUser());
    // The pet stays only if it belongs to the user shown now and is still InProfile. A record left
    // from another user's farm fails the lookup and is cleared below.
    if (found != _farm3DPet.end() && stateInfo.State == PetStateInfo::PetState::InProfile) {
        farm3dPet = &found->second;
        return;
    }
    PetClear();
}

bool PetCreatureManager::UpdateFarmPet(const QuenFramework::API::CppResponse::Model::Pet::PetInfo& petInfo, QuenGame::Farm3DPet*& farm3dPet) {
    farm3dPet = nullptr;
    const auto& state = PetManager::Get().State();
    // Returns without removing anything; dropping the model on a state change is PetState's part.
    if (!state || state->State != PetStateInfo::PetState::InProfile) return false;
    auto& config = PetConfigManager::Get();
    std::string name;
    PetConfigPatrol::LocationInfo origin;
    // A pet the configuration does not know stays off the farm; the host's answer goes on.
    try {
        if (config.IsSvgaPet(petInfo.PetType)) {
            // An SVGA pet has no model here, so a 3D pet shown before it has to go.
            PetClear();
            return false;
        }
        // Name and origin are both looked up before PetClear, so a configuration error leaves the
        // present model as it is.
        name = config.GetPrefabRes(petInfo.PetType, petInfo.GradeLevel);
        origin = config.GetPatrolConfig(petInfo.PetType).OriginPosInfo();
    } catch (const std::exception& e) {
        QuenLogger::Error("Pet type {0} level {1} skipped: {2}", petInfo.PetType, petInfo.GradeLevel, e.what());
        return false;
    }
    const int32_t user = ShownUser();
    // The template name is compared, not the level. If the last level is 3, levels 4 and 5 share
    // its template, and going from one to the other keeps the model where it stands.
    if (const auto found = _farm3DPet.find(user); found != _farm3DPet.end() && found->second.PrefabName == name && found->second.GameObject() != nullptr) {
        farm3dPet = &found->second;
        return true;
    }
    PetClear();
    auto& pet = *_creatureContainer.CreateCreature<Pet>(FarmPetNo);
    try {
        pet.LoadModel(QuenGame::PathUtils::Farm3DPet(name), PetConfigManager::AssetBundle());
    } catch (const std::exception& e) {
        QuenLogger::Error("Pet model create failed: {0}", e.what());
        // PetClear has already dropped the old record, so removing the half-made creature leaves
        // neither a model nor a record behind.
        _creatureContainer.RemoveCreature<Pet>(FarmPetNo);
        return false;
    }
    auto* model = pet.Model().GameObject();
    // Loading can also end without an exception and without a model, so this needs its own check.
    if (model == nullptr) {
        QuenLogger::Error("Pet model create failed: {0} did not load", name);
        _creatureContainer.RemoveCreature<Pet>(FarmPetNo);
        return false;
    }
    pet.SetParent(_creatureRoot.Get());
    pet.SetPosition(origin.Postion);
    pet.SetRotation(TesselEngine::Quaternion::Euler(origin.Rotation));
    // A template that brings its own agent keeps its settings. Otherwise the collider gives the
    // measures: a box of 0.4 by 0.6 by 0.9 makes radius 0.9 and height 0.6. The angular speed of 0
    // keeps the agent from turning the model.
    if (model->GetComponent<TesselEngine::NavMeshAgent>() == nullptr) {
        const auto* box = model->GetComponent<TesselEngine::BoxCollider>();
        const auto size = box != nullptr ? box->size() : TesselEngine::Vector3{};
        auto* agent = model->AddComponent<TesselEngine::NavMeshAgent>();
        agent->SetSpeed(1);
        agent->SetAcceleration(8);
        agent->SetAngularSpeed(0);
        agent->SetRadius(std::max(size.x, size.z));
        agent->SetHeight(size.y);
    }
    if (model->GetComponent<QuenFramework::Model::AnimatorCallBack>() == nullptr) model->AddComponent<QuenFramework::Model::AnimatorCallBack>();
    auto* control = model->GetComponent<QuenGame::Farm::Pet::PetAnimatorCtrl>();
    // The record below needs the control, so it is added when the template has none; the check
    // avoids a second one.
    if (control == nullptr) control = model->AddComponent<QuenGame::Farm::Pet::PetAnimatorCtrl>();
    for (auto* skinned : model->GetComponentsInChildren<TesselEngine::SkinnedMeshRenderer>(true)) skinned->SetReceiveShadows(false);
    // Recorded last, so a build that failed above never leaves a record. The caller gets a pointer
    // to the stored record, not to a copy.
    const auto [it, added] = _farm3DPet.insert_or_assign(user, QuenGame::Farm3DPet(model, control, name));
    farm3dPet = &it->second;
    return true;
}

// Nothing is reused: each call removes the former UI model, so a pointer from an earlier call is
// no longer valid. Null means the model could not be made.
TesselEngine::GameObject* PetCreatureManager::CreateUIRenderPet(const QuenFramework::API::CppResponse::Model::Pet::PetInfo& petInfo) {
    RemoveUIRenderPet();
    try {
        auto& pet = *_creatureContainer.CreateCreature<Pet>(_renderTag);
        // GetPrefabRes throws for an unknown type and for an SVGA pet. The creature already exists
        // by then, which is why the handler below removes it.
        pet.LoadModel(QuenGame::PathUtils::Farm3DPet(PetConfigManager::Get().GetPrefabRes(petInfo.PetType, petInfo.GradeLevel)),
                      PetConfigManager::AssetBundle());
        auto* model = pet.Model().GameObject();
        if (model == nullptr) throw std::runtime_error("no model");
        // The UI copy stands still at the origin, so an agent from the template is removed at
        // once, before the model is placed.
        if (auto* agent = model->GetComponent<TesselEngine::NavMeshAgent>()) TesselEngine::Object::DestroyImmediate(agent);
        if (model->GetComponent<QuenFramework::Model::AnimatorCallBack>() == nullptr) model->AddComponent<QuenFramework::Model::AnimatorCallBack>();
        pet.SetParent(_creatureRoot.Get());
        pet.SetPosition({});
        pet.SetRotation(TesselEngine::Quaternion::identity());
        // This stops the first skinned renderer found from casting shadows; the farm pet instead
        // stops receiving them, on each renderer found.
        if (auto* skinned = model->GetComponentInChildren<TesselEngine::SkinnedMeshRenderer>(true)) {
            skinned->SetShadowCastingMode(TesselEngine::ShadowCastingMode::Off);
        }
        return model;
    } catch (const std::exception&) {
        QuenLogger::Error("Pet ui render model create failed.");
        _creatureContainer.RemoveCreature<Pet>(_renderTag);
        return nullptr;
    }
}

// Runs before each new UI model, after a failed one and when the manager is destroyed; whoever
// holds the returned model must let go of it by then.
void PetCreatureManager::RemoveUIRenderPet() { _creatureContainer.RemoveCreature<Pet>(_renderTag); }

} // namespace Modules::Farm::Pet
