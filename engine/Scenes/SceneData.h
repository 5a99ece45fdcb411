// What the object world keeps of one scene: its identity and its root objects (owned).
#pragma once

#include "engine/Objects/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace TesselEngine {

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    std::vector<std::unique_ptr<GameObject>> roots;  // in hierarchy order
};

} // namespace TesselEngine
