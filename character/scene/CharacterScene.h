// Makes the dress-up scene the module's character scene: the splash's character preloader then
// runs a CharacterDataPreloader and switches to CharacterSceneController once the bundles and the
// data are ready. Once at start-up, before the host's open-scene request can arrive.
#pragma once

namespace Modules::Character {

class CharacterScene final {
public:
    CharacterScene() = delete;

    static void Register();
};

} // namespace Modules::Character
