// The own masked card's first page: avatar, name, and the ways to the character scene and to
// the editing page.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/UI/UriRoundedImage.h"

namespace QuenFramework::Scenes::MaskedBall {

class IBusinessCardView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "BusinessCard/IBusinessCard";

    explicit IBusinessCardView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> AvatarImage;
    TesselEngine::Ref<TesselEngine::Text> UserNameText;
    TesselEngine::Ref<TesselEngine::Button> PortraitEditorBtn;
    TesselEngine::Ref<TesselEngine::Button> EditingMaterialsBtn;
    TesselEngine::Ref<TesselEngine::Button> CloseBtn;
};

} // namespace QuenFramework::Scenes::MaskedBall
