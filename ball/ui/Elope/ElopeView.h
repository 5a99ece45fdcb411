// The elope panel's picture of a matched pair: the chooser's and the chosen member's masked
// avatars; the template's root carries a canvas group that fades the whole view.
#pragma once

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/UI/UriRoundedImage.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::RoleControl {

class ElopeView final : public UI::SceneView {
public:
    [[nodiscard]] static std::string Path();

    explicit ElopeView(const SceneGameObjectCache& cache);

    [[nodiscard]] QuenFramework::UI::UriRoundedImage* UserImage() const { return _userImage; }
    [[nodiscard]] QuenFramework::UI::UriRoundedImage* ChooseImage() const { return _chooseImage; }
    [[nodiscard]] TesselEngine::CanvasGroup* Group() const { return _group; }

private:
    QuenFramework::UI::UriRoundedImage* _userImage = nullptr;
    QuenFramework::UI::UriRoundedImage* _chooseImage = nullptr;
    TesselEngine::CanvasGroup* _group = nullptr;
};

} // namespace QuenFramework::Scenes::MaskedBall::RoleControl
