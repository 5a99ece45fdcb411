/*
 * Extracts the bright parts of the camera image with one compute kernel, blurs them with another,
 * and hands the result to a material for the final blit. Awake checks for support, and Start sizes
 * and allocates the two working textures that OnRenderImage depends on. Each kernel writes
 * rtInput, and BloomRT holds a copy of it for the next pass to read. When the shader or either
 * texture is absent, the source goes through unchanged.
 */
#include "uikit/fx/Blur.h"

#include "engine/Debug/Console.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/SystemInfo.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/UI/Screen.h"

#include <cstring>
#include <exception>

using namespace TesselEngine;

// Settings are copied and the shader and material are shared. Textures, sizes and the camera keep
// their defaults, so two instances never release each other's textures; the copy gets its own in
// Start.
Blur::Blur(const Blur& other)
    : Behaviour(other), compute(other.compute), _BlurLevel(other._BlurLevel), _LuminanceThreshold(other._LuminanceThreshold),
      BloomArea(other.BloomArea), Trans(other.Trans) {}

void Blur::Awake() {
    if (!checkSupportComputeShader()) SetEnabled(false);
}

void Blur::Start() {
    camera = GetComponent<Camera>();
    updateRTsize();
    RequstRT();
}

void Blur::OnEnable() { RenderSystem::Current().AddGuiDrawer(*this, *this); }

void Blur::OnDisable() {
    RenderSystem::Current().RemoveGuiDrawer(*this);
    ReleaseTextures(false);
}

void Blur::OnDestroy() { ReleaseTextures(true); }

// The device is asked first, so a phone without compute shaders never runs the test kernel.
bool Blur::checkSupportComputeShader() {
    if (!SystemInfo::supportsComputeShaders()) return false;
    try {
        return SOCcompute();
    } catch (const std::exception& e) {
        // A failed test counts as missing support: the exception ends here, and Awake disables the
        // component.
        Console::LogWarning(std::string("Blur compute test failed: ") + e.what());
        return false;
    }
}

bool Blur::SOCcompute() {
    if (compute == nullptr) return false;
    std::array<VecMatPair, 5> records;
    for (auto& r : records) r = {{1, 1, 1}, Matrix4x4::identity()};
    // The stride is the size of one record, 76 bytes, so the upload covers 5 * 76 = 380 bytes, the
    // same amount that is read back into output.
    auto buffer = std::make_shared<ComputeBuffer>(5, static_cast<int>(sizeof(VecMatPair)));
    buffer->SetData({reinterpret_cast<const uint8_t*>(records.data()), sizeof records});
    const int kernel = compute->FindKernel("SOCcompute");
    compute->SetBuffer(kernel, "dataBuffer", buffer);
    compute->Dispatch(kernel, 5, 1, 1);
    buffer->GetData({reinterpret_cast<uint8_t*>(output.data()), sizeof output});
    buffer->Release();
    const auto& p = output[0].point;
    return p[0] * p[0] + p[1] * p[1] + p[2] * p[2] > 0;
}

// The cast drops the fraction: a 1084 x 1920 screen gives 216 x 384.
void Blur::updateRTsize() {
    sizex = static_cast<int>(static_cast<float>(Screen::width()) / 5.0f);
    sizey = static_cast<int>(static_cast<float>(Screen::height()) / 5.0f);
}

// The old pair goes back to the pool before new textures are taken. A screen side under 5 pixels
// gives a size of 0, and both pointers then stay null.
void Blur::RequstRT() {
    updateRTsize();
    ReleaseTextures(true);
    if (sizex < 1 || sizey < 1) return;
    rtInput = RenderTexture::GetTemporary(sizex, sizey, 8);
    rtInput->SetEnableRandomWrite(true);
    BloomRT = RenderTexture::GetTemporary(sizex, sizey, 8);
}

// With toPool false the pointers stay set, so OnRenderImage still finds the textures after the
// component is enabled again. With true they are also handed back and cleared, which makes a
// second call do nothing.
void Blur::ReleaseTextures(bool toPool) {
    for (auto* texture : {&rtInput, &BloomRT}) {
        if (*texture == nullptr) continue;
        (*texture)->Release();
        if (!toPool) continue;
        RenderTexture::ReleaseTemporary(*texture);
        *texture = nullptr;
    }
}

void Blur::OnRenderImage(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination) {
    if (compute == nullptr || rtInput == nullptr || BloomRT == nullptr) {
        Graphics::Blit(source, destination);
        return;
    }
    const int bright = compute->FindKernel("CSBright");
    compute->SetTexture(bright, "Source", source);
    compute->SetTexture(bright, "Result", rtInput);
    compute->SetInt("screenx", sizex);
    compute->SetInt("screeny", sizey);
    compute->SetFloat("BloomArea", BloomArea);
    compute->Dispatch(bright, sizex / 8, sizey / 8, 1);
    // Copying lets the next pass read the previous result from one texture while it writes the
    // other.
    Graphics::Blit(rtInput, BloomRT);

    // A level of 2 runs with _BlurScale 0 and then 1. A level of 0 or less skips the loop and
    // leaves the bright parts unblurred.
    for (int pass = 0; pass < _BlurLevel; ++pass) {
        const int blurMain = compute->FindKernel("BlurMain");
        compute->SetTexture(blurMain, "Result", rtInput);
        compute->SetTexture(blurMain, "Bloom", BloomRT);
        // The uniform runs opposite to the field: a field of 0.8 is sent as about 0.2.
        compute->SetFloat("_LuminanceThreshold", 1 - _LuminanceThreshold);
        compute->SetFloat("_BlurScale", static_cast<float>(pass));
        std::string line = "x :" + std::to_string(sizex / 8 + 1) + "y : " + std::to_string(sizey / 8 + 1);
        // The text depends on the sizes alone, so later passes and frames repeat it and log
        // nothing until the sizes change.
        if (line != _lastPassLine) Console::Log(line);
        _lastPassLine = std::move(line);
        compute->Dispatch(blurMain, sizex / 8, sizey / 8, 1);
        Graphics::Blit(rtInput, BloomRT);
    }

    if (Trans == nullptr) {
        Graphics::Blit(source, destination);
        return;
    }
    Trans->SetTexture("_Bloom", rtInput);
    Graphics::Blit(source, destination, Trans, 0);
}

void Blur::OnGUI() {
    GUIStyle style;
    style.fontSize = 50;
    style.border = {10, 10, 10, 10};
    GUI::Label({200, 300, 300, 100}, "processorFrequency" + std::to_string(SystemInfo::processorFrequency()), style);
}
