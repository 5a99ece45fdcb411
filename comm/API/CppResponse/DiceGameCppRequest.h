// The dice game's host requests, kept beside the dice game's answer handlers.
#pragma once

#include "comm/API/HostCall.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::CppResponse {

class DiceGameCppRequest final {
public:
    DiceGameCppRequest() = delete;

    // opType 1 when the own avatar enters the dice-game area, 0 when it leaves.
    [[nodiscard]] static HostCall BuildCrossDiceGameBounds(int32_t opType);
    [[nodiscard]] static HostCall BuildEnterDiceGame(int32_t seatNum);
    [[nodiscard]] static HostCall BuildStartDiceGame(const std::string& userName);
    [[nodiscard]] static HostCall BuildJoinDiceGame(int32_t opType, const std::string& userName);
    // opType 1 when the drag of the dice cup begins, 0 when it ends.
    [[nodiscard]] static HostCall BuildShakeDiceGame(int32_t opType);
    [[nodiscard]] static HostCall BuildLookDiceGameResult();
    [[nodiscard]] static HostCall BuildOpenDiceGame();
    [[nodiscard]] static HostCall BuildExitDiceGame();
    [[nodiscard]] static HostCall BuildKickoutDiceGame(int32_t userID);

    static void CrossDiceGameBounds(int32_t opType);
    static void EnterDiceGame(int32_t seatNum);
    static void StartDiceGame(const std::string& userName);
    static void JoinDiceGame(int32_t opType, const std::string& userName);
    static void ShakeDiceGame(int32_t opType);
    static void LookDiceGameResult();
    static void OpenDiceGame();
    static void ExitDiceGame();
    static void KickoutDiceGame(int32_t userID);
};

} // namespace QuenFramework::API::CppResponse
