// Reading back what the screen shows: camera clears and UI images with colour, alpha and
// sprite texels, drawn deterministically.
#include "engine/Rendering/ScreenCapture.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TesselEngine;

namespace {

// Renders one frame on a 100 by 80 screen, captures it as a texture and compares single pixels
// with colours worked out by hand. ImageAt builds each UI image under the canvas, and At turns the
// captured float channels back into whole numbers so that Px values compare exactly, with no
// tolerance. The engine must step once after the scene is built and before the capture, because
// that step draws what the capture reads.
struct Px {
    int r, g, b, a;
    friend bool operator==(const Px&, const Px&) = default;
};

Px At(RenderTexture& t, int x, int y) {
    const Color c = t.GetPixel(x, y);
    // Rounds to the nearest integer instead of truncating, since a stored 128/255 times 255 may
    // land just below 128 as a float.
    auto q = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Lets GoogleTest print the four channels when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Px& p) { return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")"; }

Image* ImageAt(GameObject* canvas, Vector2 position, Vector2 size, Color color) {
    GameObject* go = GameObject::Create("Image");
    auto* rect = go->AddComponent<RectTransform>();
    go->transform()->SetParent(canvas->transform(), false);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

} // namespace

TEST(ScreenCapture, DrawsCameraClearsThenUiImagesWithColourAlphaAndTexels) {
    LaunchSettings settings;
    settings.screenWidth = 100;
    settings.screenHeight = 80;
    Engine engine(settings);
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 1, 1});
    camera->SetRect({0, 0, 0.5f, 1});  // the left half only

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    // Centred on the screen: 40 x 20 pixels from (30, 30) to (70, 50), red at half alpha.
    ImageAt(canvas, {0, 0}, {40, 20}, {1, 0, 0, 0.5f});
    // A sprite of two texels, green then white, tinted grey, in the top-left corner.
    auto texture = std::make_shared<Texture2D>(2, 1);
    // The texels are written straight through this view, four bytes each, before the texture is
    // given to the sprite.
    auto px = texture->GetRawTextureData();
    const uint8_t texels[8] = {0, 255, 0, 255, 255, 255, 255, 255};
    std::copy(texels, texels + 8, px.begin());
    // The centre is (50 - 40, 40 + 30) = (10, 70), so the image covers x 0 to 20 and y 65 to 75.
    // Each texel is 10 pixels wide, and the samples at x = 2 and x = 18 stay well away from the
    // seam at x = 10.
    Image* sprite = ImageAt(canvas, {-40, 30}, {20, 10}, {0.5f, 0.5f, 0.5f, 1});
    sprite->SetSprite(Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}));
    engine.Step();

    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_EQ(shot->width(), 100);
    ASSERT_EQ(shot->height(), 80);
    struct Case {
        const char* name;
        int x, y;
        Px expected;
    };
    // The camera's half ends at x = 50 and the red image spans it, so x = 35 blends over blue and
    // x = 65 over black. Blue keeps 255 - 128 = 127. The grey tint gives 255 * 0.5 = 127.5, which
    // becomes 128.
    const Case cases[] = {
        {"camera clear, left half", 5, 5, {0, 0, 255, 255}},
        {"no camera on the right", 95, 5, {0, 0, 0, 255}},
        {"half red over blue", 35, 40, {128, 0, 127, 255}},  // alpha 128 of 255
        {"half red over black", 65, 40, {128, 0, 0, 255}},
        {"just outside the image", 29, 40, {0, 0, 255, 255}},
        {"left texel, tinted", 2, 72, {0, 128, 0, 255}},
        {"right texel, tinted", 18, 72, {128, 128, 128, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(At(*shot, c.x, c.y), c.expected);
    }
}
