// The remove button over one land while the shovel mode is on.
#pragma once

#include "engine/UI/Button.h"
#include "farm/QuenGame/FarmOverlayView.h"

#include <cstdint>

namespace QuenGame {

class FarmRemoveCropView final : public FarmOverlayView {
public:
    explicit FarmRemoveCropView(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle);

    [[nodiscard]] TesselEngine::Button* RemoveButton() const { return _removeButton; }

    int32_t Postion = 0;  // land index 0 to 8

private:
    TesselEngine::Button* _removeButton = nullptr;  // the root's
};

} // namespace QuenGame
