#include "engine/UI/Image.h"

namespace TesselEngine {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (_sprite == nullptr || rect == nullptr) return;
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(_sprite->rect.size());
}

} // namespace TesselEngine
