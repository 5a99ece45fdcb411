// Starts and pauses an SVGA movie on the player of the same object (adding a loader adds a
// player). Play reports at once whether the asset has bytes, decodes it in the caller's frame
// and starts the player at the end of that frame, looping or once; PlayerFinished follows a
// finished single play.
//
//   loader->Play("pet_idle.svga", true, asset, [](bool hasBytes, const std::string& path) { ... });
#pragma once

#include "engine/Core/Event.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Resources/TextAsset.h"

#include <functional>
#include <memory>
#include <string>

namespace Svga {

class SvgaPlayer;

class SvgaLoader final : public TesselEngine::Behaviour {
public:
    using SvgaPlayerFinishedDelegate = std::function<void()>;
    using Action = std::function<void(bool, const std::string&)>;

    SvgaLoader() = default;
    SvgaLoader(const SvgaLoader& other) : Behaviour(other), _loop(other._loop) {}

    // A missing asset is treated as one without bytes.
    void Play(std::string path, bool loop, std::shared_ptr<const TesselEngine::TextAsset> asset, Action action = {});
    void Pause();

    TesselEngine::Event<> PlayerFinished;

    [[nodiscard]] SvgaPlayer* Player() const { return _player.Get(); }

protected:
    void Awake() override;

private:
    TesselEngine::Routine ReadRoutine(std::string path, std::shared_ptr<const TesselEngine::TextAsset> asset, Action action);

    TesselEngine::Ref<SvgaPlayer> _player;
    bool _loop = false;
};

} // namespace Svga
