// The own masked card's editing page: the avatar with its photo picker, the name field with its
// random-name button, the free edits left and the save button.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/UI/UIImage/RoundedImage.h"
#include "uikit/UI/UriRoundedImage.h"

namespace QuenFramework::Scenes::MaskedBall {

class EditingMaterialsView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "BusinessCard/EditingMaterials";

    explicit EditingMaterialsView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> AvatarImage;
    TesselEngine::Ref<TesselEngine::InputField> SetNameInputField;
    TesselEngine::Ref<TesselEngine::Button> SelectImageBtn;
    TesselEngine::Ref<TesselEngine::Button> SaveBtn;
    TesselEngine::Ref<QuenFramework::UI::UIImage::RoundedImage> SaveImage;  // carries the button's state colour
    TesselEngine::Ref<TesselEngine::Button> CloseBtn;
    TesselEngine::Ref<TesselEngine::Text> HintText;
    TesselEngine::Ref<TesselEngine::Text> TitleText;
    TesselEngine::Ref<TesselEngine::Button> ChangeNameButton;
};

} // namespace QuenFramework::Scenes::MaskedBall
