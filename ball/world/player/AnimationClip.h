// The clips of the clip-name animator driver: each member's name is also the name of its
// animator state and of its clip.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Modules::MaskedBall {

enum class AnimationClip : int32_t {
    Default = -1,
    idle = 0,
    walk = 1,
    high_stool_sit_idle = 2,
    high_stool_sit = 3,
    high_stool_stand = 4,
    stool_sit_idle = 5,
    stool_sit = 6,
    stool_stand = 7,
    sent_flowers = 8,
    Invite = 9,
    hi = 10,
    TanShou = 11,
    finger_guessing = 12,
    Cool = 13,
    Whirl = 14,
    Dance = 15,
    Wine_Beer = 1000,
    Wine_DrinkBeer = 1001,
    Wine_Mojito = 1002,
    Wine_DrinkMojito = 1003,
    Wine_CheersMojito = 1004,
    Wine_Margaret = 1005,
    Wine_DrinkMargaret = 1006,
    Wine_CheersMargaret = 1007,
    Wine_WhirlMargaret = 1008,
    DiceKeep = 2001,
    DiceLook = 2002,
    DiceShake = 2003,
    DiceLayDown = 2004,
    StartDice = 2005,
};

// The member's name ("" for a value outside the list).
[[nodiscard]] std::string ToString(AnimationClip clip);
// The member of that exact name; Default for any other name.
[[nodiscard]] AnimationClip ParseAnimationClip(std::string_view name);

} // namespace Modules::MaskedBall
