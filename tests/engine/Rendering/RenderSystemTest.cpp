// The rendering layer on a real engine: cameras rendering in the frame loop by depth, command
// lists at camera events, image effects, the temporary texture pool, global values, compute
// dispatches and the GUI records, all read back from the frame log.
#include "engine/Rendering/RenderSystem.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/CameraCallbacks.h"
#include "engine/Rendering/ComputeShader.h"
#include "engine/Rendering/Graphics.h"
#include "engine/Rendering/LightProbes.h"
#include "engine/Rendering/Material.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// Cameras of lower depth render first, so the depth passed here decides a camera's place in the
// trace.
Camera* MakeCamera(const std::string& name, float depth) {
    auto* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->SetDepth(depth);
    return camera;
}

// "<source>:<kind>" for each logged entry, camera renders as "render <camera>".
std::vector<std::string> Trace() {
    std::vector<std::string> out;
    for (const auto& e : RenderSystem::Current().FrameLog()) {
        using K = RenderCommand::Kind;
        switch (e.command.kind) {
        // A camera render carries the name of the camera in the command itself, unlike the other
        // kinds, whose origin is in source.
        case K::RenderCamera: out.push_back("render " + e.command.name); break;
        case K::Blit: out.push_back(e.source + ":blit"); break;
        case K::SetGlobal: out.push_back(e.source + ":global " + e.command.name); break;
        case K::GetTemporaryRT: out.push_back(e.source + ":temp " + e.command.name); break;
        case K::Dispatch: out.push_back(e.source + ":dispatch " + e.command.name); break;
        // Kinds without a case of their own still leave an entry, so an unexpected command breaks
        // a comparison instead of going unnoticed.
        default: out.push_back(e.source + ":other"); break;
        }
    }
    return out;
}

// Writes what it sees of its camera's render into a shared list.
class Watcher final : public Behaviour, public CameraCallbacks, public ImageEffect {
public:
    // Must be set after AddComponent and before the first frame, because the hooks below use it
    // without a null check. The list belongs to the test.
    std::vector<std::string>* seen = nullptr;
    std::shared_ptr<Material> material;
    void OnPreRender() override { seen->push_back("pre"); }
    void OnPostRender() override { seen->push_back("post"); }
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination) override {
        // The width tells which image arrived: that of the camera's target or that of the screen.
        seen->push_back(source != nullptr ? "image " + std::to_string(source->width()) : "image none");
        // The effect itself has to fill the destination. The material is left null in this file,
        // which makes the blit a plain copy.
        Graphics::Blit(source, destination, material, 0);
    }
};

} // namespace

TEST(RenderSystem, CamerasRenderEachFrameByDepthWithTheirCommandListsInEventOrder) {
    Engine engine;
    // Created before "Early", so the trace shows that depth and not creation order decides.
    Camera* late = MakeCamera("Late", 5);
    Camera* early = MakeCamera("Early", -1);
    Camera* off = MakeCamera("Off", 0);
    off->SetEnabled(false);

    auto before = std::make_shared<CommandBuffer>("before effects");
    before->SetGlobalVector("_Dir", {1, 0, 0, 0});
    auto opaque = std::make_shared<CommandBuffer>("before opaque");
    opaque->SetGlobalFloat("_X", 1);
    auto last = std::make_shared<CommandBuffer>("after everything");
    last->SetGlobalFloat("_Y", 2);
    // The lists are attached in the reverse order of their events, so the expected trace can come
    // only from the events.
    early->AddCommandBuffer(CameraEvent::AfterEverything, last);
    early->AddCommandBuffer(CameraEvent::BeforeImageEffects, before);
    early->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, opaque);

    engine.Step();
    // The opaque list runs ahead of its camera's render entry, the other two after it, and all of
    // them before the next camera starts.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"before opaque:global _X", "render Early", "before effects:global _Dir",
                                                 "after everything:global _Y", "render Late"}));
    // The log alone would not show that the command ran; the global value does.
    EXPECT_EQ(Shader::GetGlobalVector("_Dir"), (Vector4{1, 0, 0, 0}));

    early->RemoveCommandBuffer(CameraEvent::BeforeImageEffects, before);
    EXPECT_EQ(early->commandBufferCount(), 2);
    early->RemoveAllCommandBuffers();
    off->Render();  // a disabled camera renders when asked
    engine.Step();
    // The log covers just the frame of the last Step: neither the first frame nor the render asked
    // for between the steps is in it, and with the lists removed no globals are left.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"render Early", "render Late"}));
    (void)late;
}

