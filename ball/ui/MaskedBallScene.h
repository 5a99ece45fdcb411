// Makes the party room the module's masked-ball scene: the splash's masked-ball preloader then
// runs a MaskedBallDataPreloader and switches to MaskedBallSceneController once the bundles and
// the data are ready. Once at start-up, before the host's open-scene request can arrive.
#pragma once

namespace Modules::MaskedBall {

class MaskedBallScene final {
public:
    MaskedBallScene() = delete;

    static void Register();
};

} // namespace Modules::MaskedBall
