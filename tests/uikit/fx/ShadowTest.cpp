// The projected shadow and the shader globals on a real engine: the cookie drawn each frame
// from the recorded command list, its pooled texture, the light estimate from the probes, and
// the cookie camera and projector following the object.
#include "uikit/fx/Shadow_CmdBufCtrl.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/LightProbes.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/Shader.h"
#include "tests/uikit/support/FrameLog.h"
#include "uikit/fx/VaribleCtl.h"
#include "uikit/fx/VaribleCtr.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TesselEngine;

namespace {

// Compares each component on its own, so a failure shows which axis is off. The tolerance absorbs
// the rounding of normalised directions.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// An avatar with two renderers, a cookie camera, a projector and the component that ties them
// together. The component reads the avatar's placement and the probes, draws the renderers into
// the cookie, and then moves camera and projector for the next frame. Its references are all set
// before the first Step, and tests change them from there.
struct ShadowScene {
    Engine engine;
    GameObject* avatar = nullptr;
    Camera* cookieCamera = nullptr;
    Projector* projector = nullptr;
    std::shared_ptr<Material> projectorMaterial = std::make_shared<Material>(std::make_shared<Shader>("Projector/Shadow"));
    Shadow_CmdBufCtrl* shadow = nullptr;

    ShadowScene() {
        Console::SetEcho(false);
        Console::Clear();
        avatar = GameObject::Create("Avatar");
        avatar->transform()->SetPosition({1, 0, 2});
        // One renderer sits on the avatar and one on its child, so the tests can check that
        // children are drawn and in which order.
        avatar->AddComponent<SkinnedMeshRenderer>();
        GameObject* body = GameObject::Create("Body");
        body->transform()->SetParent(avatar->transform());
        body->AddComponent<MeshRenderer>();

        cookieCamera = GameObject::Create("CookieCamera")->AddComponent<Camera>();
        // Disabled, so the camera makes no render of its own; it serves as the source of the view
        // and projection matrices for the cookie.
        cookieCamera->SetEnabled(false);
        cookieCamera->SetOrthographic(true);
        cookieCamera->SetOrthographicSize(1.5f);
        cookieCamera->SetFarClipPlane(20);
        projector = GameObject::Create("Projector")->AddComponent<Projector>();
        // Set before the first Step because the component remembers the colour it finds there and
        // writes it back later.
        projectorMaterial->SetColor("_Color", {0.2f, 0.2f, 0.2f, 0.5f});
        projector->SetMaterial(projectorMaterial);

        GameObject* go = GameObject::Create("Shadow");
        shadow = go->AddComponent<Shadow_CmdBufCtrl>();
        shadow->shadowProjectorCookieCamera = cookieCamera;
        shadow->shadowProjector = projector;
        shadow->draw2ProjectCookieRtShader = std::make_shared<Shader>("Shadow/DrawCookie");
        shadow->SetTarget(avatar);
    }
    ~ShadowScene() { Console::SetEcho(true); }

    // Asks the drawer and not the usingCookieRT field, so the two can be compared. The result is
    // null when there is no cookie camera.
    [[nodiscard]] std::shared_ptr<RenderTexture> Cookie() const { return shadow->Drawer()->GetUsingRT(); }
};

// Builds a probe from a constant term and a first-order term for each axis. The coefficient order
// is constant, y, z, x, which is why x goes to index 3. All three channels are equal, so the light
// is grey and the channel weights cannot tilt the estimated direction.
SphericalHarmonicsL2 Probe(float x, float y, float z, float constant = 1) {
    SphericalHarmonicsL2 sh;
    for (int ch = 0; ch < 3; ++ch) {
        sh(ch, 0) = constant;
        sh(ch, 3) = x;
        sh(ch, 1) = y;
        sh(ch, 2) = z;
    }
    return sh;
}

} // namespace

