/*
 * Loads the barrage pictures through two shared services: avatars go by masked ID through the user
 * card manager, and configured sprites by name through the app's image loader and the room's
 * configuration bundle.
 */
#include "ball/ui/Gift/BarrageImages.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "framework/App.h"
#include "framework/Asset/AssetBundleRepository.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenFramework::Scenes::MaskedBall::Gift {

void DisplayBarrageAvatar(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, int32_t maskedID) {
    // A banner slot without an image component is simply skipped.
    if (image == nullptr) return;
    using Cards = ::Modules::MaskedBall::MaskedBallUserCardManager;
    Cards::Get().DisplayAvatar(context, image, maskedID, Cards::AvatarSize::XXSmall);
}

void DisplayConfigImage(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, const std::string& name) {
    auto* loader = App::Current().UIImageLoader();
    auto* repository = App::Current().AssetBundleRepository();
    // All three are checked together because loader and repository are dereferenced below; if one
    // is null, no load starts and the image is left alone.
    if (image == nullptr || loader == nullptr || repository == nullptr) return;
    loader->DisplaySprite(context, image, QuenGame::PathUtils::MaskedBallImages(name), repository->Get(::Modules::MaskedBall::MaskedBallConfigBundle));
}

} // namespace QuenFramework::Scenes::MaskedBall::Gift
