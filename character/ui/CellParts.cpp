/*
 * Loads cell pictures through the app's image loader: previews from an address built by
 * CharacterHttpAPI, coin icons as sprites from the UI bundle.
 */
#include "character/ui/CellParts.h"

#include "comm/API/Http/CharacterHttpAPI.h"
#include "framework/App.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenGame::Character {

void ShowPreview(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, const std::string& imageFilename, bool suit) {
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    // With no loader or no image widget the call does nothing, so cells can pass the result of a
    // failed lookup directly.
    if (loader == nullptr || image == nullptr) return;
    using QuenFramework::API::Http::CharacterHttpAPI;
    // Suits and single outfits have separate address builders, so the flag must match the origin
    // of the filename.
    const std::string uri = suit ? CharacterHttpAPI::BuildSuitPreviewImage(imageFilename) : CharacterHttpAPI::BuildOutfitPreviewImage(imageFilename);
    loader->Display(context, image, uri, false);
}

void ShowCoinIcon(TesselEngine::Behaviour* context, QuenFramework::UI::IUriImage* image, bool payCoin) {
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    if (loader == nullptr || image == nullptr) return;
    loader->DisplaySprite(context, image, PathUtils::CharacterUITexture(payCoin ? "character_pay_coin_icon" : "character_img_coin"), nullptr);
}

} // namespace QuenGame::Character
