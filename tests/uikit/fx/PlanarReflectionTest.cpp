// The planar reflection and the fly camera on a real engine: where the mirrored camera renders
// from, what it renders into and when, the blur passes, the height mask and the globals the
// floor's shader reads.
#include "uikit/fx/PlanarReflection.h"

#include "engine/Debug/Console.h"
#include "engine/Debug/GUI.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Rendering/Shader.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "tests/uikit/support/FrameLog.h"
#include "uikit/fx/FreeCamera.h"
#include "uikit/UIKitComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// A small engine with a main camera at height 5 and a floor object that mirrors it. The engine is
// declared first, so it exists before the objects made in the constructor and goes away after the
// other members. Fields set between construction and the first Step already apply to the first
// mirrored render.
struct Room {
    Engine engine;
    Camera* main = nullptr;
    PlanarReflection* reflection = nullptr;

    // The floor object stays at the origin, so the mirror plane lies near y = 0 and the expected
    // eye heights depend only on the camera's height and the clip offset. Clearing the console
    // matters to the tests that search its lines afterwards.
    explicit Room(LaunchSettings settings = Small()) : engine(std::move(settings)) {
        Console::SetEcho(false);
        Console::Clear();
        main = GameObject::Create("Main Camera")->AddComponent<Camera>();
        main->transform()->SetPosition({0, 5, -10});
        GameObject* floor = GameObject::Create("System");
        reflection = floor->AddComponent<PlanarReflection>();
        reflection->m_Camera = main;
    }
    // Echo is a static setting of the console, so it is put back for the tests that run next.
    ~Room() { Console::SetEcho(true); }

    // Static, so that a test can start an engine of this size without the camera and floor that a
    // Room adds.
    static LaunchSettings Small() {
        LaunchSettings s;
        s.screenWidth = 108;
        s.screenHeight = 192;
        return s;
    }

    // The hidden camera's name carries the component's instance id, which keeps renders of other
    // reflections out of the result. The log holds the last frame only: after several steps the
    // tests still expect a single render, or two with the height mask on.
    [[nodiscard]] std::vector<FrameLog::Entry> MirrorRenders() const {
        return FrameLog::From("RPR_Camera_" + std::to_string(reflection->InstanceId()), FrameLog::Kind::RenderCamera);
    }
};

// A view matrix takes world points to camera space, where the eye is the origin, so the inverse
// maps the origin back to the eye's world position. Reading the matrix and not a transform matters
// here, because the hidden camera's transform is back at the source position after the render.
Vector3 EyeOf(const Matrix4x4& view) { return view.inverse().MultiplyPoint3x4({0, 0, 0}); }

} // namespace

