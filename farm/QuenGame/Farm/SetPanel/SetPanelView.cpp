/*
 * Builds the settings panel, tries each switch on the running game and stores or undoes the
 * result. The constructor applies the saved quality, sets the toggles to match and only then
 * attaches the listeners. The quality being tried is kept in _qualityLevel, while the frame rate
 * has no field here and lives in the Application. Confirm and Cancel both end in OnCloseEvent.
 */
#include "farm/QuenGame/Farm/SetPanel/SetPanelView.h"

#include "engine/Platform/Application.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Storage/GlobalSpacePrefKey.h"
#include "framework/Storage/GlobalSpacePrefs.h"

namespace QuenGame::Farm::SetPanel {

using QuenFramework::Storage::GlobalSpacePrefKey;

SetPanelView::SetPanelView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(::QuenGame::PathUtils::FarmUI(PrefabName))) {
    Fps30Toggle = GetComponentInChild<TesselEngine::Toggle>("Fps30Toggle");
    Fps60Toggle = GetComponentInChild<TesselEngine::Toggle>("Fps60Toggle");
    LowQualityToggle = GetComponentInChild<TesselEngine::Toggle>("LowQualityToggle");
    MiddleQualityToggle = GetComponentInChild<TesselEngine::Toggle>("MiddleQualityToggle");
    HighQualityToggle = GetComponentInChild<TesselEngine::Toggle>("HighQualityToggle");
    ConfirmBtn = GetComponentInChild<TesselEngine::Button>("ConfirmBtn");
    CancelBtn = GetComponentInChild<TesselEngine::Button>("CancelBtn");

    auto& settings = SetPanelManager::Get();
    _qualityLevel = settings.TargetQualityLevel();
    settings.AdjustQuality(_qualityLevel);
    TesselEngine::Toggle* toggles[] = {Fps30Toggle, Fps60Toggle, LowQualityToggle, MiddleQualityToggle, HighQualityToggle};
    // All toggles are cleared first, since the template may come with some switched on. Every
    // lookup above may have given null, hence the tests.
    for (auto* toggle : toggles) {
        if (toggle != nullptr) toggle->SetIsOnWithoutNotify(false);
    }
    const int fps = settings.TargetFps();
    if (fps == SetPanelManager::Fps30 && Fps30Toggle != nullptr) Fps30Toggle->SetIsOnWithoutNotify(true);
    if (fps == SetPanelManager::Fps60 && Fps60Toggle != nullptr) Fps60Toggle->SetIsOnWithoutNotify(true);
    TesselEngine::Toggle* quality[] = {LowQualityToggle, MiddleQualityToggle, HighQualityToggle};
    const int level = static_cast<int>(_qualityLevel);
    // The level indexes the array, so a stored value outside 0 to 2 is caught here and leaves all
    // three quality toggles off.
    if (level >= 0 && level <= 2 && quality[level] != nullptr) quality[level]->SetIsOnWithoutNotify(true);

    // Listeners only now, so that building the panel triggers none of them.
    const auto rate = [](TesselEngine::Toggle* toggle, int fps) {
        if (toggle != nullptr) toggle->onValueChanged().AddListener([fps](bool on) {
            // A toggle being switched off is ignored; only the one switched on sets the rate.
            if (on) TesselEngine::Application::SetTargetFrameRate(fps);
        });
    };
    rate(Fps30Toggle, SetPanelManager::Fps30);
    rate(Fps60Toggle, SetPanelManager::Fps60);
    for (int i = 0; i < 3; ++i) {
        if (quality[i] == nullptr) continue;
        quality[i]->onValueChanged().AddListener([this, i](bool on) {
            if (!on) return;
            // The index is the enum value: quality[] must keep the order low, middle, high to
            // match QualityLevel.
            _qualityLevel = static_cast<QualityLevel>(i);
            SetPanelManager::Get().AdjustQuality(_qualityLevel);
        });
    }
    if (ConfirmBtn != nullptr) ConfirmBtn->onClick().AddListener([this] { Confirm(); });
    if (CancelBtn != nullptr) CancelBtn->onClick().AddListener([this] { Cancel(); });
    AddTouchEmptyCloseListener([this] { Cancel(); });
}

// Both keys are written even when nothing changed: from now on the device defaults are out.
void SetPanelView::Confirm() {
    const auto& prefs = QuenFramework::Storage::GlobalSpacePrefs::Default();
    prefs.SetInt(QuenFramework::Storage::ToString(GlobalSpacePrefKey::TargetQuality), static_cast<int32_t>(_qualityLevel));
    // The rate is read back from the Application, where the toggles put it, so a rate that matches
    // neither toggle is stored as it is.
    prefs.SetInt(QuenFramework::Storage::ToString(GlobalSpacePrefKey::TargetFps), TesselEngine::Application::targetFrameRate());
    // Comes last, because the callback closes the controller that owns this view; nothing of the
    // view should be used after it.
    if (OnCloseEvent) OnCloseEvent();
}

void SetPanelView::Cancel() {
    // Nothing was stored while trying, so reapplying the stored or default values undoes every
    // switch.
    SetPanelManager::Get().SetDefault();
    if (OnCloseEvent) OnCloseEvent();
}

} // namespace QuenGame::Farm::SetPanel
