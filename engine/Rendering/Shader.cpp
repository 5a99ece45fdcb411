/*
 * Forwards the static shader calls to the running engine's render system, so no shader state is
 * held here. Global values go through one property set in which a value keeps the type it was set
 * with, and keywords go to a separate set of names.
 */
#include "engine/Rendering/Shader.h"

#include "engine/Rendering/RenderSystem.h"

namespace TesselEngine {

namespace {
// Fetched anew on each call, so that a change of engine is followed; do not cache the reference.
ShaderProperties& Globals() { return RenderSystem::Current().Globals(); }
} // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) { return RenderSystem::Current().FindShader(name); }
int Shader::PropertyToID(const std::string& name) { return RenderSystem::Current().PropertyToID(name); }

// The parameter type picks the stored type, and setting a name again replaces both value and type.
void Shader::SetGlobalFloat(const std::string& name, float value) { Globals().Set(name, value); }
void Shader::SetGlobalInt(const std::string& name, int value) { Globals().Set(name, value); }
void Shader::SetGlobalVector(const std::string& name, Vector4 value) { Globals().Set(name, value); }
void Shader::SetGlobalColor(const std::string& name, Color value) { Globals().Set(name, value); }
void Shader::SetGlobalMatrix(const std::string& name, const Matrix4x4& value) { Globals().Set(name, value); }
void Shader::SetGlobalTexture(const std::string& name, ShaderTexture value) { Globals().Set(name, std::move(value)); }
// Getters do not convert. After SetGlobalInt stores 3, GetGlobalFloat on that name returns 0
// although HasGlobal is true.
float Shader::GetGlobalFloat(const std::string& name) { return Globals().Get<float>(name); }
int Shader::GetGlobalInt(const std::string& name) { return Globals().Get<int>(name); }
Vector4 Shader::GetGlobalVector(const std::string& name) { return Globals().Get<Vector4>(name); }
Color Shader::GetGlobalColor(const std::string& name) { return Globals().Get<Color>(name, Color::clear()); }
ShaderTexture Shader::GetGlobalTexture(const std::string& name) { return Globals().Get<ShaderTexture>(name); }
bool Shader::HasGlobal(const std::string& name) { return Globals().Has(name); }

// Keywords are not counted: one disable undoes any number of enables.
void Shader::EnableKeyword(const std::string& keyword) { RenderSystem::Current().EnableKeyword(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { RenderSystem::Current().DisableKeyword(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return RenderSystem::Current().IsKeywordEnabled(keyword); }

} // namespace TesselEngine
