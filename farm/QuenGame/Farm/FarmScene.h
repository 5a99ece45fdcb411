// Makes the farm the module's farm scene: the splash's farm preloader then switches to
// FarmSceneController once the farm's bundles are ready. Once at start-up, before the host's
// open-scene request can arrive.
#pragma once

namespace QuenGame::Farm {

class FarmScene final {
public:
    FarmScene() = delete;

    static void Register();
};

} // namespace QuenGame::Farm
