// The script component on every room avatar's root object: plays the avatar's animator states
// with per-animation contexts (never restarting a state that is playing or being entered),
// keeps the avatar's activity flags, its flower props and member effects, and links to the
// avatar's movement components. Its component and object references are set on the skeleton
// template; everything else is made by code. Main thread only.
//
//   behavior->PlayAnimation(PlayerClip::HashHi);
//   auto guess = behavior->GetContext<GuessContext>();
//   guess->ActionID = 12;
//   behavior->PlayAnimation(PlayerClip::HashFingerGuessing, guess);
#pragma once

#include "ball/world/player/PlayerClip.h"
#include "ball/world/player/PlayerColliderTrigger.h"
#include "ball/world/player/PlayerContext.h"
#include "ball/world/player/PlayerGiftCharm.h"
#include "ball/world/player/PlayerHead.h"
#include "ball/world/player/PlayerState.h"
#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Object.h"
#include "engine/Physics/TriggerHandler.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace TesselEngine {
class Animator;
class CharacterController;
class ComponentRegistry;
class GameObject;
class NavMeshAgent;
class Transform;
} // namespace TesselEngine

namespace Modules::MaskedBall {

class PlayerContainer;
class PlayerDressUp;
class PlayerFollow;
class PlayerTransformCtrl;

class PlayerBehavior final : public TesselEngine::Behaviour, public TesselEngine::ITriggerHandler {
public:
    using MaskedBallMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;
    using MaskedBallGiftInfo = QuenFramework::API::CppResponse::Model::MaskedBallGiftInfo;

    static constexpr float GenderOffset = 0.06f;   // metres, male avatars
    static constexpr float SettleSeconds = 0.1f;   // the drop onto the floor after a height change

    // The template's child paths of the three effect objects.
    struct Paths {
        std::string selectedEffect = "SelectedEffect";
        std::string giftCharam = "GiftCharm";
        std::string elopeEffect = "ElopeEffect";
    };

    PlayerBehavior();
    // A copy keeps the template's authored values; what code makes starts afresh.
    PlayerBehavior(const PlayerBehavior& other);
    ~PlayerBehavior() override;

    // Set on the template (components of the root, children below it), resolved when it wakes.
    TesselEngine::Ref<PlayerTransformCtrl> transformCtrl;
    TesselEngine::Ref<PlayerFollow> playerFollow;
    TesselEngine::Ref<TesselEngine::NavMeshAgent> navMeshAgent;
    TesselEngine::Ref<TesselEngine::CharacterController> characterController;
    TesselEngine::Ref<TesselEngine::GameObject> selectedEffect;
    TesselEngine::Ref<TesselEngine::GameObject> giftCharam;
    TesselEngine::Ref<TesselEngine::GameObject> elopeEffect;
    TesselEngine::Ref<TesselEngine::Animator> animator;

    PlayerState state;
    // Made with the component and driven by it: the trigger areas the avatar stands in, the
    // plate over its head and its gift gains.
    PlayerColliderTrigger ColliderTrigger;
    PlayerHead Head;
    PlayerGiftCharm GiftCharm;

    std::map<int32_t, TesselEngine::Ref<TesselEngine::GameObject>> flowerModels;  // flower gift id -> hand-held model
    float height = 1;  // the character controller's base centre height, metres

    [[nodiscard]] const std::shared_ptr<MaskedBallMemberInfo>& Info() const { return _info; }
    [[nodiscard]] PlayerDressUp* DressUp() const { return _dressUp.get(); }

    void Initialize(std::shared_ptr<MaskedBallMemberInfo> info, std::shared_ptr<PlayerDressUp> dressUp);

    void PlayAnimation(int clipHash);
    void PlayAnimation(std::string_view clipName);
    template <class T>
    void PlayAnimation(int clipHash, std::shared_ptr<T> context) {
        static_assert(std::is_base_of_v<Context, T>, "T must be a Context");
        PlayAnimation(clipHash, typeid(T), std::static_pointer_cast<Context>(std::move(context)));
    }
    template <class T>
    void PlayAnimation(std::string_view clipName, std::shared_ptr<T> context) {
        PlayAnimation<T>(PlayerClip::Hash(clipName), std::move(context));
    }
    // The registered context of type T, or a new one (registered only once it is played).
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetContext() const {
        static_assert(std::is_base_of_v<Context, T>, "T must be a Context");
        if (const auto found = _contexts.find(typeid(T)); found != _contexts.end()) return std::static_pointer_cast<T>(found->second);
        return std::make_shared<T>();
    }

    // The state's layer is in that state or, during a transition, moving into it.
    [[nodiscard]] bool IsPlayClip(int clipHash) const;
    [[nodiscard]] int GetLayerIndex(int clipHash) const;
    // The short name hash of the layer's current state; 0 without an animator.
    [[nodiscard]] int GetCurrentPlayerClipHash(int layer) const;

    // A room action broadcast: faces the room's member of the peer's seat (unless seated or
    // holding hands), stops walking, then plays the action's state.
    void PlayAction(const PlayerContainer& room, int32_t peerSeatID, const std::string& actionClipName, int32_t actionId);
    // Turns about the vertical axis only.
    void LookAt(const TesselEngine::Transform& target);
    void PlayFlowerEffect(const TesselEngine::Transform& receiver, const MaskedBallGiftInfo& data, std::function<void()> action);
    void PlayMemberAppearEffect();
    void PlayElopeLeaveEffect();
    void UpdateCharacterController(bool isSit);
    void UpdateNickName();
    void LoadFlowerModels();

    // The hand-held model of a flower gift; null for a product without a model.
    [[nodiscard]] TesselEngine::GameObject* GetFlowerModel(int32_t productID) const;
    // Routines now dropping the avatar onto the floor after a height change.
    [[nodiscard]] int SettlingRoutines() const { return _settling; }

    // The engine's trigger contacts of the avatar's colliders.
    void OnTriggerEnter(TesselEngine::Collider& other) override { ColliderTrigger.OnTriggerEnter(other); }
    void OnTriggerExit(TesselEngine::Collider& other) override { ColliderTrigger.OnTriggerExit(other); }

    void RemapReferences(const TesselEngine::ObjectMap& map) override;
    static void Register(TesselEngine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class PlayerBehaviorReader;

    void PlayAnimation(int clipHash, std::type_index type, std::shared_ptr<Context> context);
    void ResolveReferences();
    void OnCharacterHeight(float heelHeight);
    TesselEngine::Routine SettleRoutine();
    void InstantiateEffect(const std::string& name);

    Paths _paths;
    std::unordered_map<std::type_index, std::shared_ptr<Context>> _contexts;
    std::shared_ptr<MaskedBallMemberInfo> _info;
    std::shared_ptr<PlayerDressUp> _dressUp;
    int _settling = 0;
};

} // namespace Modules::MaskedBall
