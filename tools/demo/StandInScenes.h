// The feature scenes the splash opens, as far as they are built: none is yet, so each scene type
// opens a stand-in scene ("DemoScene") with the feature's loading look, and the character and
// ball stand-ins have a data step that answers at once.
#pragma once

#include <string>

namespace QuenDemo {

// Registers the stand-in scene and one stand-in feature per scene type.
void RegisterStandInScenes();

// Whether the module shows the stand-in scene and the loading scene is gone.
[[nodiscard]] bool InStandInScene();

// The plain statement of what is not built, for the requested scene type's name.
[[nodiscard]] std::string NotBuiltNote(const std::string& sceneName);

} // namespace QuenDemo