TEST(Shadow_CmdBufCtrl, DrawsTheObjectsRenderersIntoTheCookieEachFrame) {
    ShadowScene s;
    s.engine.Step();
    const auto cookie = s.Cookie();
    ASSERT_NE(cookie, nullptr);
    EXPECT_EQ(cookie->width(), 512);
    EXPECT_EQ(cookie->depth(), 0);
    EXPECT_EQ(cookie->format(), RenderTextureFormat::RGB565);
    EXPECT_EQ(cookie->name(), "ShadowProjectorRT_512x512");

    const auto ran = FrameLog::From(_Shadow_CmdBuf::CommandBufferName);
    // The whole list is target, clear, matrices and one draw for each of the two renderers. The
    // order matters: a clear after the draws would wipe the shadow, and matrices set later would
    // not apply to them.
    ASSERT_EQ(ran.size(), 5u);
    EXPECT_EQ(ran[0].command.kind, FrameLog::Kind::SetRenderTarget);
    EXPECT_EQ(ran[0].command.target.texture, cookie);
    EXPECT_EQ(ran[1].command.kind, FrameLog::Kind::ClearRenderTarget);
    EXPECT_TRUE(ran[1].command.clearColor);
    // The cookie has no depth buffer, so only colour is cleared.
    EXPECT_FALSE(ran[1].command.clearDepth);
    EXPECT_EQ(ran[1].command.backgroundColor, Color::clear());
    EXPECT_EQ(ran[2].command.projection, s.cookieCamera->projectionMatrix());
    EXPECT_EQ(ran[3].command.renderer.Get(), s.avatar->GetComponent<SkinnedMeshRenderer>());
    EXPECT_EQ(ran[4].command.renderer.Get(), s.avatar->children()[0]->GetComponent<MeshRenderer>());
    // Both renderers are drawn with one override material instead of their own, so the cookie gets
    // the same shader for the whole avatar.
    EXPECT_EQ(ran[3].command.material, ran[4].command.material);
    EXPECT_EQ(ran[3].command.material->shader(), s.shadow->draw2ProjectCookieRtShader);
    EXPECT_EQ(s.projectorMaterial->GetTexture("_MainTex"), ShaderTexture(cookie));
    EXPECT_EQ(s.shadow->usingCookieRT, cookie);

    // Drawn before the camera moves: each cookie sees the previous frame's placement.
    const Matrix4x4 placed = s.cookieCamera->worldToCameraMatrix();
    // The move happens between two steps, so the old and the new placement differ and the log
    // shows which one was used.
    s.avatar->transform()->SetPosition({5, 0, 5});
    s.engine.Step();
    EXPECT_EQ(FrameLog::From(_Shadow_CmdBuf::CommandBufferName)[2].command.view, placed);
    EXPECT_NE(s.cookieCamera->worldToCameraMatrix(), placed);
}

TEST(Shadow_CmdBufCtrl, TheCookieIsRemadeOnlyWhenItsSizeChanges) {
    ShadowScene s;
    auto& rs = RenderSystem::Current();
    s.engine.RunFrames(3);
    const auto big = s.Cookie();
    // Three frames share one texture; taking a new one in each frame would make this 3.
    EXPECT_EQ(rs.TemporaryCreatedCount(), 1);

    s.shadow->rtSizeType = ERT_Size::Middle;
    s.engine.Step();
    EXPECT_EQ(s.Cookie()->width(), 128);
    EXPECT_EQ(s.Cookie()->name(), "ShadowProjectorRT_128x128");
    EXPECT_FALSE(big->isTemporary());  // back in the pool
    EXPECT_EQ(rs.TemporaryFreeCount(), 1);

    auto authored = std::make_shared<RenderTexture>(300, 300, 0);
    s.shadow->renderTex = authored;
    // Custom uses the assigned texture and has no size of its own, so the name is built from -1
    // and -1. The component renames the texture it is given.
    s.shadow->rtSizeType = ERT_Size::Custom;
    s.engine.RunFrames(2);
    EXPECT_EQ(s.Cookie(), authored);
    EXPECT_EQ(authored->name(), "ShadowProjectorRT_-1x-1");
    // Switching to Custom also gave back the 128 texture, so the pool now holds two free ones, 512
    // and 128.
    EXPECT_EQ(rs.TemporaryInUseCount(), 0);

    s.shadow->rtSizeType = ERT_Size::Low;
    s.engine.Step();
    EXPECT_EQ(s.Cookie()->width(), 64);
    EXPECT_EQ(rs.TemporaryFreeCount(), 2);  // the authored texture never went to the pool
    // The 64 texture is in use at this point, so the component's destruction has to return it to
    // the pool.
    Object::Destroy(s.shadow->gameObject());
    s.engine.Step();
    EXPECT_EQ(rs.TemporaryInUseCount(), 0);
}

