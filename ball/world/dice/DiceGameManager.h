// The client's copy of the room's one dice game, which the host runs: its state, its members and
// who plays in the current round, the own dice and the last result. Every host notice is applied
// to the room's avatars (dice-seat poses, dice-cup animations with the wine glass put away) and
// to the own dice box, the own joystick is locked while the own user plays, and the dice
// interface hears of each change through the event bus. A business manager of the masked-ball
// scene; the host's dice handlers reach it while it runs. Main thread only.
//
//   auto& dice = DiceGameManager::Get();
//   if (dice.IsJoined(0) && dice.State() == DiceGameState::Start) ...   // 0: the own user
//   dice.DiceBox()->MyCamera()->SetEnabled(true);                       // the interface shows the box
#pragma once

#include "ball/world/dice/DiceBoxGameObject.h"
#include "ball/world/props/DiceGameStateSource.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"
#include "comm/API/Handlers/DiceGameManagerHandlers.h"
#include "engine/Objects/Object.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace TesselEngine {
class GameObject;
}

namespace Modules::MaskedBall {

class DiceGameManager final : public QuenFramework::Scenes::SceneBusinessManager,
                              public QuenFramework::API::Handlers::DiceGameManagerHandlers,
                              public IDiceGameStateSource {
public:
    using DiceGameState = QuenFramework::Modules::MaskedBall::DiceGameState;
    using DiceGameMemberInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameMemberInfo;
    using DiceGameSyncState = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameSyncState;
    using DiceGameEnterInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameEnterInfo;
    using DiceGameActionInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameActionInfo;
    using DiceGameActionType = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameActionType;
    using DiceGameReadyInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameReadyInfo;
    using DiceGameJoinInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameJoinInfo;
    using DiceGameStartInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameStartInfo;
    using DiceGameResultInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameResultInfo;
    using DiceGameKickoutInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameKickoutInfo;
    using CppNullData = QuenFramework::API::CppResponse::Model::MaskedBall::CppNullData;

    // The host's refusals this manager shows.
    static constexpr int32_t SitCoolDown = 1110009;
    static constexpr int32_t SetNotIdle = 1100040;
    static constexpr int32_t GameIsStarted = 1110005;
    // The result's time left falls by this much every as many seconds.
    static constexpr float ResultCountdownStep = 0.1f;
    static constexpr double ResultCountdownSeconds = 0.1;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static DiceGameManager& Get();
    // The running room's instance, or null.
    [[nodiscard]] static DiceGameManager* TryGet();

    // An empty member table.
    void OnCreate() override;
    // Creates the dice box and takes the host's dice notices.
    void OnStart() override;
    void OnStop() override;

    // Set by the dice interface; cleared here where a round or an exit ends it.
    bool IsMinimize = false;
    bool IsShakeDiceBox = false;
    bool IsEnableShowResult = true;
    // The role-control bar's dice button, kept here by the dice interface for its own use.
    TesselEngine::Ref<TesselEngine::GameObject> DiceButtonGameObject;

    // The user (0: the own user) is a game member who plays in the current round.
    [[nodiscard]] bool IsJoined(int32_t userID) const;
    // IsJoined and the round has started.
    [[nodiscard]] bool IsInGame(int32_t userID) const;
    [[nodiscard]] bool TryGetGameMember(int32_t userID, DiceGameMemberInfo& info) const;
    [[nodiscard]] DiceGameState State() const { return _state; }
    // The state as the room's props read it.
    [[nodiscard]] int32_t DiceGameStateValue() const override { return static_cast<int32_t>(_state); }
    // The last result, sorted by order; its Duration counts down while the interface shows it.
    [[nodiscard]] const std::shared_ptr<DiceGameResultInfo>& GetResult() const { return _result; }
    // The own dice of the running round, if any.
    [[nodiscard]] const std::optional<DiceGameStartInfo>& MasterDiceInfo() const { return _masterDiceInfo; }
    // Null when the room's configuration bundle had no dice box.
    [[nodiscard]] DiceBoxGameObject* DiceBox() const { return _diceBox.get(); }

    // State Default, members forgotten, IsMinimize false, IsEnableShowResult true.
    void ClearData();

    void OnNotifyDiceGameState(int32_t result, const DiceGameSyncState& data) override;
    void OnEnterDiceGame(int32_t result, const DiceGameEnterInfo& data) override;
    void OnMemberMaskedBallDiceGameAction(int32_t result, const DiceGameActionInfo& data) override;
    void OnStartDiceGame(int32_t result, const CppNullData& data) override;
    void OnNotifyDiceGameJoin(int32_t result, const DiceGameReadyInfo& data) override;
    void OnJoinDiceGame(int32_t result, const DiceGameJoinInfo& data) override;
    void OnNotifyDiceGameStart(int32_t result, const DiceGameStartInfo& data) override;
    void OnLookDiceGame(int32_t result, const CppNullData& data) override;
    void OnNotifyDiceGameResult(int32_t result, const DiceGameResultInfo& data) override;
    void OnExitDiceGame(int32_t result) override;
    void OnKickoutDiceGame(int32_t result, const CppNullData& data) override;
    void OnNotifyDiceGameKickout(int32_t result, const DiceGameKickoutInfo& data) override;

    // A member's dice-cup animation: HashMask1None puts the cup away (and the wine glass back),
    // any other clip takes the cup (the glass put away) and plays it. Nothing for a member who is
    // not in the room.
    void PlayAnimaiton(int32_t userID, int hash);

private:
    void UpdateJoytick();
    void ResetGameStateIfNeed();
    void PlayOwnBox(DiceBoxGameObject::DiceBoxAnimType type);

    std::unordered_map<int32_t, DiceGameMemberInfo> _memberContainer;  // by masked id
    DiceGameState _state = DiceGameState::Default;
    std::shared_ptr<DiceGameResultInfo> _result;
    std::optional<DiceGameStartInfo> _masterDiceInfo;
    std::unique_ptr<DiceBoxGameObject> _diceBox;
};

} // namespace Modules::MaskedBall