TEST(RenderSystem, ImageEffectsReadTheCameraImageAndCallbacksFrameTheRender) {
    Engine engine;
    Camera* camera = MakeCamera("Cam", 0);
    // A size unlike the 1080 by 1920 screen, so "image 64" below proves that the effect's source
    // follows the target texture.
    auto target = std::make_shared<RenderTexture>(64, 32, 16);
    camera->SetTargetTexture(target);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({1, 0, 0, 1});
    std::vector<std::string> seen;
    auto* watcher = camera->gameObject()->AddComponent<Watcher>();
    watcher->seen = &seen;

    engine.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"pre", "image 64", "post"}));
    EXPECT_EQ(target->GetPixel(3, 3), (Color{1, 0, 0, 1}));  // cleared, then copied through the effect
    const auto& pool = RenderSystem::Current();
    // The camera image came from the pool and must be back there once the frame is over.
    EXPECT_EQ(pool.TemporaryInUseCount(), 0);
    // Many frames make a leak visible: if one image were not returned per frame, the created count
    // would grow with them.
    engine.RunFrames(50);
    EXPECT_EQ(pool.TemporaryCreatedCount(), 1);  // the camera image is reused from the pool
}

TEST(RenderSystem, TemporaryTexturesAreReusedByDescriptorAndCounted) {
    Engine engine;
    auto& rs = RenderSystem::Current();
    auto a = RenderTexture::GetTemporary(128, 128, 0, RenderTextureFormat::RGB565);
    auto b = RenderTexture::GetTemporary(128, 128, 0, RenderTextureFormat::RGB565);
    // Equal descriptors do not mean sharing: while a is in use, the second request needs a texture
    // of its own.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->isTemporary());
    EXPECT_EQ(rs.TemporaryInUseCount(), 2);
    RenderTexture::ReleaseTemporary(a);
    // A second release must not put the texture on the free list twice, or two later requests
    // could be given the same one. The counts below stay at 1 and 1.
    RenderTexture::ReleaseTemporary(a);  // twice: harmless
    EXPECT_EQ(rs.TemporaryInUseCount(), 1);
    EXPECT_EQ(rs.TemporaryFreeCount(), 1);
    // Takes a from the free list, which is empty again afterwards; the later count of 0 free
    // relies on this.
    EXPECT_EQ(RenderTexture::GetTemporary(128, 128, 0, RenderTextureFormat::RGB565), a);
    auto c = RenderTexture::GetTemporary(128, 128, 16, RenderTextureFormat::RGB565);  // other depth: a new one
    EXPECT_NE(c, b);
    // These are a, b and c; the request answered with a created nothing.
    EXPECT_EQ(rs.TemporaryCreatedCount(), 3);
    auto own = std::make_shared<RenderTexture>(8, 8, 0);
    RenderTexture::ReleaseTemporary(own);  // not from the pool: ignored
    EXPECT_EQ(rs.TemporaryFreeCount(), 0);

    // A side must be at least 1 and at most MaxDimension, and 7 is not an accepted depth. The
    // constructor refuses each with an exception, so no such texture comes to exist.
    EXPECT_THROW(RenderTexture(0, 8, 0), std::invalid_argument);
    EXPECT_THROW(RenderTexture(8, RenderTexture::MaxDimension + 1, 0), std::invalid_argument);
    EXPECT_THROW(RenderTexture(8, 8, 7), std::invalid_argument);
}