TEST(Shadow_CmdBufCtrl, LeavesParticleRenderersOutOfTheCookieEveryFrame) {
    ShadowScene s;
    GameObject* sparks = GameObject::Create("Sparks");
    // Attached before the first Step, so the particle renderer is among the avatar's children when
    // the drawer is made.
    sparks->transform()->SetParent(s.avatar->transform());
    sparks->AddComponent<ParticleSystemRenderer>();
    s.engine.RunFrames(3);
    // Three renderers hang under the avatar, but only the skinned and the plain mesh are drawn.
    EXPECT_EQ(FrameLog::Count(_Shadow_CmdBuf::CommandBufferName, FrameLog::Kind::DrawRenderer), 2);
    int lines = 0;
    for (const auto& line : Console::Lines()) lines += line.text == _Shadow_CmdBuf::ParticleSkipLine ? 1 : 0;
    EXPECT_EQ(lines, 4);  // when the drawer is made, then every frame
}

TEST(Shadow_CmdBufCtrl, EstimatesTheLightFromTheProbesAndPlacesCameraAndProjector) {
    struct Case {
        const char* name;
        SphericalHarmonicsL2 probe;
        Vector3 direction;
    };
    const float s2 = std::sqrt(0.5f);
    // The direction comes from the first-order terms. For (1, 0, 0) the y part is raised to 0.5,
    // giving a length of sqrt(1 + 0.25), so the result is about (0.894, 0.447, 0). For (0, 1, -1)
    // y is already high enough and only normalising remains, giving about (0, 0.707, -0.707).
    const Case cases[] = {
        {"first-order terms cancel: straight up", Probe(0, 0, 0), {0, 1, 0}},
        {"light from the side is lifted to 0.5", Probe(1, 0, 0), {1 / std::sqrt(1.25f), 0.5f / std::sqrt(1.25f), 0}},
        {"light from above and behind", Probe(0, 1, -1), {0, s2, -s2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowScene s;
        // The probe sits one unit above the avatar at (1, 0, 2).
        LightProbes::Add({1, 1, 2}, c.probe);
        s.engine.Step();
        const Vector4 v = s.shadow->lightDirection();
        ExpectNear({v.x, v.y, v.z}, c.direction);
        const Color lit = c.probe.Evaluate(c.direction);
        // The fourth component is the brightness of the probe along the estimated direction. The
        // weights add up to 1, so for these grey probes it equals any one channel.
        EXPECT_NEAR(v.w, 0.299f * lit.r + 0.587f * lit.g + 0.114f * lit.b, 1e-5f);
        // The estimate points towards the light, while dirLight and the camera's forward point the
        // way the light travels, hence the minus sign.
        ExpectNear(s.shadow->dirLight, -c.direction);
        // The shader global carries the direction alone, with w = 0 in place of the brightness.
        EXPECT_EQ(Shader::GetGlobalVector("_PropLightDir"), (Vector4{v.x, v.y, v.z, 0}));

        Transform* cam = s.cookieCamera->transform();
        ExpectNear(cam->forward(), -c.direction);
        // The up vector is read back from the camera because the light's direction alone does not
        // fix the roll around it.
        const Vector3 expected = Vector3{1, 0, 2} - c.direction * 3 + cam->up() * 2;
        ExpectNear(cam->position(), expected);
        ExpectNear(s.projector->transform()->position(), expected);
        EXPECT_FLOAT_EQ(s.projector->orthographicSize(), 1.5f);
        EXPECT_FLOAT_EQ(s.projector->farClipPlane(), 20);
        // The ratio is 0.5625 although the cookie is a square of 512 by 512.
        EXPECT_FLOAT_EQ(s.projector->aspectRatio(), 1080.0f / 1920.0f);
    }
}

TEST(Shadow_CmdBufCtrl, KeepsTheProjectorsInitialColour) {
    ShadowScene s;
    s.engine.Step();
    // Red is written after the first Step has taken the initial colour, so the next Step must
    // overwrite it. Changing the material's _Color while the component runs therefore does not
    // last.
    s.projectorMaterial->SetColor("_Color", {1, 0, 0, 1});
    s.engine.Step();
    EXPECT_EQ(s.projectorMaterial->GetColor("_Color"), (Color{0.2f, 0.2f, 0.2f, 0.5f}));
}

TEST(Shadow_CmdBufCtrl, WithoutACookieCameraMakesNoCookieAndPlacesNothing) {
    ShadowScene bare;
    // Cleared after SetTarget but before any frame, so the missing camera is met when the cookie
    // would first be made.
    bare.shadow->shadowProjectorCookieCamera = nullptr;
    bare.engine.RunFrames(3);
    EXPECT_EQ(bare.Cookie(), nullptr);
    EXPECT_EQ(RenderSystem::Current().TemporaryCreatedCount(), 0);
    EXPECT_EQ(FrameLog::Count(_Shadow_CmdBuf::CommandBufferName, FrameLog::Kind::DrawRenderer), 0);
    EXPECT_EQ(bare.projector->transform()->position(), Vector3{});  // placement skipped too
}

TEST(VaribleCtr, PublishesTheSceneGlobalsEachFrame) {
    Engine engine;
    auto* light = GameObject::Create("Light")->transform();
    // A turn of 90 degrees about x takes forward from (0, 0, 1) to (0, -1, 0), which is the y = -1
    // expected in _LightDir.
    light->SetLocalEulerAngles({90, 0, 0});  // pointing down
    auto* face = GameObject::Create("Face")->transform();
    face->SetPosition({1, 2, 3});
    auto* top = GameObject::Create("Top")->transform();
    top->SetPosition({0, 4, 0});
    auto* bottom = GameObject::Create("Bottom")->transform();
    bottom->SetPosition({0, -1, 0});
    auto* ctr = GameObject::Create("Globals")->AddComponent<VaribleCtr>();
    ctr->LightDir = light;
    ctr->FaceNormalOffset = face;
    ctr->SilkMaxY = top;
    ctr->SilkMinY = bottom;
    ctr->_GroundHeight = 0.25f;
    ctr->_ShadowFalloff = 0.75f;
    ctr->_PlanarShadowColor = {0.1f, 0.2f, 0.3f, 1};
    engine.Step();
    // The offset is published as a position, with w = 1, while the light direction below has w =
    // 0.
    EXPECT_EQ(Shader::GetGlobalVector("_AdjustNormalVector"), (Vector4{1, 2, 3, 1}));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("SilkMaxY"), 4);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("SilkMinY"), -1);
    // The test does not assign this colour, so the value is the component's default.
    EXPECT_EQ(Shader::GetGlobalColor("_DqshadowColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GroundHeight"), 0.25f);
    EXPECT_EQ(Shader::GetGlobalColor("_ShadowColor"), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ShadowFalloff"), 0.75f);
    const Vector4 dir = Shader::GetGlobalVector("_LightDir");
    EXPECT_NEAR(dir.y, -1, 1e-5f);
    EXPECT_EQ(dir.w, 0);

    // Without the offset the last value stays; with one silk bound missing neither is written.
    ctr->FaceNormalOffset = nullptr;
    ctr->SilkMinY = nullptr;
    // Both objects move, so a global that was still being written would change to 9 or 8.
    face->SetPosition({9, 9, 9});
    top->SetPosition({0, 8, 0});
    engine.Step();
    EXPECT_EQ(Shader::GetGlobalVector("_AdjustNormalVector"), (Vector4{1, 2, 3, 1}));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("SilkMaxY"), 4);
}

TEST(VaribleCtl, PublishesItsGlobalsOnceAtStart) {
    Engine engine;
    auto* light = GameObject::Create("Light")->transform();
    auto* ctl = GameObject::Create("Globals")->AddComponent<VaribleCtl>();
    // The fields are set before the first Step because that is when the values are published,
    // once.
    ctl->LightDir = light;
    ctl->MinBright = -0.5f;
    ctl->fPow = 2;
    engine.Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_CharactorScene"), 1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_MaxY"), 1.772f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_MinY"), -0.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_fPOW"), 2);
    // The light is not rotated, so its forward is (0, 0, 1).
    EXPECT_EQ(Shader::GetGlobalVector("_LightDir"), (Vector4{0, 0, 1, 0}));

    // Another writer may change the global after the start, and three more frames must not put the
    // 1 back. For the same reason the new fPow of 3 never reaches the shader, which keeps 2.
    Shader::SetGlobalFloat("_CharactorScene", 0);  // the room's scene controller
    ctl->fPow = 3;
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_CharactorScene"), 0);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_fPOW"), 2);
}
