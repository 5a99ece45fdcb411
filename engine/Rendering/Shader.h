// A shader as the module sees it: a name, its pass count and render queue. The programs behind
// them are the scenes' assets; a scene (or a test) declares the shaders it has with
// RenderSystem::AddShader, and Find answers only those. The static functions set and read the
// global shader values and keywords of the running engine.
//
//   Shader::SetGlobalVector("_PropLightDir", {0, 1, 0, 0});
//   auto blur = Shader::Find("Realtime Planar Reflections/Blur");   // null when not declared
#pragma once

#include "engine/Rendering/ShaderProperties.h"

#include <memory>
#include <string>

namespace TesselEngine {

class Shader final {
public:
    explicit Shader(std::string name, int passCount = 1, int renderQueue = 2000)
        : _name(std::move(name)), _passCount(passCount), _renderQueue(renderQueue) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int passCount() const { return _passCount; }
    [[nodiscard]] int renderQueue() const { return _renderQueue; }

    [[nodiscard]] static std::shared_ptr<Shader> Find(const std::string& name);
    // A stable id per name within one engine.
    [[nodiscard]] static int PropertyToID(const std::string& name);

    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalInt(const std::string& name, int value);
    static void SetGlobalVector(const std::string& name, Vector4 value);
    static void SetGlobalColor(const std::string& name, Color value);
    static void SetGlobalMatrix(const std::string& name, const Matrix4x4& value);
    static void SetGlobalTexture(const std::string& name, ShaderTexture value);
    [[nodiscard]] static float GetGlobalFloat(const std::string& name);
    [[nodiscard]] static int GetGlobalInt(const std::string& name);
    [[nodiscard]] static Vector4 GetGlobalVector(const std::string& name);
    [[nodiscard]] static Color GetGlobalColor(const std::string& name);
    [[nodiscard]] static ShaderTexture GetGlobalTexture(const std::string& name);
    [[nodiscard]] static bool HasGlobal(const std::string& name);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    [[nodiscard]] static bool IsKeywordEnabled(const std::string& keyword);

private:
    std::string _name;
    int _passCount;
    int _renderQueue;
};

} // namespace TesselEngine
