// Named values handed to shaders: floats, integers, vectors, colours, matrices and textures.
// Materials hold one set each; the render system holds the global set.
#pragma once

#include "engine/Assets/Texture2D.h"
#include "engine/Rendering/Matrix4x4.h"
#include "engine/Rendering/Vector4.h"
#include "engine/UI/Color.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace TesselEngine {

class RenderTexture;

// A texture as a shader samples it: a decoded image or a render texture (or none).
using ShaderTexture = std::variant<std::monostate, std::shared_ptr<Texture2D>, std::shared_ptr<RenderTexture>>;

class ShaderProperties final {
public:
    using Value = std::variant<float, int, Vector4, Color, Matrix4x4, ShaderTexture>;

    void Set(const std::string& name, Value value) { _values[name] = std::move(value); }
    [[nodiscard]] bool Has(const std::string& name) const { return _values.contains(name); }
    [[nodiscard]] const Value* Find(const std::string& name) const {
        const auto it = _values.find(name);
        return it == _values.end() ? nullptr : &it->second;
    }
    // The value when it is set with that type; the fallback otherwise.
    template <typename T>
    [[nodiscard]] T Get(const std::string& name, T fallback = {}) const {
        const Value* v = Find(name);
        if (v == nullptr) return fallback;
        if (const T* typed = std::get_if<T>(v)) return *typed;
        return fallback;
    }
    [[nodiscard]] const std::map<std::string, Value>& All() const { return _values; }

private:
    std::map<std::string, Value> _values;
};

} // namespace TesselEngine
