// The audio listener: the ears of the scene, on the object the sound is heard from (the room's
// own avatar). The engine's audio hears through the first enabled listener; a second one
// enabled beside it is reported once, as the game engine does.
//
//   avatar->AddComponent<AudioListener>();
//   AudioListener::active()->transform()->position();   // where the sound is heard
#pragma once

#include "engine/Objects/Behaviour.h"

namespace TesselEngine {

class ComponentRegistry;

class AudioListener final : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) : Behaviour(other) {}

    // The listener the engine hears through, or null.
    [[nodiscard]] static AudioListener* active();

    static void Register(ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace TesselEngine
