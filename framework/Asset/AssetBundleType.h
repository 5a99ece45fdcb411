// The bundle types of every scene and where a bundle comes from. Bundle types travel as plain
// 32-bit integers (configs, the server's list, lookups); the enumeration only names them.
#pragma once

#include <cstdint>

namespace QuenFramework::Asset {

enum class AssetBundleType : int32_t {
    FarmVegetable = 18,
    Pet = 19,
    FarmScene = 20,
    Emoji = 21,
    CharacterScene = 22,
    MaskedBallScene = 23,
    CommonAvatar = 24,
    VirtualAvatar = 25,
    MaskedBallAvatar = 26,
    MaskedBallConfig = 27,
    Shaders = 28,
    PetSvga = 33,
    // The scenes' interface and effect bundles, shipped with the app.
    FarmUI = 1000001,
    FarmEffect = 1000002,
    CharacterUI = 1000003,
    MaskedBallUI = 1000004,
};

enum class AssetBundleSource : int32_t {
    Local = 0,   // shipped among the streaming assets, recompressed once per build
    Remote = 1,  // listed by the server, downloaded once the user agreed
    Editor = 2,  // read directly inside the engine's editor; never on a device
};

} // namespace QuenFramework::Asset
