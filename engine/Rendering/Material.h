// A material: a shader with its own property values, keywords and render queue. Copies are
// independent (new Material(m) in the scene tools). Every live material is counted by the
// engine's render system, so a test can see that effects do not make materials per frame.
//
//   auto mat = std::make_shared<Material>(Shader::Find("UI/Default"));
//   mat->SetMatrix("_Matrix32", m);
#pragma once

#include "engine/Rendering/Shader.h"
#include "engine/Rendering/ShaderProperties.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TesselEngine {

// Property values, keywords and the queue override belong to this object, while the shader is
// shared with whoever else holds it. Setters on one material therefore never show up in a copy of
// it.
class Material final {
public:
    // The shader may be null; otherwise the material starts out with the shader's name.
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy counts as one more live material. Because this constructor is declared, there is no
    // implicit move, so moving a material also copies it and raises the count.
    Material(const Material& other);
    // Contents can be duplicated only by constructing a new material.
    Material& operator=(const Material&) = delete;
    ~Material();

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::shared_ptr<Shader>& shader() const { return _shader; }
    // Only the shader changes: the name, properties, keywords and any queue override stay as they
    // were.
    void SetShader(std::shared_ptr<Shader> shader) { _shader = std::move(shader); }
    // Without a shader the material reports a single pass.
    [[nodiscard]] int passCount() const { return _shader != nullptr ? _shader->passCount() : 1; }
    // -1: the shader's queue.
    [[nodiscard]] int renderQueue() const;
    // Any negative value, not just -1, hands the choice back to the shader.
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    void SetFloat(const std::string& name, float value) { _properties.Set(name, value); }
    void SetInt(const std::string& name, int value) { _properties.Set(name, value); }
    void SetVector(const std::string& name, Vector4 value) { _properties.Set(name, value); }
    void SetColor(const std::string& name, Color value) { _properties.Set(name, value); }
    void SetMatrix(const std::string& name, const Matrix4x4& value) { _properties.Set(name, value); }
    void SetTexture(const std::string& name, ShaderTexture value) { _properties.Set(name, std::move(value)); }
    [[nodiscard]] float GetFloat(const std::string& name) const { return _properties.Get<float>(name); }
    [[nodiscard]] int GetInt(const std::string& name) const { return _properties.Get<int>(name); }
    [[nodiscard]] Vector4 GetVector(const std::string& name) const { return _properties.Get<Vector4>(name); }
    // A color that was never set reads as white.
    [[nodiscard]] Color GetColor(const std::string& name) const { return _properties.Get<Color>(name, Color::white()); }
    // A matrix that was never set reads as identity, so using it leaves points where they are.
    [[nodiscard]] Matrix4x4 GetMatrix(const std::string& name) const { return _properties.Get<Matrix4x4>(name, Matrix4x4::identity()); }
    [[nodiscard]] ShaderTexture GetTexture(const std::string& name) const { return _properties.Get<ShaderTexture>(name); }
    [[nodiscard]] bool HasProperty(const std::string& name) const { return _properties.Has(name); }
    // This is a live reference that follows later setters; take a copy to keep the values of one
    // moment.
    [[nodiscard]] const ShaderProperties& properties() const { return _properties; }

    // "_Color" and "_MainTex".
    [[nodiscard]] Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    [[nodiscard]] ShaderTexture mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(ShaderTexture value) { SetTexture("_MainTex", std::move(value)); }

    // Enabling a keyword twice stores it once, so a single disable removes it.
    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    [[nodiscard]] bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.contains(keyword); }
    // The set is ordered, so the list comes out sorted by name, not in the order of enabling.
    [[nodiscard]] std::vector<std::string> shaderKeywords() const { return {_keywords.begin(), _keywords.end()}; }

private:
    std::string _name;
    std::shared_ptr<Shader> _shader;
    int _renderQueue = -1;
    ShaderProperties _properties;
    std::set<std::string> _keywords;
    std::shared_ptr<int> _liveCount;  // the render system's count of live materials
};

} // namespace TesselEngine
