/*
 * Loads the popup's prefab from the scene cache and finds its controls by child name, for the
 * controller to wire and fill. Path() also names the prefab to preload, so both uses stay in
 * agreement.
 */
#include "ball/ui/Setting/SettingView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Setting {

std::string SettingView::Path() { return QuenGame::PathUtils::MaskedBallUI("Setting/SettingUI"); }

SettingView::SettingView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {
    QuitBtn = GetComponentInChild<TesselEngine::Button>("QuitBtn");
    OkBtn = GetComponentInChild<TesselEngine::Button>("OkBtn");
    SoundEffectTogs = GetComponentInChild<TesselEngine::Toggle>("OnTog");
    // Position carries the meaning here: the controller maps index 0 to 30 fps and 1 to 60.
    FpsTogs = {GetComponentInChild<TesselEngine::Toggle>("EnergyTog"), GetComponentInChild<TesselEngine::Toggle>("EfficientTog")};
    QualityTogs = {GetComponentInChild<TesselEngine::Toggle>("LowTog"), GetComponentInChild<TesselEngine::Toggle>("MediumTog"),
                   GetComponentInChild<TesselEngine::Toggle>("HighTog")};
    SliderAudio = GetComponentInChild<TesselEngine::Slider>("Slider");
}

} // namespace QuenFramework::Scenes::MaskedBall::Setting
