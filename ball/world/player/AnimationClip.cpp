/*
 * Translates between clip values and their names through one table that both directions search
 * from the top. Values and names each occur once there, so a listed clip converted to text and
 * back gives the same clip.
 */
#include "ball/world/player/AnimationClip.h"

#include <array>
#include <utility>

namespace Modules::MaskedBall {

namespace {

using Entry = std::pair<AnimationClip, std::string_view>;

// The array's size follows from its entries. A new enum member needs a line here as well; without
// it ToString gives an empty string and parsing its name gives Default.
constexpr std::array Names{
    Entry{AnimationClip::Default, "Default"},
    Entry{AnimationClip::idle, "idle"},
    Entry{AnimationClip::walk, "walk"},
    Entry{AnimationClip::high_stool_sit_idle, "high_stool_sit_idle"},
    Entry{AnimationClip::high_stool_sit, "high_stool_sit"},
    Entry{AnimationClip::high_stool_stand, "high_stool_stand"},
    Entry{AnimationClip::stool_sit_idle, "stool_sit_idle"},
    Entry{AnimationClip::stool_sit, "stool_sit"},
    Entry{AnimationClip::stool_stand, "stool_stand"},
    Entry{AnimationClip::sent_flowers, "sent_flowers"},
    Entry{AnimationClip::Invite, "Invite"},
    Entry{AnimationClip::hi, "hi"},
    Entry{AnimationClip::TanShou, "TanShou"},
    Entry{AnimationClip::finger_guessing, "finger_guessing"},
    Entry{AnimationClip::Cool, "Cool"},
    Entry{AnimationClip::Whirl, "Whirl"},
    Entry{AnimationClip::Dance, "Dance"},
    Entry{AnimationClip::Wine_Beer, "Wine_Beer"},
    Entry{AnimationClip::Wine_DrinkBeer, "Wine_DrinkBeer"},
    Entry{AnimationClip::Wine_Mojito, "Wine_Mojito"},
    Entry{AnimationClip::Wine_DrinkMojito, "Wine_DrinkMojito"},
    Entry{AnimationClip::Wine_CheersMojito, "Wine_CheersMojito"},
    Entry{AnimationClip::Wine_Margaret, "Wine_Margaret"},
    Entry{AnimationClip::Wine_DrinkMargaret, "Wine_DrinkMargaret"},
    Entry{AnimationClip::Wine_CheersMargaret, "Wine_CheersMargaret"},
    Entry{AnimationClip::Wine_WhirlMargaret, "Wine_WhirlMargaret"},
    Entry{AnimationClip::DiceKeep, "DiceKeep"},
    Entry{AnimationClip::DiceLook, "DiceLook"},
    Entry{AnimationClip::DiceShake, "DiceShake"},
    Entry{AnimationClip::DiceLayDown, "DiceLayDown"},
    Entry{AnimationClip::StartDice, "StartDice"},
};

} // namespace

// Compares values instead of indexing, since the numbers have gaps: Dance is 15 and Wine_Beer is
// 1000.
std::string ToString(AnimationClip clip) {
    for (const auto& [value, name] : Names) {
        if (value == clip) return std::string(name);
    }
    return "";
}

// Case counts: "idle" gives idle, but "Idle" gives Default. A caller cannot tell an unknown name
// from the text "Default".
AnimationClip ParseAnimationClip(std::string_view name) {
    for (const auto& [value, entry] : Names) {
        if (entry == name) return value;
    }
    return AnimationClip::Default;
}

} // namespace Modules::MaskedBall
