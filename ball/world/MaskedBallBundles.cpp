/*
 * Finds a loaded asset bundle by type, turning both a missing repository and the framework
 * exception of a failed lookup into null, so callers need one check.
 */
#include "ball/world/MaskedBallBundles.h"

#include "framework/App.h"
#include "framework/Asset/AssetBundleRepository.h"
#include "framework/Core/Exceptions.h"

namespace Modules::MaskedBall {

std::shared_ptr<QuenFramework::Asset::AssetBundleProxy> LoadedBundle(int32_t type) {
    auto* repository = QuenFramework::App::Current().AssetBundleRepository();
    if (repository == nullptr) return nullptr;
    try {
        return repository->Get(type);
    } catch (const QuenFramework::Exception&) {
        return nullptr;  // not loaded in this scene
    }
}

} // namespace Modules::MaskedBall