TEST(RenderSystem, CommandListTemporariesLiveWhileTheListRuns) {
    Engine engine;
    auto rt = std::make_shared<RenderTexture>(16, 16, 0);
    CommandBuffer cmd("blur");
    // A size of -1 stands for the size of the camera, or of the screen when the list runs outside
    // a camera, as it does here.
    cmd.GetTemporaryRT("_TempImage", -1, -1, 0, FilterMode::Bilinear);
    cmd.Blit(rt, RenderTarget::Named("_TempImage"));
    cmd.SetGlobalTexture("_AddTex", RenderTarget::Named("_TempImage"));
    // Each run takes the temporary and gives it back without a release command in the list, so
    // three runs share one texture.
    for (int i = 0; i < 3; ++i) Graphics::ExecuteCommandBuffer(cmd);
    auto& rs = RenderSystem::Current();
    EXPECT_EQ(rs.TemporaryInUseCount(), 0);
    EXPECT_EQ(rs.TemporaryCreatedCount(), 1);
    const auto& log = rs.FrameLog();
    // Three commands in each of three runs.
    ASSERT_EQ(log.size(), 9u);
    EXPECT_EQ(log[0].command.width, 1080);  // -1: the screen without a camera
    EXPECT_EQ(log[0].command.height, 1920);
    // The global still refers to the texture after the list has ended. A global texture is a
    // variant, and std::get throws if it holds something other than a render texture.
    const auto added = std::get<std::shared_ptr<RenderTexture>>(Shader::GetGlobalTexture("_AddTex"));
    EXPECT_EQ(added->name(), "_TempImage");
}

TEST(RenderSystem, MaterialsAreCountedWhileTheyLive) {
    Engine engine;
    auto& rs = RenderSystem::Current();
    // The counts are compared with this baseline, so materials that the engine may hold itself do
    // not matter.
    const int before = rs.LiveMaterialCount();
    {
        auto shader = rs.AddShader("blur", 2);
        Material m(shader);
        // Copied before m is changed, so the checks below show that values and keywords are not
        // shared between the two.
        Material copy(m);
        m.SetFloat("_Width", 3);
        m.EnableKeyword("K");
        EXPECT_EQ(rs.LiveMaterialCount(), before + 2);
        EXPECT_EQ(copy.GetFloat("_Width"), 0);
        EXPECT_FALSE(copy.IsKeywordEnabled("K"));
        // The pass count comes from the shader, which was added with 2 passes.
        EXPECT_EQ(m.passCount(), 2);
        EXPECT_EQ(Shader::Find("blur"), shader);
        EXPECT_EQ(Shader::Find("missing"), nullptr);
    }
    EXPECT_EQ(rs.LiveMaterialCount(), before);
}

// Textures count while they hold pixel memory: from the first draw (a camera clearing into its
// target) or Create until Release or their end; copies of drawn textures count on their own.
TEST(RenderSystem, RenderTexturesAreCountedWhileTheyHoldPixelMemory) {
    Engine engine;
    auto& rs = RenderSystem::Current();
    const int before = rs.LiveTextureCount();
    auto target = std::make_shared<RenderTexture>(64, 32, 16);
    EXPECT_EQ(rs.LiveTextureCount(), before) << "no memory before the first draw";
    auto* camera = MakeCamera("Pet", 0);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetTargetTexture(target);
    // A step of zero time still renders a frame, and the camera's clear is the first draw into the
    // target.
    engine.Step(0);
    EXPECT_TRUE(target->IsCreated());
    EXPECT_EQ(rs.LiveTextureCount(), before + 1);
    engine.Step(0);
    EXPECT_EQ(rs.LiveTextureCount(), before + 1) << "drawing again reuses the memory";
    {
        // The source has been drawn, so the copy gets pixel memory of its own at once. The count
        // is now target plus copy.
        RenderTexture copy(*target);
        EXPECT_EQ(rs.LiveTextureCount(), before + 2);
        RenderTexture blank(8, 8, 0);
        blank.Create();
        // A second Create finds the memory already there and must not count again; the second
        // Release below must not count down twice either.
        blank.Create();
        EXPECT_EQ(rs.LiveTextureCount(), before + 3);
        blank.Release();
        blank.Release();
        EXPECT_EQ(rs.LiveTextureCount(), before + 2);
    }
    // The copy ended with the block. The blank texture had been released already, so its end takes
    // nothing more off the count.
    EXPECT_EQ(rs.LiveTextureCount(), before + 1);
    // Detached first, as a camera still drawing into the target would give it memory again on the
    // next frame.
    camera->SetTargetTexture(nullptr);
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    EXPECT_EQ(rs.LiveTextureCount(), before);
    target->Create();
    // Drops the test's own handle while the memory is held. The frame log may still hold the
    // texture, hence the step that follows.
    target.reset();
    engine.Step(0);  // the last frame's log let go of what it drew into
    EXPECT_EQ(rs.LiveTextureCount(), before) << "a texture that ends gives its memory back";
}

