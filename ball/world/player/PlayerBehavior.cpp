/*
 * Ties an avatar's parts to one room member and plays his clips and effects. Awake finds the
 * components; Initialize, which relies on them, stores the member's record and dress-up, sets
 * camera and sound for the own user and loads the flowers. Clips go through PlayAnimation, which
 * files a context by its type before the cross-fade, so that data such as a flower's receiver is
 * in place when the state starts. A heel height reported by the dress-up moves agent and collider
 * and starts a short settling routine.
 */
#include "ball/world/player/PlayerBehavior.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerContainer.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/player/SceneLinkedSMB.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Kits/Cloth/OrbitCamera.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateJson.h"
#include "engine/Time/Time.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"

#include <exception>

namespace Modules::MaskedBall {

using QuenFramework::Log::QuenLogger;
using TesselEngine::GameObject;
using TesselEngine::Transform;
using TesselEngine::Vector3;

namespace {

// Must match the rig's child names level by level; where it does not, LoadFlowerModels hangs the
// models on the avatar's root.
constexpr const char* LeftHandBone =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand";

// A template of the room's configuration bundle; null when the bundle or the entry is missing.
const GameObject* ConfigTemplate(const std::string& path) {
    const auto bundle = LoadedBundle(MaskedBallConfigBundle);
    if (bundle == nullptr) return nullptr;
    try {
        return bundle->LoadGameObject(path);
    } catch (const std::exception& e) {
        // A failed load is logged and becomes null, so one missing effect does not stop the
        // avatar's setup.
        QuenLogger::Error("MaskedBall Load {0} Error={1}", path, e.what());
        return nullptr;
    }
}

// "Flower/rose" names the template "rose".
std::string TemplateName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsOwnMember(int32_t maskedID) {
    using QuenFramework::Modules::Foundation::MasterManager;
    return QuenFramework::GlobalManagerCenter::Get<MasterManager>().UserID() == maskedID;
}

} // namespace

PlayerBehavior::PlayerBehavior() = default;

// Copies the references and paths but not the member's record, dress-up, contexts or flower
// models, so a copy belongs to nobody until Initialize. The references still point where the
// source's do until RemapReferences has run.
PlayerBehavior::PlayerBehavior(const PlayerBehavior& other)
    : Behaviour(other),
      ITriggerHandler(),
      transformCtrl(other.transformCtrl),
      playerFollow(other.playerFollow),
      navMeshAgent(other.navMeshAgent),
      characterController(other.characterController),
      selectedEffect(other.selectedEffect),
      giftCharam(other.giftCharam),
      elopeEffect(other.elopeEffect),
      animator(other.animator),
      height(other.height),
      _paths(other._paths) {}

PlayerBehavior::~PlayerBehavior() = default;

// A new Ref member that the copy constructor copies needs a line here too, or the copy would go on
// using the source's component.
void PlayerBehavior::RemapReferences(const TesselEngine::ObjectMap& map) {
    transformCtrl = map.Remap(transformCtrl);
    playerFollow = map.Remap(playerFollow);
    navMeshAgent = map.Remap(navMeshAgent);
    characterController = map.Remap(characterController);
    selectedEffect = map.Remap(selectedEffect);
    giftCharam = map.Remap(giftCharam);
    elopeEffect = map.Remap(elopeEffect);
    animator = map.Remap(animator);
}

void PlayerBehavior::Awake() {
    // Comes first because the lines below read animator and giftCharam.
    ResolveReferences();
    if (animator) SceneLinkedSMB<PlayerBehavior>::Initialise(*animator, this);
    Head.Initialize(*this);
    GiftCharm.Initialize(giftCharam.Get());
}

void PlayerBehavior::Update() {
    Head.Update(transformCtrl && transformCtrl->IsWalking());
    GiftCharm.Update();
}

// The template names its effect children by path; the root's components are found on the root.
void PlayerBehavior::ResolveReferences() {
    // Fills only what is still empty, so a reference already copied and remapped is kept.
    if (!transformCtrl) transformCtrl = GetComponent<PlayerTransformCtrl>();
    if (!playerFollow) playerFollow = GetComponent<PlayerFollow>();
    if (!navMeshAgent) navMeshAgent = GetComponent<TesselEngine::NavMeshAgent>();
    if (!characterController) characterController = GetComponent<TesselEngine::CharacterController>();
    if (!animator) animator = GetComponent<TesselEngine::Animator>();
    const auto child = [this](const std::string& path) -> GameObject* {
        if (path.empty()) return nullptr;
        Transform* found = transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    };
    if (!selectedEffect) selectedEffect = child(_paths.selectedEffect);
    if (!giftCharam) giftCharam = child(_paths.giftCharam);
    if (!elopeEffect) elopeEffect = child(_paths.elopeEffect);
}

void PlayerBehavior::OnDestroy() {
    if (_dressUp != nullptr) _dressUp->Unload();
    Head.Unload();
    GiftCharm.Unload();
    ColliderTrigger.Unload();
    flowerModels.clear();
}

// info must not be null: its Gender is read without a check. dressUp may be null, and then no
// height listener is added.
void PlayerBehavior::Initialize(std::shared_ptr<MaskedBallMemberInfo> info, std::shared_ptr<PlayerDressUp> dressUp) {
    _info = std::move(info);
    _dressUp = std::move(dressUp);
    if (transformCtrl) transformCtrl->Initialize(*_info);

    const float offset = _info->Gender == 1 ? GenderOffset : 0;
    if (characterController) characterController->SetCenter({0, height - offset, 0});
    if (_dressUp != nullptr) _dressUp->AddCharacterHeightListener([this](float heelHeight) { OnCharacterHeight(heelHeight); });

    // The own user's avatar takes the camera and the audio listener. A missing follow child or
    // orbit camera skips just the camera.
    if (IsOwnMember(_info->MaskedID)) {
        if (Transform* follow = transform()->Find("CameraTargetFollow")) {
            follow->gameObject()->SetActive(true);
            GameObject* control = GameObject::Find("CameraControl");
            auto* orbit = control != nullptr ? control->GetComponent<TesselEngine::Kits::Cloth::OrbitCamera>() : nullptr;
            if (orbit != nullptr) orbit->SetTarget(follow);
        }
        gameObject()->AddComponent<TesselEngine::AudioListener>();
    }
    UpdateNickName();
    LoadFlowerModels();
}

// The agent is raised by the full heel height and the collider's centre lowered by half of it:
// heels of 0.1 add 0.1 to the base offset and take 0.05 from the centre.
void PlayerBehavior::OnCharacterHeight(float heelHeight) {
    const float offset = _info != nullptr && _info->Gender == 1 ? GenderOffset : 0;
    if (navMeshAgent) navMeshAgent->SetBaseOffset(offset + heelHeight);
    if (characterController) characterController->SetCenter({0, height - 0.5f * heelHeight - offset, 0});
    StartCoroutine(SettleRoutine());
}

TesselEngine::Routine PlayerBehavior::SettleRoutine() {
    ++_settling;
    // Lowers the count on every way out: the loop's end, the early co_return or the coroutine
    // being destroyed. It is a count and not a flag because each height change starts its own
    // routine, and they may overlap.
    struct Done {
        int& count;
        ~Done() { --count; }
    } done{_settling};
    float time = 0;
    while (time <= SettleSeconds) {
        // The clock advances by the fixed step once per frame, so the number of pushes does not
        // depend on the frame rate: at a step of 0.02, 50 frames count as one second whatever they
        // really took.
        time += static_cast<float>(TesselEngine::Time::fixedDeltaTime());
        // Read anew after each wait, since the controller may be gone or disabled by then.
        auto* controller = characterController.Get();
        if (controller == nullptr || !controller->enabled()) co_return;
        controller->SimpleMove(-Vector3::up());
        co_await TesselEngine::NextFrame();
    }
}

void PlayerBehavior::PlayAnimation(int clipHash) { PlayAnimation(clipHash, typeid(void), nullptr); }

void PlayerBehavior::PlayAnimation(std::string_view clipName) { PlayAnimation(PlayerClip::Hash(clipName)); }

// A clip already playing returns before the context is stored. Otherwise the context goes in
// before CrossFade, and a null one leaves the type's earlier entry in place.
void PlayerBehavior::PlayAnimation(int clipHash, std::type_index type, std::shared_ptr<Context> context) {
    if (IsPlayClip(clipHash)) return;
    const int layer = GetLayerIndex(clipHash);
    if (context != nullptr) _contexts[type] = std::move(context);
    if (!animator) return;
    const auto timing = PlayerClip::GetTransitionDuration(clipHash);
    animator->CrossFade(clipHash, timing.Duration, layer, timing.TimeOffset, timing.TransitionTime);
}

bool PlayerBehavior::IsPlayClip(int clipHash) const {
    if (!animator) return false;
    const int layer = GetLayerIndex(clipHash);
    if (layer >= animator->layerCount()) return false;
    // During a transition the next state decides: a clip fading in is not restarted, while one
    // fading out may be started again.
    if (animator->IsInTransition(layer)) return animator->GetNextAnimatorStateInfo(layer).shortNameHash == clipHash;
    return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash == clipHash;
}

int PlayerBehavior::GetLayerIndex(int clipHash) const { return PlayerClip::GetLayerIndex(clipHash, state.IsSitDown); }

// Reports the current state even during a transition, unlike IsPlayClip; 0 stands for no animator
// or no such layer.
int PlayerBehavior::GetCurrentPlayerClipHash(int layer) const {
    if (!animator || layer < 0 || layer >= animator->layerCount()) return 0;
    return animator->GetCurrentAnimatorStateInfo(layer).shortNameHash;
}

void PlayerBehavior::PlayAction(const PlayerContainer& room, int32_t peerSeatID, const std::string& actionClipName, int32_t actionId) {
    PlayerController* peer = nullptr;
    // The turn is skipped when nobody is found on the seat, or when the avatar sits or holds
    // hands, but the clip is requested all the same.
    if (room.TryGetValueWithSeatID(peerSeatID, peer) && !state.IsSitDown && !state.IsInHoldHands) {
        if (GameObject* target = peer->GameObject()) LookAt(*target->transform());
    }
    if (transformCtrl) transformCtrl->UpdateWalkState(false);
    const int clipHash = PlayerClip::Hash(actionClipName);
    if (clipHash != PlayerClip::HashFingerGuessing) {
        PlayAnimation(clipHash);
        return;
    }
    // Finger guessing is the one action here that needs data with it, so ActionID is filled in
    // before the clip starts.
    auto guess = GetContext<GuessContext>();
    guess->ActionID = actionId;
    PlayAnimation(clipHash, guess);
}

void PlayerBehavior::LookAt(const Transform& target) {
    Vector3 toward = target.position() - transform()->position();
    if (toward.magnitude() <= 0) return;
    const Vector3 look = TesselEngine::Quaternion::LookRotation(toward).eulerAngles();
    // Only the yaw is kept, so a target higher or lower does not tilt the avatar.
    transform()->SetRotation(TesselEngine::Quaternion::Euler(0, look.y, 0));
}

void PlayerBehavior::PlayFlowerEffect(const Transform& receiver, const MaskedBallGiftInfo& data, std::function<void()> action) {
    if (!state.IsSitDown) LookAt(receiver);
    auto flower = GetContext<FlowerContext>();
    // action is not run here but left with the context as OnStateExit. All three fields are set
    // before the clip is requested.
    flower->OnStateExit = std::move(action);
    flower->ProductID = data.ProductID;
    flower->ReceiveID = data.PeerID;
    PlayAnimation(PlayerClip::HashSentFlowers, flower);
}

void PlayerBehavior::PlayMemberAppearEffect() { InstantiateEffect("MemberAppear"); }

void PlayerBehavior::PlayElopeLeaveEffect() { InstantiateEffect("MemerElopeLeave"); }

void PlayerBehavior::InstantiateEffect(const std::string& name) {
    const GameObject* effect = ConfigTemplate(QuenGame::PathUtils::MaskedBallEffect(name));
    if (effect != nullptr) (void)TesselEngine::Object::Instantiate(*effect, transform());
}

// Only z and the radius change, so the height set for the heels stays: a centre of (0, 0.9, 0)
// becomes (0, 0.9, -0.25) on sitting, with radius 0.35 instead of 0.25.
void PlayerBehavior::UpdateCharacterController(bool isSit) {
    if (!characterController) return;
    Vector3 center = characterController->center();
    center.z = isSit ? -0.25f : 0;
    characterController->SetCenter(center);
    characterController->SetRadius(isSit ? 0.35f : 0.25f);
}

void PlayerBehavior::UpdateNickName() {
    if (_info == nullptr) return;
    Head.SetHeadIcon(*_info);
}

void PlayerBehavior::LoadFlowerModels() {
    Transform* petal = transform()->Find("Petal");
    if (petal == nullptr) {
        GameObject* made = GameObject::Create("Petal");
        petal = made->transform();
        petal->SetParent(transform(), false);
        petal->SetLocalPosition({0, 1.3f, 0});
    }
    // Models already in the map are kept, so another Initialize does not load a second set.
    if (!flowerModels.empty()) return;
    auto* controller = MaskedBallSceneController();
    if (controller == nullptr) return;
    Transform* hand = transform()->Find(LeftHandBone);
    for (const auto& flower : controller->Get<MaskedBallConfigManager>().GetFlowers()) {
        // The table's paths hold the effect folder's "Flower/" already; the instances are named
        // after the model alone, so that they stay reachable by child path.
        const std::string name = TemplateName(flower.Models);
        if (const GameObject* model = ConfigTemplate(QuenGame::PathUtils::MaskedBallEffect(flower.Models))) {
            GameObject* made = TesselEngine::Object::Instantiate(*model, hand != nullptr ? hand : transform());
            made->SetName(name);
            // Hidden until someone fetches it through GetFlowerModel by the flower's ID and shows
            // it.
            made->SetActive(false);
            flowerModels[flower.ID] = made;
        }
        if (const GameObject* effect = ConfigTemplate(QuenGame::PathUtils::MaskedBallEffect(flower.Effect))) {
            GameObject* made = TesselEngine::Object::Instantiate(*effect, petal);
            // The petals take the model's name, not the effect's, so one name finds both, the
            // model under the hand and the petals under Petal. They are made even when the model
            // is missing.
            made->SetName(name);
        }
    }
}

GameObject* PlayerBehavior::GetFlowerModel(int32_t productID) const {
    const auto found = flowerModels.find(productID);
    return found != flowerModels.end() ? found->second.Get() : nullptr;
}

class PlayerBehaviorReader final {
public:
    static void Read(PlayerBehavior& behavior, const nlohmann::json& j) {
        namespace TJ = TesselEngine::TemplateJson;
        // The current value is the default, so a field absent from the template keeps its path.
        // ResolveReferences turns the paths into children later.
        behavior._paths.selectedEffect = TJ::String(j, "selectedEffect", behavior._paths.selectedEffect);
        behavior._paths.giftCharam = TJ::String(j, "giftCharam", behavior._paths.giftCharam);
        behavior._paths.elopeEffect = TJ::String(j, "elopeEffect", behavior._paths.elopeEffect);
    }
};

void PlayerBehavior::Register(TesselEngine::ComponentRegistry& registry) {
    if (registry.IsRegistered("PlayerBehavior")) return;
    registry.Register<PlayerBehavior>("PlayerBehavior", [](PlayerBehavior& b, const nlohmann::json& j) { PlayerBehaviorReader::Read(b, j); });
}

} // namespace Modules::MaskedBall
