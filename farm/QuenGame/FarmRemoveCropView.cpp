/*
 * Builds the overlay from its template, then keeps the button found on the view's root object.
 */
#include "farm/QuenGame/FarmRemoveCropView.h"

namespace QuenGame {

FarmRemoveCropView::FarmRemoveCropView(const std::shared_ptr<QuenFramework::Scenes::ISceneAssetBundle>& bundle)
    : FarmOverlayView(bundle, "Overlay/CropRemoveView") {
    _removeButton = GameObject()->GetComponent<TesselEngine::Button>();
}

} // namespace QuenGame
