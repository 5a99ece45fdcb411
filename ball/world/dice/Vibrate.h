// The dice box's clip-event receiver: the phone vibrates as the shaken dice hit the cup, and the
// dice sound follows the shake. Sits on the dice box's animated object, whose clips call it.
#pragma once

#include "engine/Objects/Behaviour.h"

#include <string_view>

namespace TesselEngine {
class ComponentRegistry;
}

namespace Modules::MaskedBall {

class Vibrate final : public TesselEngine::Behaviour {
public:
    // One vibration, only while the own user plays in a started game.
    void _vibrate();
    // isOn 1 plays the room's dice sound, anything else stops it; a room without one stays quiet.
    void DiceMusic(int isOn);

    bool ReceiveMessage(std::string_view method, const TesselEngine::MessageArgument& argument) override;

    static void Register(TesselEngine::ComponentRegistry& registry);
};

} // namespace Modules::MaskedBall
