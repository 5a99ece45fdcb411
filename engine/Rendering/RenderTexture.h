// A texture that cameras and command lists draw into: size, depth-buffer bits, colour format,
// a name, and RGBA8 pixels that a test or a tool can read back. Temporary textures come from
// the engine's pool (RenderSystem) and go back to it with ReleaseTemporary.
//
//   auto rt = RenderTexture::GetTemporary(128, 128, 0, RenderTextureFormat::RGB565);
//   ...
//   RenderTexture::ReleaseTemporary(rt);
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace TesselEngine {

struct Color;

enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, RGB565, ARGB4444, ARGB1555, Default, R8, DefaultHDR };
enum class FilterMode { Point, Bilinear, Trilinear };

class RenderTexture final {
public:
    static constexpr int MaxDimension = 8192;

    // Throws std::invalid_argument for a side below 1 or above MaxDimension, or a depth other
    // than 0, 8, 16, 24 or 32.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
    // A copy has its own pixel memory, counted as such.
    RenderTexture(const RenderTexture& other);
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    [[nodiscard]] static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                                     RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] int depth() const { return _depth; }
    [[nodiscard]] RenderTextureFormat format() const { return _format; }
    [[nodiscard]] bool enableRandomWrite() const { return _enableRandomWrite; }
    void SetEnableRandomWrite(bool enable) { _enableRandomWrite = enable; }
    [[nodiscard]] bool isPowerOfTwo() const { return _isPowerOfTwo; }
    void SetIsPowerOfTwo(bool value) { _isPowerOfTwo = value; }
    [[nodiscard]] FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }
    // Taken from the pool (and not yet given back).
    [[nodiscard]] bool isTemporary() const { return _temporary; }

    // Pixel memory exists from the first draw or Create until Release; the render system counts
    // the textures that hold some (RenderSystem::LiveTextureCount).
    [[nodiscard]] bool IsCreated() const { return !_pixels.empty(); }
    void Create();
    void Release();

    // RGBA8, rows from the bottom up (as cameras draw); created on first use.
    [[nodiscard]] std::span<uint8_t> Pixels();
    [[nodiscard]] Color GetPixel(int x, int y);
    void Fill(const Color& color);

private:
    friend class RenderSystem;
    int _width;
    int _height;
    int _depth;
    RenderTextureFormat _format;
    std::string _name;
    bool _enableRandomWrite = false;
    bool _isPowerOfTwo = false;
    FilterMode _filterMode = FilterMode::Bilinear;
    bool _temporary = false;
    std::vector<uint8_t> _pixels;
    std::shared_ptr<int> _liveCount;  // the render system's count of textures with pixel memory
};

} // namespace TesselEngine
