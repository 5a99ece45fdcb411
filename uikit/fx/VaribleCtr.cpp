/*
 * Rewrites its shader globals from the fields every frame, so edits show at once and replace
 * values VaribleCtl set at start under the same names, such as "_ShadowColor".
 */
#include "uikit/fx/VaribleCtr.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Shader.h"

using namespace TesselEngine;

void VaribleCtr::Update() {
    if (FaceNormalOffset) {
        const Vector3 p = FaceNormalOffset->position();
        Shader::SetGlobalVector("_AdjustNormalVector", {p.x, p.y, p.z, 1});
    }
    // The band is published only when both ends exist, so the two heights stay a pair.
    if (SilkMaxY && SilkMinY) {
        Shader::SetGlobalFloat("SilkMaxY", SilkMaxY->position().y);
        Shader::SetGlobalFloat("SilkMinY", SilkMinY->position().y);
    }
    Shader::SetGlobalColor("_DqshadowColor", ShadowColor);
    Shader::SetGlobalFloat("_GroundHeight", _GroundHeight);
    Shader::SetGlobalColor("_ShadowColor", _PlanarShadowColor);
    Shader::SetGlobalFloat("_ShadowFalloff", _ShadowFalloff);
    if (!LightDir) {
        // The flag limits the warning to one, as this runs every frame.
        if (!_warned) Console::LogWarning("VaribleCtr on \"" + name() + "\" has no LightDir: \"_LightDir\" is not set");
        _warned = true;
        return;
    }
    Shader::SetGlobalVector("_LightDir", Vector4(LightDir->forward(), 0));
}
