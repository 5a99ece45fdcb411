/*
 * Tracks the enabled listeners of each engine in the order they were enabled; the oldest one left
 * is the one heard. OnEnable appends and OnDisable removes, and both, like active(), also drop
 * references that have become empty, so the front entry is live whenever it is read.
 */
#include "engine/Audio/AudioListener.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Templates/ComponentRegistry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TesselEngine {

namespace {

// The listeners of one engine, in the order they were enabled.
struct AudioListeners {
    std::vector<Ref<AudioListener>> enabled;
    // Nothing here resets this, so an engine warns once however often listeners come and go.
    bool warned = false;

    void Prune() { std::erase_if(enabled, [](const Ref<AudioListener>& l) { return !l; }); }
};

AudioListeners& Listeners() { return Engine::Current().Service<AudioListeners>(); }

} // namespace

void AudioListener::OnEnable() {
    auto& listeners = Listeners();
    // Pruned before the count below, or a dead entry would make a lone listener look like a
    // second.
    listeners.Prune();
    listeners.enabled.emplace_back(this);
    if (listeners.enabled.size() < 2 || listeners.warned) return;
    listeners.warned = true;
    Console::LogWarning("There are " + std::to_string(listeners.enabled.size()) +
                        " audio listeners in the scene. Please ensure there is always exactly one audio listener in the scene.");
}

void AudioListener::OnDisable() {
    auto& listeners = Listeners();
    std::erase_if(listeners.enabled, [&](const Ref<AudioListener>& l) { return !l || l.Get() == this; });
}

AudioListener* AudioListener::active() {
    auto& listeners = Listeners();
    listeners.Prune();
    return listeners.enabled.empty() ? nullptr : listeners.enabled.front().Get();
}

void AudioListener::Register(ComponentRegistry& registry) { registry.Register<AudioListener>("AudioListener"); }

} // namespace TesselEngine
