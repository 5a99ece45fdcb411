// Animator controllers written as JSON, as templates carry them inline on an Animator and
// bundles ship them as ".controller" entries. Layers hold states; each state plays one clip.
//
//   {"name": "carrot", "layers": [{"name": "Base Layer", "default": "growA", "states": [
//       {"name": "growA", "clip": {"name": "growA", "length": 1.0, "loop": true}},
//       {"name": "growB", "clip": {"name": "growB", "length": 0.8}, "speed": 1}]}]}
//
// "states" at the top level stands for one layer "Base Layer". A clip may also be given by
// name only ("clip": "growA"): it then reuses the clip of that name declared earlier in the
// same controller. A layer may ask for an IK pass ("ikPass": true); a clip may carry root
// motion as its average local speed ("averageSpeed": [0, 0, 1.2], metres per second).
//
// Bool parameters are declared at the top ("parameters": [{"name": "embrace_cancel", "type":
// "bool", "default": false}]). A state may name state-machine behaviours registered with
// StateMachineBehaviourRegistry ("behaviours": ["SitEnd"]) and carry transitions to states of its
// layer, tried in order:
//
//   {"name": "embrace", "clip": "embrace", "transitions": [
//       {"to": "idle", "conditions": [{"parameter": "embrace_cancel", "mode": "if"}], "duration": 0.2},
//       {"to": "idle", "exitTime": 0.95, "duration": 0.1, "fixedDuration": false, "offset": 0}]}
//
// "exitTime" (normalised, its presence turns the exit time on), "duration" (seconds, or with
// "fixedDuration": false a share of the source's length; 0 switches at once), "offset"
// (normalised start of the destination), "conditions" ("if": the parameter is true, "ifNot":
// false; on declared parameters only). A transition needs an exit time or a condition.
// Throws TemplateException on a malformed shape.
#pragma once

#include "engine/Animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace TesselEngine {

[[nodiscard]] std::shared_ptr<AnimatorController> ReadAnimatorController(const nlohmann::json& json);

} // namespace TesselEngine
