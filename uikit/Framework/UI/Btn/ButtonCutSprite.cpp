/*
 * Replaces a button's picture and its pressed sprite with ones loaded from an asset bundle,
 * editing a copy of the sprite state taken in Start.
 */
#include "uikit/Framework/UI/Btn/ButtonCutSprite.h"

namespace Framework::UI::Btn {

using namespace TesselEngine;

void ButtonCutSprite::Start() {
    _thisImage = GetComponent<Image>();
    // CutPressedSprite hands this whole copy back, so it must run after Start for the other
    // authored sprites to survive.
    _spriteState = spriteState();
}

void ButtonCutSprite::CutPressedSprite(QuenFramework::Asset::AssetBundleProxy& assetBundle, const std::string& path, const std::string& pressedPath) {
    if (Image* image = _thisImage.Get()) image->SetSprite(assetBundle.LoadAsset<Sprite>(path));
    _spriteState.pressedSprite = assetBundle.LoadAsset<Sprite>(pressedPath);
    SetSpriteState(_spriteState);
}

} // namespace Framework::UI::Btn
