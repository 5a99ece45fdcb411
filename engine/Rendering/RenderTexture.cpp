/*
 * Keeps RGBA8 pixels that are allocated late: construction checks and records the size, and the
 * first use through Pixels, Fill or an in-range GetPixel goes through Create. Create and Release
 * each return early when there is nothing to change, so the shared count of textures with memory
 * moves once per real change. Temporary textures are left to the render system's pool.
 */
#include "engine/Rendering/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/UI/Color.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace TesselEngine {

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Looked up once per texture, at construction. The shared pointer keeps the number alive for a
// texture that outlasts its engine; one made while no engine exists is never counted.
std::shared_ptr<int> Counter() { return Engine::Exists() ? RenderSystem::Current().TextureCounter() : nullptr; }

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : _width(width), _height(height), _depth(depth), _format(format), _liveCount(Counter()) {
    if (width < 1 || height < 1 || width > MaxDimension || height > MaxDimension) {
        throw std::invalid_argument("render texture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
    }
    if (depth != 0 && depth != 8 && depth != 16 && depth != 24 && depth != 32) {
        throw std::invalid_argument("render texture depth must be 0, 8, 16, 24 or 32");
    }
}

// The copied pixels are a second allocation that bypasses Create, so they are counted here. The
// temporary flag is not copied: a copy of a pooled texture starts as an ordinary one.
RenderTexture::RenderTexture(const RenderTexture& other)
    : _width(other._width), _height(other._height), _depth(other._depth), _format(other._format), _name(other._name),
      _enableRandomWrite(other._enableRandomWrite), _isPowerOfTwo(other._isPowerOfTwo), _filterMode(other._filterMode),
      _pixels(other._pixels), _liveCount(Counter()) {
    if (IsCreated() && _liveCount != nullptr) ++*_liveCount;
}

RenderTexture::~RenderTexture() { Release(); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
    return RenderSystem::Current().GetTemporary(width, height, depth, format);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) { RenderSystem::Current().ReleaseTemporary(texture); }

void RenderTexture::Create() {
    if (!_pixels.empty()) return;
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0);
    if (_liveCount != nullptr) ++*_liveCount;
}

void RenderTexture::Release() {
    if (_pixels.empty()) return;
    // The swap gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(_pixels);
    if (_liveCount != nullptr) --*_liveCount;
}

std::span<uint8_t> RenderTexture::Pixels() {
    Create();
    return _pixels;
}

Color RenderTexture::GetPixel(int x, int y) {
    // Tested before Pixels, so a read outside allocates nothing. Inside, at width 128, pixel (2,
    // 1) starts at byte (128 + 2) * 4 = 520.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear();
    const auto px = Pixels().subspan((static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4, 4);
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

void RenderTexture::Fill(const Color& color) {
    const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    auto px = Pixels();
    for (size_t i = 0; i < px.size(); i += 4) std::copy(rgba, rgba + 4, px.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace TesselEngine
