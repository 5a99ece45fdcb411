// Where a command draws or what it reads: the camera's own target, a temporary texture named
// by a shader property ("_TempImage"), or a render texture.
#pragma once

#include "engine/Rendering/RenderTexture.h"

#include <memory>
#include <string>

namespace TesselEngine {

struct RenderTarget {
    enum class Kind { None, CameraTarget, Named, Texture };

    Kind kind = Kind::None;
    std::string name;                        // Named
    std::shared_ptr<RenderTexture> texture;  // Texture

    RenderTarget() = default;
    RenderTarget(std::shared_ptr<RenderTexture> rt) : kind(Kind::Texture), texture(std::move(rt)) {}
    [[nodiscard]] static RenderTarget CameraTarget() { return Make(Kind::CameraTarget, ""); }
    [[nodiscard]] static RenderTarget Named(std::string name) { return Make(Kind::Named, std::move(name)); }
    friend bool operator==(const RenderTarget&, const RenderTarget&) = default;

private:
    static RenderTarget Make(Kind kind, std::string name) {
        RenderTarget t;
        t.kind = kind;
        t.name = std::move(name);
        return t;
    }
};

} // namespace TesselEngine
