// The feature scenes the splash opens that are not built yet: the character and the ball open a
// stand-in scene ("DemoScene") with the feature's loading look and a data step that answers at
// once. The farm is the real farm scene.
#pragma once

#include <string>

namespace QuenDemo {

// Registers the stand-in scene and a stand-in feature for each scene type not built yet.
void RegisterStandInScenes();

// Whether the module shows a feature scene (the farm or a stand-in) and the loading scene is gone.
[[nodiscard]] bool InFeatureScene();

// The plain statement of what is not built, for the requested scene type's name.
[[nodiscard]] std::string NotBuiltNote(const std::string& sceneName);

} // namespace QuenDemo
