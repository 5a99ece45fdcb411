/*
 * Builds an AnimatorController from parsed JSON in one descent: parameters first, then layer by
 * layer the states with their clips, and last the transitions of that layer. The order matters,
 * because conditions are checked against parameters already declared and transitions against
 * states already added. One table of clips by name is passed down through all layers, so a later
 * state can reuse a clip object made earlier. Each reader checks the shape it is given and throws
 * TemplateException, and since the controller is only returned at the end, a failed read leaves
 * nothing half built.
 */
#include "engine/Animation/AnimatorControllerJson.h"

#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateJson.h"

#include <map>
#include <string>
#include <vector>

namespace TesselEngine {

namespace TJ = TemplateJson;
using Json = nlohmann::json;

namespace {

using Clips = std::map<std::string, std::shared_ptr<AnimationClip>>;

// "events": [{"time": 0.2, "function": "_vibrate", "int": 1, "float": 0, "string": ""}], in clip order.
std::vector<AnimationEvent> ReadEvents(const Json& clip, const std::string& name) {
    std::vector<AnimationEvent> events;
    if (!clip.contains("events")) return events;
    const Json& list = clip.at("events");
    // A missing list means no events, but a list of the wrong shape is an error, so a mistyped
    // field does not quietly drop the events.
    if (!list.is_array()) throw TemplateException("field \"events\" of clip \"" + name + "\" must be an array");
    for (const Json& item : list) {
        if (!item.is_object()) throw TemplateException("an event of clip \"" + name + "\" must be an object");
        AnimationEvent event;
        event.time = TJ::Float(item, "time", 0);
        event.functionName = TJ::String(item, "function", "");
        // A missing "function" reads as the empty default, so this one check refuses both an
        // absent and an empty name.
        if (event.functionName.empty()) throw TemplateException("an event of clip \"" + name + "\" needs a function");
        event.stringParameter = TJ::String(item, "string", "");
        event.floatParameter = TJ::Float(item, "float", 0);
        event.intParameter = TJ::Int(item, "int", 0);
        // Events keep the order of the array; nothing here sorts them by time.
        events.push_back(std::move(event));
    }
    return events;
}

// Returns the clip of a state, or null when the state has none, which is allowed. An object under
// "clip" makes a new clip and records it in the table; a string only looks one up. So {"name":
// "growA", "length": 1.0} in one state and "growA" in a later one give both states the same
// AnimationClip object, and a change to that clip shows in both.
std::shared_ptr<AnimationClip> ReadClip(const Json& state, Clips& clips) {
    if (!state.contains("clip")) return nullptr;
    const Json& clip = state.at("clip");
    if (clip.is_string()) {
        const auto found = clips.find(clip.get<std::string>());
        // The table fills as states are read, so a name resolves only to a clip from an earlier
        // state or an earlier layer, not to one further down.
        if (found == clips.end()) throw TemplateException("clip \"" + clip.get<std::string>() + "\" is not declared before its use");
        return found->second;
    }
    if (!clip.is_object()) throw TemplateException("field \"clip\" must be an object or a clip name");
    const std::string name = TJ::String(clip, "name", "");
    if (name.empty()) throw TemplateException("a clip needs a name");
    const float length = TJ::Float(clip, "length", 1);
    // Written as a negated comparison so that NaN is refused along with 0 and negative lengths.
    if (!(length > 0)) throw TemplateException("clip \"" + name + "\" needs a positive length");
    auto made = std::make_shared<AnimationClip>(name, length, TJ::Bool(clip, "loop", false));
    made->SetAverageSpeed(TJ::Vec3(clip, "averageSpeed", {}));
    made->SetEvents(ReadEvents(clip, name));
    // An inline clip that repeats a name takes over the entry: states read before keep the old
    // clip, later lookups get the new one.
    clips[name] = made;
    return made;
}

// Needs ReadParameters to have run, because it accepts only names the controller already knows. As
// that reader refuses empty names, a condition without a "parameter" fails here too.
AnimatorCondition ReadCondition(const AnimatorController& controller, const Json& condition) {
    if (!condition.is_object()) throw TemplateException("a transition condition must be an object");
    const std::string parameter = TJ::String(condition, "parameter", "");
    if (!controller.HasParameter(parameter)) {
        throw TemplateException("condition on \"" + parameter + "\", which is not a declared bool parameter");
    }
    const std::string mode = TJ::String(condition, "mode", "if");
    // Both spellings are checked before the choice below, which would otherwise turn any unknown
    // mode into IfNot.
    if (mode != "if" && mode != "ifNot") throw TemplateException("condition mode \"" + mode + "\" is neither \"if\" nor \"ifNot\"");
    return {mode == "if" ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot, parameter};
}

// Position of the first state with this name, or -1. The match is exact, and the callers turn -1
// into an error that quotes the name.
int StateIndex(const AnimatorControllerLayer& layer, const std::string& name) {
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Transitions name their destination, which may be declared after the source: read once every
// state of the layer is known.
void ReadTransitions(const AnimatorController& controller, AnimatorControllerLayer& layer, AnimatorState& state, const Json& json) {
    const auto transitions = json.find("transitions");
    if (transitions == json.end()) return;
    if (!transitions->is_array()) throw TemplateException("field \"transitions\" of state \"" + state.name + "\" must be an array");
    for (const Json& t : *transitions) {
        if (!t.is_object()) throw TemplateException("a transition must be an object");
        const std::string to = TJ::String(t, "to", "");
        AnimatorStateTransition transition;
        // Stored as an index into the layer's states, so the order of the states must not change
        // after this.
        transition.destinationState = StateIndex(layer, to);
        if (transition.destinationState < 0) throw TemplateException("transition to \"" + to + "\", which is not a state of layer \"" + layer.name + "\"");
        // The presence of the field decides, not its value: "exitTime": 0 turns the exit time on
        // at 0, while leaving it out gives the same number with the exit time off.
        transition.hasExitTime = t.contains("exitTime");
        transition.exitTime = TJ::Float(t, "exitTime", 0);
        transition.hasFixedDuration = TJ::Bool(t, "fixedDuration", true);
        transition.duration = TJ::Float(t, "duration", 0);
        transition.offset = TJ::Float(t, "offset", 0);
        // Negated comparisons again catch NaN as well as negative values. There is no upper limit,
        // so an exit time of 2.5, halfway through the third loop, passes.
        if (!(transition.exitTime >= 0) || !(transition.duration >= 0) || !(transition.offset >= 0)) {
            throw TemplateException("transition from \"" + state.name + "\" needs exit time, duration and offset of at least 0");
        }
        if (const auto conditions = t.find("conditions"); conditions != t.end()) {
            if (!conditions->is_array()) throw TemplateException("field \"conditions\" must be an array");
            for (const Json& c : *conditions) transition.conditions.push_back(ReadCondition(controller, c));
        }
        // Checked only after the conditions are read, since either of the two is enough to make
        // the transition valid.
        if (!transition.hasExitTime && transition.conditions.empty()) {
            throw TemplateException("transition from \"" + state.name + "\" to \"" + to + "\" has neither an exit time nor a condition");
        }
        // Appended in array order, which is the order in which the transitions are tried.
        state.transitions.push_back(std::move(transition));
    }
}

std::vector<std::string> ReadBehaviours(const Json& state) {
    const auto behaviours = state.find("behaviours");
    if (behaviours == state.end()) return {};
    if (!behaviours->is_array()) throw TemplateException("field \"behaviours\" must be an array of type names");
    std::vector<std::string> names;
    for (const Json& name : *behaviours) {
        // Only the form of the name is checked. Whether a behaviour is registered under it is not
        // looked up here, so reading a controller does not depend on the registry.
        if (!name.is_string() || name.get<std::string>().empty()) throw TemplateException("a state behaviour is named by a non-empty string");
        names.push_back(name.get<std::string>());
    }
    return names;
}

void ReadParameters(AnimatorController& controller, const Json& json) {
    const auto parameters = json.find("parameters");
    if (parameters == json.end()) return;
    if (!parameters->is_array()) throw TemplateException("field \"parameters\" must be an array");
    for (const Json& p : *parameters) {
        if (!p.is_object()) throw TemplateException("a controller parameter must be an object");
        const std::string name = TJ::String(p, "name", "");
        if (name.empty()) throw TemplateException("a controller parameter needs a name");
        // A parameter without a "type" counts as bool; any other type is refused rather than
        // converted.
        if (TJ::String(p, "type", "bool") != "bool") throw TemplateException("parameter \"" + name + "\" must be of type \"bool\"");
        controller.AddParameter(name, TJ::Bool(p, "default", false));
    }
}

// The one layer of the short form takes no name of its own: "name" there names the controller.
void ReadLayer(AnimatorController& controller, const Json& layer, Clips& clips, bool named) {
    if (!layer.is_object()) throw TemplateException("a controller layer must be an object");
    // The reference points into the controller's own list of layers, so no further layer may be
    // added while this function still uses it.
    auto& added = controller.AddLayer(named ? TJ::String(layer, "name", "Base Layer") : "Base Layer");
    added.iKPass = TJ::Bool(layer, "ikPass", false);
    const auto states = layer.find("states");
    if (states == layer.end() || !states->is_array()) throw TemplateException("a controller layer needs a \"states\" array");
    for (const Json& state : *states) {
        if (!state.is_object()) throw TemplateException("a controller state must be an object");
        const std::string name = TJ::String(state, "name", "");
        if (name.empty()) throw TemplateException("a controller state needs a name");
        // The right side of the assignment is evaluated first, so a malformed "behaviours" list
        // throws before the clip is read or the state added.
        controller.AddState(added, name, ReadClip(state, clips), TJ::Float(state, "speed", 1)).behaviours = ReadBehaviours(state);
    }
    // A second pass, so that a transition can name a state declared further down. The first loop
    // adds one state per array entry or throws, which keeps index i the same in both lists.
    for (size_t i = 0; i < states->size(); ++i) ReadTransitions(controller, added, added.states[i], (*states)[i]);
    const std::string first = TJ::String(layer, "default", "");
    // Without a "default" the layer keeps index 0, its first state.
    if (first.empty()) return;
    added.defaultState = StateIndex(added, first);
    if (added.defaultState >= 0) return;
    throw TemplateException("default state \"" + first + "\" is not a state of layer \"" + added.name + "\"");
}

} // namespace

std::shared_ptr<AnimatorController> ReadAnimatorController(const Json& json) {
    if (!json.is_object()) throw TemplateException("an animator controller must be an object");
    auto controller = std::make_shared<AnimatorController>(TJ::String(json, "name", ""));
    Clips clips;
    // Must come before any layer is read, or each condition would be refused as undeclared.
    ReadParameters(*controller, json);
    // When "layers" is present it wins, and "states" at the top level is not read. An empty array
    // gives a controller without layers.
    if (const auto layers = json.find("layers"); layers != json.end()) {
        if (!layers->is_array()) throw TemplateException("field \"layers\" must be an array");
        for (const Json& layer : *layers) ReadLayer(*controller, layer, clips, true);
        return controller;
    }
    // In the short form the top-level object itself serves as the layer, so "states", "default"
    // and "ikPass" are read from it directly.
    ReadLayer(*controller, json, clips, false);
    return controller;
}

} // namespace TesselEngine
