/*
 * Turns a sprite's stored frames into the matrix and colour its Image is drawn with. FrameOf
 * reduces a parsed entity to the few values drawing needs, DrawFrame copies the chosen frame into
 * _alpha and _matrix32, and UpdateMatrix32 passes these on to the material and the image.
 */
#include "uikit/Svga/ShaderPropertyController.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Material.h"
#include "engine/UI/Image.h"
#include "uikit/Svga/SvgaPlayer.h"

#include <algorithm>

using namespace TesselEngine;

void ShaderPropertyController::Start() {
    _svgaPlayer = gameObject()->GetComponentInParent<Svga::SvgaPlayer>();
    if (_svgaPlayer) {
        if (auto* rect = dynamic_cast<RectTransform*>(_svgaPlayer->transform())) _viewBoxRect = rect->sizeDelta();
    }
}

ShaderPropertyController::Frame ShaderPropertyController::FrameOf(const Svga::FrameEntity& entity) {
    Frame frame;
    frame.alpha = entity.alpha();
    if (entity.has_transform()) {
        const auto& t = entity.transform();
        frame.transform = {t.a(), t.b(), t.c(), t.d(), t.tx(), t.ty()};
    }
    return frame;
}

void ShaderPropertyController::DrawFrame(int currentFrame) {
    if (frameEntities.empty()) return;
    // With three entries, frame 5 shows entry 2 and frame -1 shows entry 0. The empty check must
    // come first, since std::clamp is undefined when the upper bound (-1) lies below the lower.
    const auto index = static_cast<size_t>(std::clamp(currentFrame, 0, static_cast<int>(frameEntities.size()) - 1));
    const auto& frame = frameEntities[index];
    _alpha = frame.alpha;
    _matrix32 = frame.transform;
    UpdateMatrix32();
}

void ShaderPropertyController::UpdateMatrix32() {
    if (!IsAlive() || gameObject() == nullptr) return;
    const Vector3 position = transform()->position();
    const float X = 100 * position.x;
    const float Y = 100 * position.y;
    const auto [a, b, c, d, tx, ty] = _matrix32;
    // M4 · M3 · M1 · M2: the frame's linear part about (X, Y), moved by (tx, -ty).
    Matrix4x4 m;
    // The constants hold the pivot in place: with a = 2, b = 0, tx = 0 and X = 100 the constant is
    // -100, so x = 100 maps to 200 - 100 = 100.
    m.SetRow(0, {a, b, 0, tx + X - a * X - b * Y});
    m.SetRow(1, {c, d, 0, Y - ty - c * X - d * Y});
    m.SetRow(2, {0, 0, 0, 0});
    m.SetRow(3, {0, 0, 0, 1});
    if (!_image) _image = GetComponent<Image>();
    Image* image = _image.Get();
    if (image == nullptr) return;
    if (image->material() != nullptr) image->material()->SetMatrix("_Matrix32", m);
    image->SetColor({1, 1, 1, _alpha});
}
