// A button whose normal and pressed pictures are loaded at run time from an asset bundle (the
// pressed one is usually the normal name + "_enter"); its other state sprites stay as authored.
//
//   button->CutPressedSprite(bundle, "Assets/.../wine.png", "Assets/.../wine_enter.png");
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "framework/Asset/AssetBundleProxy.h"

#include <string>

namespace Framework::UI::Btn {

class ButtonCutSprite final : public TesselEngine::Button {
public:
    ButtonCutSprite() = default;
    ButtonCutSprite(const ButtonCutSprite& other) : Button(other) {}

    void CutPressedSprite(QuenFramework::Asset::AssetBundleProxy& assetBundle, const std::string& path, const std::string& pressedPath);

protected:
    void Start() override;

private:
    TesselEngine::Ref<TesselEngine::Image> _thisImage;
    TesselEngine::SpriteState _spriteState;
};

} // namespace Framework::UI::Btn
