/*
 * Turns the dice clips' events, which arrive by method name, into a phone vibration or a change of
 * the room's dice sound. ReceiveMessage does the routing; the effects quietly do nothing when the
 * room's manager or sound is absent.
 */
#include "ball/world/dice/Vibrate.h"

#include "ball/world/dice/DiceGameManager.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Platform/Handheld.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Core/Exceptions.h"

namespace Modules::MaskedBall {

namespace {

// The room's dice sound, when the room runs and has one.
TesselEngine::AudioSource* DiceSoundSource() {
    try {
        return AudioSourcesManager::Get().AudioSourceDice();
    } catch (const QuenFramework::Exception&) {
        return nullptr;  // no room, or a room without its sound
    }
}

} // namespace

void Vibrate::_vibrate() {
    const auto* dice = DiceGameManager::TryGet();
    // The 0 asks for the own user, so spectators and seated members who do not play feel nothing.
    if (dice == nullptr || !dice->IsInGame(0)) return;
    TesselEngine::Handheld::Vibrate();
}

void Vibrate::DiceMusic(int isOn) {
    auto* source = DiceSoundSource();
    if (source == nullptr) return;
    if (isOn == 1) {
        source->Play();
        return;
    }
    source->Stop();
}

// The names must match the clips' events exactly. False tells the caller that the method is not
// one of these two.
bool Vibrate::ReceiveMessage(std::string_view method, const TesselEngine::MessageArgument& argument) {
    if (method == "_vibrate") {
        _vibrate();
        return true;
    }
    if (method == "DiceMusic") {
        DiceMusic(argument.intParameter);
        return true;
    }
    return false;
}

void Vibrate::Register(TesselEngine::ComponentRegistry& registry) {
    if (!registry.IsRegistered("Vibrate")) registry.Register<Vibrate>("Vibrate");
}

} // namespace Modules::MaskedBall
