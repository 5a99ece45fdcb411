/*
 * Stores each text in the engine's toast service before raising the event, so listeners already
 * find it in the list.
 */
#include "engine/Kits/Toast/Toast.h"

#include "engine/Engine.h"

namespace TesselEngine::Kits {

Toast& Toast::Current() { return Engine::Current().Service<Toast>(); }

void Toast::Show(const std::string& text) {
    auto& toast = Current();
    toast._shown.push_back(text);
    toast._toastShown.Raise(text);
}

} // namespace TesselEngine::Kits
