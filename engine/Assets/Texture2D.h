// A decoded image: width, height and RGBA8 pixels, rows from the top of the image down.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace TesselEngine {

class Texture2D final {
public:
    // A texture of that size, every pixel transparent black. Throws on a size not above 0.
    Texture2D(int width, int height) : _width(width), _height(height) {
        if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
        _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    }

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }

    // width * height * 4 bytes: R, G, B, A of each pixel, row by row from the top.
    [[nodiscard]] std::span<const uint8_t> GetRawTextureData() const { return _pixels; }
    [[nodiscard]] std::span<uint8_t> GetRawTextureData() { return _pixels; }

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
};

} // namespace TesselEngine
