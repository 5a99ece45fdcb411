// The masked ball's dice-game answers and notices: forwarded to the room's dice-game manager while
// "MaskedBallScene" is loaded; three of them carry nothing the room uses.
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/CppNullData.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "comm/Bridge/BridgeDataHandler.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::CppResponse {

// Holds no data and serves as a named group of static callbacks. They are plain functions to the
// bridge, so no object has to exist or stay alive when one is called.
class DiceGameCppResponse final {
public:
    // Deleted because there is no per-object state; callers use the static members directly.
    DiceGameCppResponse() = delete;

    using CppNullData = Model::MaskedBall::CppNullData;

    // The record type in the signature is what ties a callback name to its payload, so changing it
    // here also changes what the bridge must supply under that name.
    static void onNotifyDiceGameState(int32_t result, const std::optional<Model::MaskedBall::DiceGameSyncState>& data);
    static void onCrossDiceGameBounds(int32_t result, const std::optional<CppNullData>& data);
    static void onEnterDiceGame(int32_t result, const std::optional<Model::MaskedBall::DiceGameEnterInfo>& data);
    static void onMemberMaskedBallDiceGameAction(int32_t result, const std::optional<Model::MaskedBall::DiceGameActionInfo>& data);
    static void onStartDiceGame(int32_t result, const std::optional<CppNullData>& data);
    static void onNotifyDiceGameJoin(int32_t result, const std::optional<Model::MaskedBall::DiceGameReadyInfo>& data);
    static void onJoinDiceGame(int32_t result, const std::optional<Model::MaskedBall::DiceGameJoinInfo>& data);
    static void onNotifyDiceGameStart(int32_t result, const std::optional<Model::MaskedBall::DiceGameStartInfo>& data);
    static void onLookDiceGame(int32_t result, const std::optional<CppNullData>& data);
    static void onShakeDiceGame(int32_t result, const std::optional<CppNullData>& data);
    static void onOpenDiceGame(int32_t result, const std::optional<CppNullData>& data);
    static void onNotifyDiceGameResult(int32_t result, const std::optional<Model::MaskedBall::DiceGameResultInfo>& data);
    // The one callback here with a string instead of an optional record, which is why it is
    // registered differently in Methods.
    static void onExitDiceGame(int32_t result, std::string text);
    static void onKickoutDiceGame(int32_t result, const std::optional<CppNullData>& data);
    static void onNotifyDiceGameKickout(int32_t result, const std::optional<Model::MaskedBall::DiceGameKickoutInfo>& data);

    // Builds a fresh list on each call. Discarding it would register nothing, hence nodiscard.
    [[nodiscard]] static std::vector<Bridge::MethodInfo> Methods();
};

} // namespace QuenFramework::API::CppResponse
