/*
 * Builds the room's loading layer and its microphone tip from cached prefabs; both constructors
 * read the cache under the same Path() that MaskedBallViewController registers while the scene
 * loads, so the two uses cannot drift apart.
 */
#include "ball/ui/MaskedBallNavView.h"

#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall {

std::string MaskedBallNavView::Path() { return QuenGame::PathUtils::MaskedBallUI("MainUI"); }

MaskedBallNavView::MaskedBallNavView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {
    _splashBackground = GetComponentInChild<TesselEngine::Image>("SplashBackground");
}

std::string MaskedBallAudioPermissionView::Path() { return QuenGame::PathUtils::MaskedBallUI("AudioPermission"); }

MaskedBallAudioPermissionView::MaskedBallAudioPermissionView(const SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(Path())) {}

} // namespace QuenFramework::Scenes::MaskedBall
