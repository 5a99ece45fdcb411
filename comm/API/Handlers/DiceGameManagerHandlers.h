// What the host handlers call on the masked ball's dice-game manager; the room implements it and
// registers it in FeatureRegistry while "MaskedBallScene" runs.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/CppNullData.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"

#include <cstdint>

namespace QuenFramework::API::Handlers {

namespace DiceModel = API::CppResponse::Model::MaskedBall;

// Callbacks for the dice game, reached through the single FeatureRegistry slot of this interface.
// The slot holds a plain pointer and never deletes it, so the implementation must unregister
// before it is destroyed. All methods are pure virtual: adding one here forces a change in every
// concrete implementation.
class DiceGameManagerHandlers {
public:
    virtual ~DiceGameManagerHandlers() = default;
    virtual void OnNotifyDiceGameState(int32_t result, const DiceModel::DiceGameSyncState& data) = 0;
    // The data arrives by const reference, which promises no lifetime beyond the call; copy what
    // is needed later.
    virtual void OnEnterDiceGame(int32_t result, const DiceModel::DiceGameEnterInfo& data) = 0;
    virtual void OnMemberMaskedBallDiceGameAction(int32_t result, const DiceModel::DiceGameActionInfo& data) = 0;
    // CppNullData fills the data parameter here, so result is what the implementation has to act
    // on.
    virtual void OnStartDiceGame(int32_t result, const DiceModel::CppNullData& data) = 0;
    virtual void OnNotifyDiceGameJoin(int32_t result, const DiceModel::DiceGameReadyInfo& data) = 0;
    virtual void OnJoinDiceGame(int32_t result, const DiceModel::DiceGameJoinInfo& data) = 0;
    virtual void OnNotifyDiceGameStart(int32_t result, const DiceModel::DiceGameStartInfo& data) = 0;
    virtual void OnLookDiceGame(int32_t result, const DiceModel::CppNullData& data) = 0;
    virtual void OnNotifyDiceGameResult(int32_t result, const DiceModel::DiceGameResultInfo& data) = 0;
    virtual void OnExitDiceGame(int32_t result) = 0;
    virtual void OnKickoutDiceGame(int32_t result, const DiceModel::CppNullData& data) = 0;
    // Unlike OnKickoutDiceGame, which gets CppNullData, this one carries a DiceGameKickoutInfo.
    virtual void OnNotifyDiceGameKickout(int32_t result, const DiceModel::DiceGameKickoutInfo& data) = 0;
};

} // namespace QuenFramework::API::Handlers
