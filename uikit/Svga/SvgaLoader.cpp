/*
 * Passes an asset's bytes to the player through a coroutine that reports, decodes, waits for the
 * end of the frame and then starts playback.
 */
#include "uikit/Svga/SvgaLoader.h"

#include "engine/Objects/GameObject.h"
#include "uikit/Svga/SvgaPlayer.h"

#include <cstdint>
#include <span>

using namespace TesselEngine;

namespace Svga {

void SvgaLoader::Awake() {
    auto* player = GetComponent<SvgaPlayer>();
    _player = player != nullptr ? player : gameObject()->AddComponent<SvgaPlayer>();
}

void SvgaLoader::Play(std::string path, bool loop, std::shared_ptr<const TextAsset> asset, Action action) {
    _loop = loop;
    StartCoroutine(ReadRoutine(std::move(path), std::move(asset), std::move(action)));
}

void SvgaLoader::Pause() {
    if (_player) _player->Pause();
}

Routine SvgaLoader::ReadRoutine(std::string path, std::shared_ptr<const TextAsset> asset, Action action) {
    if (asset == nullptr || asset->Text().empty()) {
        if (action) action(false, path);
        co_return;
    }
    if (action) action(true, path);
    // The player is checked again after the callback and after the wait, as either gives other
    // code a chance to destroy it.
    if (!_player) co_return;
    const std::string& bytes = asset->Text();
    _player->LoadSvgaFileData(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));

    auto endOfFrame = WaitForEndOfFrame();
    co_await std::move(endOfFrame);
    if (!_player) co_return;
    // The player keeps this callback and may outlive the loader, so it holds a Ref that can be
    // tested instead of a bare this.
    Ref<SvgaLoader> self(this);
    // A count of 0 plays without end, so the callback is never reached when looping.
    _player->Play(_loop ? 0 : 1, [self] {
        if (self && self->PlayerFinished.HasSubscribers()) self->PlayerFinished.Raise();
    });
}

} // namespace Svga
