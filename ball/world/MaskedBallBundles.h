// The room's loaded asset bundles by type, for the room's managers and avatars.
#pragma once

#include "framework/Asset/AssetBundleProxy.h"

#include <cstdint>
#include <memory>

namespace Modules::MaskedBall {

inline constexpr int32_t EmojiBundle = 21;
inline constexpr int32_t MaskedBallConfigBundle = 27;

// The bundle of that type while the room holds it loaded; null otherwise.
[[nodiscard]] std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> LoadedBundle(int32_t type);

} // namespace Modules::MaskedBall
