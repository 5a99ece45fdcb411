#include "engine/Animation/AnimatorControllerJson.h"

#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"

#include <map>
#include <string>

namespace TesselEngine {

namespace TJ = TemplateJson;
using Json = nlohmann::json;

namespace {

using Clips = std::map<std::string, std::shared_ptr<AnimationClip>>;

std::shared_ptr<AnimationClip> ReadClip(const Json& state, Clips& clips) {
    if (!state.contains("clip")) return nullptr;
    const Json& clip = state.at("clip");
    if (clip.is_string()) {
        const auto found = clips.find(clip.get<std::string>());
        if (found == clips.end()) throw TemplateException("clip \"" + clip.get<std::string>() + "\" is not declared before its use");
        return found->second;
    }
    if (!clip.is_object()) throw TemplateException("field \"clip\" must be an object or a clip name");
    const std::string name = TJ::String(clip, "name", "");
    if (name.empty()) throw TemplateException("a clip needs a name");
    const float length = TJ::Float(clip, "length", 1);
    if (!(length > 0)) throw TemplateException("clip \"" + name + "\" needs a positive length");
    auto made = std::make_shared<AnimationClip>(name, length, TJ::Bool(clip, "loop", false));
    made->SetAverageSpeed(TJ::Vec3(clip, "averageSpeed", {}));
    clips[name] = made;
    return made;
}

// The one layer of the short form takes no name of its own: "name" there names the controller.
void ReadLayer(AnimatorController& controller, const Json& layer, Clips& clips, bool named) {
    if (!layer.is_object()) throw TemplateException("a controller layer must be an object");
    auto& added = controller.AddLayer(named ? TJ::String(layer, "name", "Base Layer") : "Base Layer");
    added.iKPass = TJ::Bool(layer, "ikPass", false);
    const auto states = layer.find("states");
    if (states == layer.end() || !states->is_array()) throw TemplateException("a controller layer needs a \"states\" array");
    for (const Json& state : *states) {
        if (!state.is_object()) throw TemplateException("a controller state must be an object");
        const std::string name = TJ::String(state, "name", "");
        if (name.empty()) throw TemplateException("a controller state needs a name");
        controller.AddState(added, name, ReadClip(state, clips), TJ::Float(state, "speed", 1));
    }
    const std::string first = TJ::String(layer, "default", "");
    if (first.empty()) return;
    for (size_t i = 0; i < added.states.size(); ++i) {
        if (added.states[i].name == first) {
            added.defaultState = static_cast<int>(i);
            return;
        }
    }
    throw TemplateException("default state \"" + first + "\" is not a state of layer \"" + added.name + "\"");
}

} // namespace

std::shared_ptr<AnimatorController> ReadAnimatorController(const Json& json) {
    if (!json.is_object()) throw TemplateException("an animator controller must be an object");
    auto controller = std::make_shared<AnimatorController>(TJ::String(json, "name", ""));
    Clips clips;
    if (const auto layers = json.find("layers"); layers != json.end()) {
        if (!layers->is_array()) throw TemplateException("field \"layers\" must be an array");
        for (const Json& layer : *layers) ReadLayer(*controller, layer, clips, true);
        return controller;
    }
    ReadLayer(*controller, json, clips, false);
    return controller;
}

} // namespace TesselEngine
