/*
 * Finds the named farm UI template in the bundle and hands it to the scene view base.
 */
#include "farm/QuenGame/FarmOverlayView.h"

#include "framework/Core/Exceptions.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenGame {

namespace {

const TesselEngine::GameObject* Template(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle, std::string_view name) {
    // Checked here because the base is built first; a test in the constructor's body would come
    // after the bundle was used.
    if (bundle == nullptr) throw QuenFramework::ArgumentNullException("bundle");
    return bundle->LoadGameObject(PathUtils::FarmUI(name));
}

} // namespace

FarmOverlayView::FarmOverlayView(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle, std::string_view name)
    : SceneView(Template(bundle, name)) {}

} // namespace QuenGame
