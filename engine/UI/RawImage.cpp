/*
 * Fills the mesh with a single tinted quad, pairing each corner of the pixel-adjusted rectangle
 * with the same corner of uvRect.
 */
#include "engine/UI/RawImage.h"

namespace TesselEngine {

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = Color32::FromColor(color());
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {_uvRect.xMin(), _uvRect.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {_uvRect.xMin(), _uvRect.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {_uvRect.xMax(), _uvRect.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {_uvRect.xMax(), _uvRect.yMin()});
    // These indices name the four vertices above, which assumes vh was empty on entry.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace TesselEngine