TEST(RenderSystem, ComputeDispatchesAreLoggedAndKernelBodiesRun) {
    Engine engine;
    // A kernel's index is its place in this list: CSBright is 0 and BlurMain is 1.
    auto compute = std::make_shared<ComputeShader>("Bloom", std::vector<std::string>{"CSBright", "BlurMain"});
    EXPECT_EQ(compute->FindKernel("BlurMain"), 1);
    EXPECT_THROW((void)compute->FindKernel("Nope"), std::invalid_argument);
    // Two elements of four bytes each; a count of zero is refused at the end of the test.
    auto buffer = std::make_shared<ComputeBuffer>(2, 4);
    compute->SetBuffer(0, "data", buffer);
    // The body finds its buffer by the name bound to the same kernel, and at() throws if the
    // binding is absent. It stores the first group count, so 27 in byte 0 proves that it ran with
    // the arguments of the dispatch.
    compute->SetKernelBody("CSBright", [](ComputeShader& cs, int kernel, std::array<int, 3> groups) {
        cs.bindings(kernel).buffers.at("data")->Bytes()[0] = static_cast<uint8_t>(groups[0]);
    });
    compute->Dispatch(0, 27, 48, 1);
    // This kernel has no body, so its dispatch is logged and does nothing else.
    compute->Dispatch(1, 1, 1, 1);
    EXPECT_EQ(buffer->Bytes()[0], 27);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Bloom:dispatch CSBright", "Bloom:dispatch BlurMain"}));
    EXPECT_EQ(RenderSystem::Current().FrameLog()[0].command.groups, (std::array<int, 3>{27, 48, 1}));
    EXPECT_THROW(ComputeBuffer(0, 4), std::invalid_argument);
}

TEST(RenderSystem, LightProbesSampleTheNearestProbeAndEvaluateTheHarmonics) {
    Engine engine;
    SphericalHarmonicsL2 up;
    // The first index is the colour channel and the second the coefficient: 0 is the constant
    // term, 1 the one that grows along y.
    up(0, 0) = 1;  // constant red
    up(1, 1) = 2;  // green along +y
    SphericalHarmonicsL2 far;
    far(2, 0) = 1;
    LightProbes::Add({0, 0, 0}, up);
    LightProbes::Add({10, 0, 0}, far);
    SphericalHarmonicsL2 sample;
    // The squared distance is 2 to the first probe and 81 + 1 = 82 to the second. The nearest is
    // taken whole, not blended, so the sample equals it exactly.
    LightProbes::GetInterpolatedProbe({1, 1, 0}, nullptr, sample);
    EXPECT_EQ(sample, up);
    const Color c = sample.Evaluate({0, 1, 0});
    // The constant term weighs 0.282095 in each direction. Green is 2 * 0.488603 * y, about 0.977
    // looking up.
    EXPECT_NEAR(c.r, 0.282095f, 1e-6f);
    EXPECT_NEAR(c.g, 2 * 0.488603f, 1e-6f);
    // Looking down turns the sign, and the negative value is returned as it is, not clamped to
    // zero.
    EXPECT_NEAR(sample.Evaluate({0, -1, 0}).g, -2 * 0.488603f, 1e-6f);
}
