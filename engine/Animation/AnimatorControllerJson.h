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
// Throws TemplateException on a malformed shape.
#pragma once

#include "engine/Animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace TesselEngine {

[[nodiscard]] std::shared_ptr<AnimatorController> ReadAnimatorController(const nlohmann::json& json);

} // namespace TesselEngine