TEST(PlanarReflection, RendersFromTheCameraMirroredThroughThePlaneRaisedByTheClipOffset) {
    Room r;
    // With every layer bit set, a bit missing from the recorded mask must have been removed by the
    // component itself.
    r.reflection->m_ReflectLayers = ~0;
    r.engine.Step();
    const auto renders = r.MirrorRenders();
    ASSERT_EQ(renders.size(), 1u);
    const auto& draw = renders[0].command;
    const Vector3 eye = EyeOf(draw.view);
    EXPECT_NEAR(eye.x, 0, 1e-4f);
    // The plane lies at y = 0.07, and mirroring a height h through it gives 2 * 0.07 - h. For the
    // camera at 5 that is 0.14 - 5 = -4.86. A horizontal plane leaves x and z as they are.
    EXPECT_NEAR(eye.y, -4.86f, 1e-4f);
    EXPECT_NEAR(eye.z, -10, 1e-4f);
    // Mirroring flips the winding of triangles, so the draw needs inverted culling. The global
    // flag has to be off again after the step, or cameras that render later would cull the wrong
    // faces.
    EXPECT_TRUE(draw.invertCulling);
    EXPECT_FALSE(GL::invertCulling());
    // Bit 4 is cleared from the all-ones mask, so layer 4 stays out of the reflection even when
    // m_ReflectLayers asks for it.
    EXPECT_EQ(draw.cullingMask, ~(1 << 4));
    EXPECT_EQ(draw.target.texture, r.reflection->m_RTReflectionColor);

    // The oblique near plane lies on the mirror plane: a point on it sits at clip depth -1.
    const Vector4 onPlane = draw.projection * (draw.view * Vector4(0.3f, 0.07f, 2, 1));
    // The perspective projection leaves clip coordinates undivided, hence the division by w. Only
    // y = 0.07 puts the point on the plane; its x and z are arbitrary.
    EXPECT_NEAR(onPlane.z / onPlane.w, -1, 1e-3f);

    const auto& color = r.reflection->m_RTReflectionColor;
    const std::string id = std::to_string(r.reflection->InstanceId());
    EXPECT_EQ(color->name(), "RPR_RTColor_" + id);
    EXPECT_EQ(r.reflection->m_RTHeightAtten->name(), "RPR_RTAtten_" + id);
    EXPECT_EQ(r.reflection->m_RTOriginalReflectionColor->name(), "RPR_RTOrigColor_" + id);
    for (const auto* t : {&r.reflection->m_RTReflectionColor, &r.reflection->m_RTHeightAtten, &r.reflection->m_RTOriginalReflectionColor}) {
        EXPECT_EQ((*t)->width(), 512);
        EXPECT_EQ((*t)->height(), 512);
        EXPECT_EQ((*t)->depth(), 16);
        EXPECT_TRUE((*t)->isPowerOfTwo());
    }
    // Each global is compared with its own texture, so swapping the two images would fail here,
    // which a plain null check would miss.
    EXPECT_EQ(Shader::GetGlobalTexture("_ReflectionTex"), ShaderTexture(color));
    EXPECT_EQ(Shader::GetGlobalTexture("_SharpReflectionTex"), ShaderTexture(r.reflection->m_RTOriginalReflectionColor));
    EXPECT_EQ(Shader::GetGlobalColor("_ReflectionTint"), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(Shader::IsKeywordEnabled("RPR_HEIGHT_ATTEN"));
    // The hidden camera is back at the source camera's position and renders only when asked.
    EXPECT_EQ(r.reflection->m_ReflectionCamera->transform()->position(), (Vector3{0, 5, -10}));
    EXPECT_FALSE(r.reflection->m_ReflectionCamera->enabled());
}

// A template names the camera by its object's path from the reflection's root: each instance
// mirrors its own copy of the camera, and a path to nothing renders nothing.
TEST(PlanarReflection, TemplatesNameTheCameraByItsPathAndEachInstanceFindsItsOwn) {
    Engine engine(Room::Small());
    Console::SetEcho(false);
    // Registration has to come before Instantiate, which needs the registry to turn the type name
    // in the template into a component.
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    // Each call builds a separate tree with its own Rig/Main Camera, and puts the path text into
    // m_Camera. The height is set after instantiation, so one template gives cameras that can be
    // told apart by their mirrored eyes.
    const auto room = [](const char* cameraPath, float height) {
        GameObject* root = TemplateReader::Instantiate(std::string(R"({"name": "Room", "children": [
            {"name": "Rig", "children": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]},
            {"name": "System", "components": [{"type": "PlanarReflection", "m_Camera": ")") + cameraPath + R"("}]}]})");
        root->transform()->Find("Rig/Main Camera")->SetPosition({0, height, -10});
        return root;
    };
    GameObject* first = room("Rig/Main Camera", 5);
    GameObject* second = room("Rig/Main Camera", 3);
    // This tree does hold a camera, at height 4, but under another path. The empty reference
    // checked below shows that the lookup does not fall back to it.
    GameObject* lost = room("Rig/No Camera", 4);
    engine.Step();
    // ASSERT_EQ returns from this lambda only, so the later checks and the echo reset at the end
    // of the test still run. The heights follow 0.14 - h: 5 gives -4.86 and 3 gives -2.86, so a
    // reflection bound to the other instance's camera would fail.
    const auto check = [](GameObject* root, float mirroredHeight) {
        auto* reflection = root->transform()->Find("System")->gameObject()->GetComponent<PlanarReflection>();
        EXPECT_EQ(reflection->m_Camera.Get(), root->transform()->Find("Rig/Main Camera")->gameObject()->GetComponent<Camera>());
        const auto renders = FrameLog::From("RPR_Camera_" + std::to_string(reflection->InstanceId()), FrameLog::Kind::RenderCamera);
        ASSERT_EQ(renders.size(), 1u);
        EXPECT_NEAR(EyeOf(renders[0].command.view).y, mirroredHeight, 1e-4f);
    };
    check(first, -4.86f);
    check(second, -2.86f);
    auto* nowhere = lost->transform()->Find("System")->gameObject()->GetComponent<PlanarReflection>();
    EXPECT_FALSE(nowhere->m_Camera);
    EXPECT_TRUE(FrameLog::From("RPR_Camera_" + std::to_string(nowhere->InstanceId()), FrameLog::Kind::RenderCamera).empty());
    EXPECT_EQ(nowhere->m_RTReflectionColor, nullptr);
    Console::SetEcho(true);
}

