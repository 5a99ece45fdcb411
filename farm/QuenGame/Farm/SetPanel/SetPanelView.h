// The farm's settings panel: two frame-rate toggles (30, 60), three quality toggles (low,
// middle, high), confirm and cancel. Every switch applies at once; confirm stores the choice,
// cancel (or a touch outside the panel) puts the stored or default settings back.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"
#include "farm/QuenGame/Farm/SetPanelManager.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

#include <functional>

namespace QuenGame::Farm::SetPanel {

class SetPanelView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* PrefabName = "SetPanel/SetPanelUI";

    explicit SetPanelView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Toggle* Fps30Toggle = nullptr;
    TesselEngine::Toggle* Fps60Toggle = nullptr;
    TesselEngine::Toggle* LowQualityToggle = nullptr;
    TesselEngine::Toggle* MiddleQualityToggle = nullptr;
    TesselEngine::Toggle* HighQualityToggle = nullptr;
    TesselEngine::Button* ConfirmBtn = nullptr;
    TesselEngine::Button* CancelBtn = nullptr;
    std::function<void()> OnCloseEvent;  // run when the panel is done

    [[nodiscard]] QualityLevel TriedQuality() const { return _qualityLevel; }

private:
    void Confirm();
    void Cancel();

    QualityLevel _qualityLevel = QualityLevel::Hight;  // the quality being tried
};

} // namespace QuenGame::Farm::SetPanel
