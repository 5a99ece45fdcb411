// The one table of what the own avatar's state forbids: the room's buttons, the elope request
// and the invitations ask it before they act.
//
//   if (MaskedBallMutexUtil::IsMutex(*master, MaskedBallMutexUtil::Option::Sit)) return;  // toast shown
#pragma once

#include <cstdint>

namespace Modules::MaskedBall {

class PlayerController;

class MaskedBallMutexUtil final {
public:
    enum class Option : int32_t {
        Action = 0,
        SendFlower = 1,
        BuyWineToMaster = 2,
        BuyWineToOthers = 3,
        DrinkWine = 4,
        Elope = 5,
        Embrace = 6,
        HoldHands = 7,
        Sit = 8,
        Stand = 9,
    };

    MaskedBallMutexUtil() = delete;

    // The state forbids the operation; an option outside the table is never forbidden.
    [[nodiscard]] static bool IsMutexExc(const PlayerController& target, Option option);
    // IsMutexExc, with the "masked_ball_unable_exc" toast when it forbids.
    [[nodiscard]] static bool IsMutex(const PlayerController& target, Option option);
};

} // namespace Modules::MaskedBall
