// An action button over one land (harvest, help to collect, plant); the home page moves it to
// the land it acts on and the land overlays keep it over that land.
#pragma once

#include "engine/UI/Button.h"
#include "farm/QuenGame/FarmOverlayView.h"
#include "framework/UI/UriImage.h"

#include <cstdint>

namespace QuenGame {

class FarmCropActionView final : public FarmOverlayView {
public:
    enum class ActionType : int32_t { Harvest = 0, Help = 1, Plant = 2 };

    FarmCropActionView(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle, ActionType type);

    // Height offset and icon by type.
    void Refresh();

    [[nodiscard]] TesselEngine::Button* Button() const { return _button; }
    [[nodiscard]] ActionType Type() const { return _type; }

    int32_t Postion = 0;        // land index 0 to 8 it stands over
    int32_t PostionOffset = 0;  // height offset in canvas units

private:
    TesselEngine::Button* _button = nullptr;         // "ActionImage"
    QuenFramework::UI::UriImage* _image = nullptr;   // "ActionImage"
    ActionType _type;
};

} // namespace QuenGame