// Modes set on the source before a step must be on the hidden camera after it. The aspect is
// compared with the main camera's because the mirror image has to be projected in the screen's
// shape, although its texture is square.
TEST(PlanarReflection, CopiesTheSourceCamerasModes) {
    Room r;
    r.main->SetFieldOfView(42);
    r.main->SetNearClipPlane(0.5f);
    r.main->SetFarClipPlane(80);
    r.main->SetClearFlags(CameraClearFlags::SolidColor);
    r.main->SetBackgroundColor({0, 0, 1, 1});
    r.engine.Step();
    const Camera* mirror = r.reflection->m_ReflectionCamera.Get();
    EXPECT_FLOAT_EQ(mirror->fieldOfView(), 42);
    EXPECT_FLOAT_EQ(mirror->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(mirror->farClipPlane(), 80);
    EXPECT_EQ(mirror->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(mirror->backgroundColor(), (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(mirror->aspect(), r.main->aspect());
}

// The period takes effect with IsOpenRenderProfilling on; tests that leave the flag alone see a
// render in each step. A quarter second is 7.5 frames at 30 fps: seven steps make 0.233 s, which
// is too short, and eight make 0.267 s.
TEST(PlanarReflection, RendersEveryEighthFrameWithAPeriodOfAQuarterSecondAt30Fps) {
    Room r;
    r.reflection->IsOpenRenderProfilling = true;
    r.reflection->RenderFrequncy = 0.25f;
    std::vector<int> rendered;
    for (int frame = 1; frame <= 40; ++frame) {
        r.engine.Step(1.0 / 30.0);
        if (!r.MirrorRenders().empty()) rendered.push_back(frame);
    }
    // Frame 9 comes eight steps after frame 1, and the others follow at the same distance. The
    // next render would be frame 41, past the end of the loop.
    EXPECT_EQ(rendered, (std::vector<int>{9, 17, 25, 33}));
}

TEST(PlanarReflection, RemakesAllThreeTexturesWhenTheSizeChanges) {
    Room r;
    r.engine.Step();
    // A copy, not a reference: it keeps naming the first texture after the component replaces its
    // own, so the comparisons below tell a kept texture from a remade one.
    const auto color = r.reflection->m_RTReflectionColor;
    r.engine.Step();
    EXPECT_EQ(r.reflection->m_RTReflectionColor, color);
    r.reflection->m_TextureSize = 256;
    r.engine.Step();
    EXPECT_NE(r.reflection->m_RTReflectionColor, color);
    for (const auto* t : {&r.reflection->m_RTReflectionColor, &r.reflection->m_RTHeightAtten, &r.reflection->m_RTOriginalReflectionColor}) {
        EXPECT_EQ((*t)->width(), 256);
        EXPECT_EQ((*t)->height(), 256);
    }
}

TEST(PlanarReflection, BlursWithTheChosenMaterialAndPasses) {
    struct Case {
        const char* name;
        PlanarReflection::Blurtype type;
        int iterations;
        float interpolation;
        // One entry for each blit that uses a material; -1 is what the log holds for the single
        // noise draw.
        std::vector<int> passes;
        std::vector<std::pair<std::string, float>> values;  // per draw through the material
    };
    // GossBlur draws pass 0 and then pass 1 in each iteration, with _Radius = (i + 1) *
    // interpolation for i from 0. Three iterations at 0.5 give 0.5, 1.0 and 1.5, each twice.
    // NoiseBlur draws once even though two iterations are asked for.
    const Case cases[] = {
        {"GossBlur", PlanarReflection::Blurtype::GossBlur, 3, 0.5f, {0, 1, 0, 1, 0, 1},
         {{"_Radius", 0.5f}, {"_Radius", 0.5f}, {"_Radius", 1.0f}, {"_Radius", 1.0f}, {"_Radius", 1.5f}, {"_Radius", 1.5f}}},
        {"NoiseBlur", PlanarReflection::Blurtype::NoiseBlur, 2, 1.0f, {-1}, {{"_NoiseScale", 20.0f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Room r;
        auto& rs = RenderSystem::Current();
        // The component finds its materials by resource name, so both are registered before the
        // Step. The first shader needs two passes because GossBlur draws with passes 0 and 1.
        rs.AddMaterialResource("Blur", std::make_shared<Material>(rs.AddShader("Realtime Planar Reflections/Blur", 2)));
        rs.AddMaterialResource("BlurNoise", std::make_shared<Material>(rs.AddShader("NOISEOFFSET")));
        r.reflection->B_EnableBlur = true;
        r.reflection->blurtype = c.type;
        r.reflection->m_Iterations = c.iterations;
        r.reflection->m_Interpolation = c.interpolation;
        r.engine.Step();
        std::vector<int> passes;
        std::vector<std::pair<std::string, float>> values;
        for (const auto& e : FrameLog::From("Graphics", FrameLog::Kind::Blit)) {
            // A blit without a material is a plain copy and does not count as a blur draw.
            if (e.command.material == nullptr) continue;
            passes.push_back(e.command.pass);
            // The value comes from the snapshot logged with the draw. After the frame the material
            // itself would show only the last value written, such as a radius of 1.5. The
            // property's name is taken from the case's first entry.
            values.emplace_back(c.values.front().first, e.command.materialValues.Get<float>(c.values.front().first));
        }
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(values, c.values);
        if (c.type == PlanarReflection::Blurtype::NoiseBlur) {
            EXPECT_FLOAT_EQ(r.reflection->m_BlurMat->GetFloat("_NoiseStrenth"), 0.1f);
        }
        // Temporary textures taken during the frame must all be returned, or their number would
        // grow with each blurred render.
        EXPECT_EQ(rs.TemporaryInUseCount(), 0);
    }
}

TEST(PlanarReflection, HeightMaskRendersAgainWithTheReplacementShader) {
    Room r;
    // The replacement shader is looked up by name, so it has to be registered before the first
    // Step.
    RenderSystem::Current().AddShader("Realtime Planar Reflections/Height Atten");
    r.reflection->m_EnableHeightSharp = true;
    r.reflection->m_HeightPower = 2;
    r.reflection->m_HeightAdd = 3;
    r.engine.Step();
    const auto renders = r.MirrorRenders();
    // The colour render comes first and the mask second, both from the same hidden camera, which
    // is why index 1 is the mask below.
    ASSERT_EQ(renders.size(), 2u);
    EXPECT_EQ(renders[1].command.replacementShader, "Realtime Planar Reflections/Height Atten");
    EXPECT_EQ(renders[1].command.target.texture, r.reflection->m_RTHeightAtten);
    // Pixels that no object covers keep the background, so black gives them a mask value of 0.
    EXPECT_EQ(renders[1].command.backgroundColor, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(Shader::IsKeywordEnabled("RPR_HEIGHT_ATTEN"));
    EXPECT_EQ(Shader::GetGlobalTexture("_HeightAttenTex"), ShaderTexture(r.reflection->m_RTHeightAtten));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_HPower"), 2);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_HADD"), 3);

    // The keyword is global and stays on until something turns it off. Were it left on, the
    // floor's shader would go on using a mask that is no longer drawn.
    r.reflection->m_EnableHeightSharp = false;
    r.engine.Step();
    EXPECT_FALSE(Shader::IsKeywordEnabled("RPR_HEIGHT_ATTEN"));
}

TEST(PlanarReflection, DisablingFreesTexturesAndCameraAndEnablingResumes) {
    Room r;
    r.engine.Step();
    const std::string cameraName = "RPR_Camera_" + std::to_string(r.reflection->InstanceId());
    ASSERT_NE(GameObject::Find(cameraName), nullptr);
    // No Step runs between this call and the checks, so textures and camera have to be freed
    // inside SetEnabled itself and not on the next frame.
    r.reflection->SetEnabled(false);
    EXPECT_EQ(r.reflection->m_RTReflectionColor, nullptr);
    EXPECT_EQ(r.reflection->m_RTHeightAtten, nullptr);
    EXPECT_FALSE(r.reflection->m_ReflectionCamera);
    EXPECT_EQ(GameObject::Find(cameraName), nullptr);
    r.engine.Step();
    EXPECT_TRUE(r.MirrorRenders().empty());
    r.reflection->SetEnabled(true);
    r.engine.Step();
    EXPECT_EQ(r.MirrorRenders().size(), 1u);
}

// The room's low quality level disables the reflection to get its memory back: the three
// textures give up their pixels, even though the floor's globals still name them.
TEST(PlanarReflection, DisablingReleasesTheTexturesPixelMemory) {
    Room r;
    RenderSystem::Current().AddShader("Realtime Planar Reflections/Height Atten");
    r.reflection->m_EnableHeightSharp = true;
    auto& rs = RenderSystem::Current();
    // Counted before the first Step, so that the differences below come from the reflection's own
    // textures.
    const int before = rs.LiveTextureCount();
    r.engine.Step();
    // This copy and the shader global both refer to the texture after the component lets go of it.
    // The live count must fall all the same, so the component has to release the pixels explicitly
    // and cannot rely on the last owner going away.
    const auto color = r.reflection->m_RTReflectionColor;
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(rs.LiveTextureCount(), before + 3);

    r.reflection->SetEnabled(false);
    EXPECT_EQ(rs.LiveTextureCount(), before);
    EXPECT_EQ(Shader::GetGlobalTexture("_ReflectionTex"), ShaderTexture(color));
    EXPECT_FALSE(color->IsCreated());

    r.reflection->SetEnabled(true);
    r.engine.Step();
    EXPECT_EQ(rs.LiveTextureCount(), before + 3);
    r.reflection->m_TextureSize = 256;  // remade: the old three go at once
    r.engine.Step();
    // If the old textures stayed live beside the new ones, the count would be before + 6.
    EXPECT_EQ(rs.LiveTextureCount(), before + 3);
}

// Sizes outside 1 to 1024 are clamped for the blur's texture as for the mirror textures.
TEST(PlanarReflection, BlursAtTheClampedSize) {
    for (const int size : {0, -5, 4000}) {
        SCOPED_TRACE(size);
        Room r;
        auto& rs = RenderSystem::Current();
        rs.AddMaterialResource("Blur", std::make_shared<Material>(rs.AddShader("Realtime Planar Reflections/Blur", 2)));
        r.reflection->B_EnableBlur = true;
        r.reflection->blurtype = PlanarReflection::Blurtype::GossBlur;
        r.reflection->m_TextureSize = size;
        // The second frame meets the textures made by the first, so it covers the path where
        // nothing has to be remade.
        for (int frame = 0; frame < 2; ++frame) {
            r.engine.Step();
            EXPECT_EQ(r.MirrorRenders().size(), 1u);
            int blurs = 0;
            for (const auto& e : FrameLog::From("Graphics", FrameLog::Kind::Blit)) {
                if (e.command.material == nullptr) continue;
                ++blurs;
                ASSERT_NE(e.command.target.texture, nullptr);
                // The blur target is compared with the mirror texture's actual width and not with
                // m_TextureSize, which keeps its raw value, such as 4000.
                EXPECT_EQ(e.command.target.texture->width(), r.reflection->m_RTReflectionColor->width());
            }
            // m_Iterations keeps its default here, which gives one pair of passes.
            EXPECT_EQ(blurs, 2);
        }
        // A refused texture size is reported on the console with this text, so its absence shows
        // that no size went through unclamped.
        for (const auto& line : Console::Lines()) EXPECT_EQ(line.text.find("render texture size"), std::string::npos) << line.text;
    }
}

TEST(PlanarReflection, AFailedRenderDoesNotStopLaterOnes) {
    Room r;
    // This step makes sure that the hidden camera exists before a command buffer is added to it.
    r.engine.Step();
    auto broken = std::make_shared<CommandBuffer>("broken");
    broken->GetTemporaryRT("_Huge", RenderTexture::MaxDimension + 1, 4);  // refused when it runs
    r.reflection->m_ReflectionCamera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, broken);
    r.engine.Step();
    // The buffer fails before the camera's render is logged, so the frame shows no mirrored render
    // at all.
    EXPECT_TRUE(r.MirrorRenders().empty());
    bool reported = false;
    for (const auto& line : Console::Lines()) reported |= line.text.find("render texture size") != std::string::npos;
    EXPECT_TRUE(reported);
    // Both are shared state that outlives the failed render, so the failing path has to reset them
    // too. Culling left inverted would spoil the cameras that render next.
    EXPECT_FALSE(PlanarReflection::s_InsideRendering());
    EXPECT_FALSE(GL::invertCulling());
    // The buffer stays attached and would fail again in each frame, so it goes before recovery is
    // checked.
    r.reflection->m_ReflectionCamera->RemoveAllCommandBuffers();
    r.engine.Step();
    EXPECT_EQ(r.MirrorRenders().size(), 1u);
}

TEST(PlanarReflection, NothingRendersWithoutASourceCamera) {
    Room r;
    // The field is cleared before any frame runs, so the null texture below means that none was
    // made, not that one was freed.
    r.reflection->m_Camera = nullptr;
    r.engine.RunFrames(3);
    EXPECT_TRUE(FrameLog::OfKind(FrameLog::Kind::RenderCamera).size() == 1u);  // the main camera only
    EXPECT_EQ(r.reflection->m_RTReflectionColor, nullptr);
}

TEST(FreeCamera, TheLastHeldKeyInOrderWinsAndTheMouseTurnsIt) {
    Engine engine;
    GameObject* go = GameObject::Create("Fly");
    auto* fly = go->AddComponent<FreeCamera>();
    // The object was created without a camera, so adding FreeCamera must bring one along.
    ASSERT_NE(go->GetComponent<Camera>(), nullptr);
    fly->m_MoveSpeed = 3;
    fly->m_RotateSpeed = 0.01f;
    // With both keys held only Q acts: y moves by 3 * 0.5 = 1.5 while z stays 0, so the directions
    // are not added up. Once Q is released, W moves z by the same 1.5.
    InputScript::PressKey(KeyCode::W);
    InputScript::PressKey(KeyCode::Q);
    engine.Step(0.5);
    EXPECT_NEAR(go->transform()->position().y, 1.5f, 1e-5f);
    EXPECT_NEAR(go->transform()->position().z, 0, 1e-5f);
    InputScript::ReleaseKey(KeyCode::Q);
    engine.Step(0.5);
    EXPECT_NEAR(go->transform()->position().z, 1.5f, 1e-5f);
    InputScript::ReleaseKey(KeyCode::W);

    // The step after this move fixes the starting point. Without it the jump to (100, 100) would
    // count as mouse travel in the frame that is checked.
    InputScript::MoveMouse({100, 100});
    engine.Step();
    InputScript::PressMouseButton(0);
    InputScript::MoveMouse({110, 100});  // 10 px right: the horizontal axis reads 1
    engine.Step();
    // The expected angle is 359 times the product of axis and speed: 1 * 0.01 * 359 = 3.59. A
    // factor of 360 would give 3.6, which the tolerance of 0.001 rejects.
    EXPECT_NEAR(go->transform()->eulerAngles().y, 3.59f, 1e-3f);
}

TEST(FreeCamera, ShowsTheReflectionTexturesOverTheScreen) {
    Room r;
    RenderSystem::Current().AddShader("Realtime Planar Reflections/Height Atten");
    r.reflection->m_EnableHeightSharp = true;
    auto* fly = r.main->gameObject()->AddComponent<FreeCamera>();
    r.engine.Step();
    EXPECT_TRUE(GUISystem::Current().items().empty());
    fly->m_ShowInternalMaps = true;
    r.engine.Step();
    const auto& gui = GUISystem::Current().items();
    ASSERT_EQ(gui.size(), 3u);
    // The maps stand in a row, 128 wide with gaps of 10, so the second starts at 10 + 128 + 10 =
    // 148. The size is fixed and does not shrink to this screen, which is only 108 wide.
    EXPECT_EQ(gui[0].position, (Rect{10, 10, 128, 128}));
    EXPECT_EQ(gui[0].texture, ShaderTexture(r.reflection->m_RTReflectionColor));
    EXPECT_EQ(gui[1].position, (Rect{148, 10, 128, 128}));
    EXPECT_EQ(gui[2].texture, ShaderTexture(r.reflection->m_RTHeightAtten));
}

TEST(UIKitComponents, CopiesOfTemplatesKeepTheAuthoredFields) {
    Room r;
    QuenFramework::UI::RegisterUIKitComponents(ComponentRegistry::Current());
    auto tree = GameObject::CreateTemplate("System");
    auto* authored = tree->AddComponent<PlanarReflection>();
    // The camera lies outside the template's tree, so the copy must keep the reference to this
    // same camera.
    authored->m_Camera = r.main;
    authored->m_TextureSize = 128;
    authored->IsOpenRenderProfilling = true;
    GameObject* copy = Object::Instantiate(*tree);
    auto* reflection = copy->GetComponent<PlanarReflection>();
    ASSERT_NE(reflection, nullptr);
    EXPECT_EQ(reflection->m_Camera.Get(), r.main);
    EXPECT_EQ(reflection->m_TextureSize, 128);
    EXPECT_TRUE(reflection->IsOpenRenderProfilling);
    // The hidden camera and the textures are named after the instance id, so two reflections
    // sharing an id could not be told apart by name.
    EXPECT_NE(reflection->InstanceId(), r.reflection->InstanceId());
    // Templates name component types by these strings, so the spelling has to match the
    // registration exactly, odd or not.
    for (const char* name : {"Shadow_CmdBufCtrl", "VaribleCtr", "VaribleCtl", "GlowObject", "CustomBloom", "Blur", "PostProcessing", "FreeCamera"}) {
        EXPECT_TRUE(ComponentRegistry::Current().IsRegistered(name)) << name;
    }
}
