/*
 * Copies the fields into shader globals in Start alone, so changing a field later has no effect on
 * the shaders.
 */
#include "uikit/fx/VaribleCtl.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Shader.h"

using namespace TesselEngine;

void VaribleCtl::Start() {
    Shader::SetGlobalFloat("_CharactorScene", CharactorScene ? 1.0f : 0.0f);
    Shader::SetGlobalFloat("_MaxY", MaxBright);
    Shader::SetGlobalFloat("_MinY", MinBright);
    Shader::SetGlobalFloat("_fPOW", fPow);
    Shader::SetGlobalFloat("_GroundHeight", _GroundHeight);
    Shader::SetGlobalColor("_ShadowColor", _ShadowColor);
    Shader::SetGlobalFloat("_ShadowFalloff", _ShadowFalloff);
    // Checked last, so the other globals are set even without a light; the zero w below marks a
    // direction, not a point.
    if (!LightDir) {
        Console::LogWarning("VaribleCtl on \"" + name() + "\" has no LightDir: \"_LightDir\" is not set");
        return;
    }
    Shader::SetGlobalVector("_LightDir", Vector4(LightDir->forward(), 0));
}
