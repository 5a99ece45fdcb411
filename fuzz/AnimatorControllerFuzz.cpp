// Fuzzes the animator-controller reader (controllers come inline in templates and as entries of
// downloaded bundles): any input is either a controller or refused with a JSON or template error.
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Templates/TemplateException.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto json = nlohmann::json::parse(data, data + size);
        const auto controller = TesselEngine::ReadAnimatorController(json);
        for (const auto& layer : controller->layers()) {
            if (layer.defaultState < 0 || (!layer.states.empty() && static_cast<size_t>(layer.defaultState) >= layer.states.size())) __builtin_trap();
            for (const auto& state : layer.states) {
                for (const auto& transition : state.transitions) {
                    if (transition.destinationState < 0 || static_cast<size_t>(transition.destinationState) >= layer.states.size()) __builtin_trap();
                    if (!transition.hasExitTime && transition.conditions.empty()) __builtin_trap();
                    for (const auto& condition : transition.conditions) {
                        if (!controller->HasParameter(condition.parameter)) __builtin_trap();
                    }
                }
            }
        }
        (void)controller->animationClips();
    } catch (const nlohmann::json::exception&) {
    } catch (const TesselEngine::TemplateException&) {
    }
    return 0;
}
