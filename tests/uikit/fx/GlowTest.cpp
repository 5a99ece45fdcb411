// Glow, screen bloom and the post-processing pass on a real engine, read back from the command
// lists they record and the frame log of what ran.
#include "uikit/fx/Blur.h"
#include "uikit/fx/CustomBloom.h"
#include "uikit/fx/GlowObject.h"
#include "uikit/fx/PostProcessing.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/RenderSystem.h"
#include "tests/uikit/support/FrameLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

struct CameraScene {
    Engine engine;
    Camera* main = nullptr;

    // The console's lines are static and outlive a scene, so they are cleared here; otherwise the
    // counts below would include earlier tests' output. The engine member is built before this
    // body runs and creates the camera.
    explicit CameraScene(LaunchSettings settings = {}) : engine(std::move(settings)) {
        Console::SetEcho(false);
        Console::Clear();
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        main = go->AddComponent<Camera>();
    }
    // This body runs before the members are destroyed, so echo is already back on while the engine
    // shuts down.
    ~CameraScene() { Console::SetEcho(true); }

    CustomBloom* AddBloom() {
        auto* bloom = main->gameObject()->AddComponent<CustomBloom>();
        return bloom;
    }

    // Counts lines whose whole text matches; a line that merely contains the text is not counted.
    static int Lines(const std::string& text) {
        int n = 0;
        for (const auto& line : Console::Lines()) n += line.text == text ? 1 : 0;
        return n;
    }
    static int Warnings() {
        int n = 0;
        for (const auto& line : Console::Lines()) n += line.level == ConsoleLevel::Warning ? 1 : 0;
        return n;
    }
};

// The renderer is added first because the glow marker collects renderers when it is created.
// Colour and scale may follow later: they are read when a frame records its draws.
GlowObject* Glowing(const std::string& name, Color color, float scale) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshRenderer>();
    auto* glow = go->AddComponent<GlowObject>();
    glow->color = color;
    glow->scale = scale;
    return glow;
}

} // namespace

TEST(CustomBloom, BlursTheGlowTextureInWideningRoundsBeforeTheMainCamerasEffects) {
    CameraScene s;
    CustomBloom* bloom = s.AddBloom();
    EXPECT_EQ(s.main->depthTextureMode() & DepthTextureDepth, DepthTextureDepth);
    // The texture can be checked before any step because the component sets itself up while it is
    // being added.
    EXPECT_EQ(bloom->rt->width(), 1080);
    EXPECT_EQ(bloom->rt->height(), 1920);
    EXPECT_EQ(bloom->rt->depth(), 0);
    // Attached at creation and at the first enable: once each.
    EXPECT_EQ(s.main->GetCommandBuffers(CameraEvent::BeforeImageEffects),
              (std::vector<std::shared_ptr<CommandBuffer>>{bloom->_blurCmd, bloom->_blendCmd}));

    s.engine.Step();
    std::vector<Vector4> dirs;
    // The blur list sets other globals too, so only the direction entries are kept, in the order
    // they ran.
    for (const auto& e : FrameLog::From(CustomBloom::BlurListName, FrameLog::Kind::SetGlobal)) {
        if (e.command.name == "_Dir") dirs.push_back(std::get<Vector4>(e.command.value));
    }
    // Round i blurs vertically with (0, i) and then horizontally with (i, 0). Three rounds give
    // these six directions, and the same six blits below.
    EXPECT_EQ(dirs, (std::vector<Vector4>{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 2, 0, 0}, {2, 0, 0, 0}, {0, 3, 0, 0}, {3, 0, 0, 0}}));
    const auto blits = FrameLog::From(CustomBloom::BlurListName, FrameLog::Kind::Blit);
    ASSERT_EQ(blits.size(), 6u);
    // Each round goes from the glow texture to the temporary image and back, so the result is in
    // the glow texture again, where the next round and the final blend read it.
    EXPECT_EQ(blits[0].command.source.texture, bloom->rt);
    EXPECT_EQ(blits[0].command.target, RenderTarget::Named("_TempImage"));
    EXPECT_EQ(blits[1].command.target.texture, bloom->rt);
    EXPECT_EQ(blits[0].command.material, bloom->_blurMat);
    EXPECT_EQ(std::get<std::shared_ptr<RenderTexture>>(Shader::GetGlobalTexture("_AddTex")), bloom->rt);
    EXPECT_EQ(FrameLog::Count(CustomBloom::BlendListName, FrameLog::Kind::Blit), 1);
    EXPECT_EQ(bloom->_blurMat->GetInt("_SamplingIteration"), 3);
    EXPECT_FLOAT_EQ(bloom->_blurMat->GetFloat("_Width"), 3);
    EXPECT_FLOAT_EQ(bloom->_blurMat->GetFloat("_Strength"), 1);

    // Rounds are fixed at creation; only the material values follow later changes.
    bloom->samplingIteration = 5;
    bloom->glowWidth = 4;
    s.engine.Step();
    // The blur list was recorded with three rounds, so it still makes 3 * 2 = 6 blits although the
    // material now reads 5.
    EXPECT_EQ(FrameLog::Count(CustomBloom::BlurListName, FrameLog::Kind::Blit), 6);
    EXPECT_EQ(bloom->_blurMat->GetInt("_SamplingIteration"), 5);
    EXPECT_FLOAT_EQ(bloom->_blurMat->GetFloat("_Width"), 4);
}

TEST(CustomBloom, DrawsGlowObjectsLastRegisteredFirstWithoutParticles) {
    CameraScene s;
    s.AddBloom();
    GlowObject* a = Glowing("A", {1, 0, 0, 1}, 1.5f);
    // B with a particle system below it, made before its glow marker collects the renderers.
    GameObject* bObject = GameObject::Create("B");
    bObject->AddComponent<MeshRenderer>();
    GameObject* particles = GameObject::Create("Particles");
    // The particle object must be a child before the glow marker is added, or its renderer would
    // not be collected and the test would not show that drawing skips it.
    particles->transform()->SetParent(bObject->transform());
    particles->AddComponent<ParticleSystemRenderer>();
    auto* b = bObject->AddComponent<GlowObject>();
    b->color = {0, 1, 0, 1};
    b->scale = 2;
    // The particle renderer is in the list; it is left out only when the draws are recorded.
    EXPECT_EQ(b->meshlist.size(), 2u);

    s.engine.Step();
    const auto draws = FrameLog::From(CustomBloom::DrawListName, FrameLog::Kind::DrawRenderer);
    ASSERT_EQ(draws.size(), 2u);
    // B registered after A and is drawn first.
    EXPECT_EQ(draws[0].command.renderer.Get(), bObject->GetComponent<MeshRenderer>());
    EXPECT_EQ(draws[1].command.renderer.Get(), a->GetComponent<MeshRenderer>());
    // Colour and scale travel with each draw instead of being set on a shared material, so B's
    // values do not leak into A's draw.
    EXPECT_EQ(draws[0].command.materialValues.Get<Color>("_Color"), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(draws[0].command.materialValues.Get<float>("_Scale"), 2);
    EXPECT_FLOAT_EQ(draws[1].command.materialValues.Get<float>("_Scale"), 1.5f);
    EXPECT_EQ(draws[0].command.pass, 0);
    const auto setup = FrameLog::From(CustomBloom::DrawListName, FrameLog::Kind::ClearRenderTarget);
    // The target is cleared once for the whole list; a clear per object would erase the objects
    // drawn before it.
    ASSERT_EQ(setup.size(), 1u);
    EXPECT_TRUE(setup[0].command.clearDepth);

    a->SetEnabled(false);
    s.engine.Step();
    // The log holds only the last frame, so the one draw is B's and the two from the previous step
    // are gone.
    EXPECT_EQ(FrameLog::Count(CustomBloom::DrawListName, FrameLog::Kind::DrawRenderer), 1);
}

TEST(CustomBloom, NothingGrowsFromFrameToFrame) {
    LaunchSettings small;  // a small screen keeps 1000 frames of pixel copies quick
    small.screenWidth = 108;
    small.screenHeight = 192;
    CameraScene s(small);
    s.AddBloom();
    Glowing("A", {1, 1, 1, 1}, 1);
    Glowing("B", {1, 1, 1, 1}, 1);
    auto& rs = RenderSystem::Current();
    // The first frames create materials and pooled textures, so the baseline is taken after they
    // have settled.
    s.engine.RunFrames(5);
    const int materials = rs.LiveMaterialCount();
    const int textures = rs.TemporaryCreatedCount();
    const auto logged = rs.FrameLog().size();
    s.engine.RunFrames(1000);
    EXPECT_EQ(rs.LiveMaterialCount(), materials);
    EXPECT_EQ(rs.TemporaryCreatedCount(), textures);
    EXPECT_EQ(rs.TemporaryInUseCount(), 0);
    EXPECT_EQ(rs.FrameLog().size(), logged);
    // Only the blur and blend lists are attached to the camera, and they are attached once, not
    // once per frame.
    EXPECT_EQ(s.main->commandBufferCount(), 2);
}

TEST(CustomBloom, DetachesOnlyItsOwnListsFromTheMainCamera) {
    CameraScene s;
    auto other = std::make_shared<CommandBuffer>("someone else's");
    // The foreign list sits on the same event as the bloom's own, so clearing the whole event on
    // disable would remove it and fail this test.
    s.main->AddCommandBuffer(CameraEvent::BeforeImageEffects, other);
    CustomBloom* bloom = s.AddBloom();
    bloom->SetEnabled(false);
    EXPECT_EQ(s.main->GetCommandBuffers(CameraEvent::BeforeImageEffects), (std::vector<std::shared_ptr<CommandBuffer>>{other}));
    s.engine.Step();
    EXPECT_EQ(FrameLog::Count(CustomBloom::DrawListName, FrameLog::Kind::DrawRenderer), 0);
    // Asking without a kind matches any command, so this shows that the draw list does not run at
    // all while the component is off.
    EXPECT_EQ(FrameLog::From(CustomBloom::DrawListName).size(), 0u);
    bloom->SetEnabled(true);
    EXPECT_EQ(s.main->commandBufferCount(), 3);
    // The component is destroyed while enabled, so destruction has to detach the lists without a
    // separate disable.
    Object::DestroyImmediate(bloom);
    EXPECT_EQ(s.main->GetCommandBuffers(CameraEvent::BeforeImageEffects), (std::vector<std::shared_ptr<CommandBuffer>>{other}));
}

TEST(CustomBloom, WithoutAMainCameraTurnsItselfOffWithOneLine) {
    CameraScene s;
    // The bloom finds its camera by tag; with the tag changed the lookup fails although the camera
    // still exists.
    s.main->gameObject()->SetTag("Untagged");
    auto* bloom = GameObject::Create("Bloom")->AddComponent<CustomBloom>();
    s.engine.RunFrames(3);
    EXPECT_FALSE(bloom->enabled());
    // Three frames give one warning because the component switches itself off and does not look
    // again.
    EXPECT_EQ(CameraScene::Warnings(), 1);
    EXPECT_EQ(s.main->commandBufferCount(), 0);
}

namespace {

// The component asks for kernels by these names: SOCcompute is the test run at start-up, CSBright
// the bright pass and BlurMain the blur pass.
std::shared_ptr<ComputeShader> BloomKernels() {
    return std::make_shared<ComputeShader>("BloomCompute", std::vector<std::string>{"SOCcompute", "CSBright", "BlurMain"});
}

Blur* AddBlur(CameraScene& s, std::shared_ptr<ComputeShader> compute) {
    // Authored fields are set before the component wakes, as a scene file would.
    auto owned = std::make_unique<Blur>();
    owned->compute = std::move(compute);
    owned->Trans = std::make_shared<Material>(std::make_shared<Shader>("Trans"));
    // Ownership moves to the game object, which returns the same object; the downcast is valid
    // because it was created as a Blur above. The component decides here whether to stay enabled.
    return static_cast<Blur*>(s.main->gameObject()->AddComponentObject(std::move(owned)));
}

std::vector<std::string> Kernels() {
    std::vector<std::string> out;
    // Only the last frame's dispatches are in the log, so the start-up test kernel no longer shows
    // after a step.
    for (const auto& e : FrameLog::From("BloomCompute", FrameLog::Kind::Dispatch)) out.push_back(e.command.name);
    return out;
}

} // namespace

TEST(Blur, RunsItsKernelsAtAFifthOfTheScreenAndCombinesThroughTrans) {
    CameraScene s;
    Blur* blur = AddBlur(s, BloomKernels());
    ASSERT_TRUE(blur->enabled());
    s.engine.Step();
    // 1080 / 5 = 216 and 1920 / 5 = 384.
    EXPECT_EQ(blur->sizex, 216);
    EXPECT_EQ(blur->sizey, 384);
    // Kernels write into rtInput, so it needs random write; BloomRT is without it.
    EXPECT_TRUE(blur->rtInput->enableRandomWrite());
    EXPECT_FALSE(blur->BloomRT->enableRandomWrite());
    EXPECT_EQ(blur->rtInput->depth(), 8);
    EXPECT_EQ(Kernels(), (std::vector<std::string>{"CSBright", "BlurMain", "BlurMain"}));
    // One group per 8 x 8 pixels: 216 / 8 = 27 and 384 / 8 = 48.
    for (const auto& e : FrameLog::From("BloomCompute", FrameLog::Kind::Dispatch)) EXPECT_EQ(e.command.groups, (std::array<int, 3>{27, 48, 1}));
    EXPECT_EQ(blur->compute->values().Get<int>("screenx"), 216);
    EXPECT_FLOAT_EQ(blur->compute->values().Get<float>("_LuminanceThreshold"), 0.5f);
    EXPECT_FLOAT_EQ(blur->compute->values().Get<float>("_BlurScale"), 1);
    EXPECT_EQ(blur->Trans->GetTexture("_Bloom"), ShaderTexture(blur->rtInput));
    const auto blits = FrameLog::From("Graphics", FrameLog::Kind::Blit);
    // Three kernels ran, so 3 copies + 1 combine = 4.
    ASSERT_EQ(blits.size(), 4u);  // a copy after each kernel, then the combine
    EXPECT_EQ(blits.back().command.material, blur->Trans);
    EXPECT_EQ(blits.back().command.pass, 0);

    s.engine.RunFrames(20);
    EXPECT_EQ(CameraScene::Lines("x :28y : 49"), 1);  // written when it changes, not every pass
    // One record after 21 frames: the label is drawn anew each frame and the old record is
    // dropped.
    ASSERT_EQ(RenderSystem::Current().GuiRecords().size(), 1u);
    const auto& label = RenderSystem::Current().GuiRecords()[0];
    EXPECT_EQ(label.text, "processorFrequency2400");
    EXPECT_EQ(label.position, (Rect{200, 300, 300, 100}));
    EXPECT_EQ(label.style.fontSize, 50);
    EXPECT_EQ(label.style.border, (RectOffset{10, 10, 10, 10}));
}

TEST(Blur, WithoutBlurLevelsRunsTheBrightPassOnlyAndWritesNoLine) {
    CameraScene s;
    Blur* blur = AddBlur(s, BloomKernels());
    // Changed after the component woke, the level still counts, because it is read in each pass.
    blur->_BlurLevel = 0;
    s.engine.Step();
    EXPECT_EQ(Kernels(), (std::vector<std::string>{"CSBright"}));
    // One copy after the bright pass and one combine.
    EXPECT_EQ(FrameLog::Count("Graphics", FrameLog::Kind::Blit), 2);
    EXPECT_EQ(CameraScene::Lines("x :28y : 49"), 0);
}

TEST(Blur, StaysOffWhereComputeShadersAreMissingOrTheTestKernelWritesNothing) {
    {
        LaunchSettings noCompute;
        noCompute.supportsComputeShaders = false;
        CameraScene s(noCompute);
        Blur* blur = AddBlur(s, BloomKernels());
        EXPECT_FALSE(blur->enabled());
        EXPECT_EQ(FrameLog::Count("BloomCompute", FrameLog::Kind::Dispatch), 0);  // asked before running a kernel
        s.engine.Step();
        EXPECT_TRUE(Kernels().empty());
    }
    {
        CameraScene s;
        auto kernels = BloomKernels();
        // Replaces the test kernel's body with one that zeroes its output buffer. The kernel runs
        // without an error, so the component can tell it failed only by reading the results back.
        kernels->SetKernelBody("SOCcompute", [](ComputeShader& cs, int kernel, std::array<int, 3>) {
            auto bytes = cs.bindings(kernel).buffers.at("dataBuffer")->Bytes();
            std::fill(bytes.begin(), bytes.end(), uint8_t{0});
        });
        Blur* blur = AddBlur(s, kernels);
        EXPECT_FALSE(blur->enabled());
        // The single dispatch is the test run; the component turned itself off before any frame.
        EXPECT_EQ(FrameLog::Count("BloomCompute", FrameLog::Kind::Dispatch), 1);
    }
    {
        CameraScene s;
        // This shader lacks the test kernel, so the start-up run fails. The failure must end in a
        // disabled component and not escape from adding it.
        auto noKernel = std::make_shared<ComputeShader>("Other", std::vector<std::string>{"CSBright"});
        EXPECT_FALSE(AddBlur(s, noKernel)->enabled());  // the failed test run is caught
    }
}

TEST(Blur, DisablingFreesItsTexturesMemory) {
    CameraScene s;
    Blur* blur = AddBlur(s, BloomKernels());
    s.engine.Step();
    // The textures have memory only after a pass has used them, so the step comes first; otherwise
    // the checks after disabling would prove nothing.
    EXPECT_TRUE(blur->rtInput->IsCreated());
    blur->SetEnabled(false);
    // Disabling releases the memory but keeps the texture objects, which is why they can still be
    // asked.
    EXPECT_FALSE(blur->rtInput->IsCreated());
    EXPECT_FALSE(blur->BloomRT->IsCreated());
    Object::DestroyImmediate(blur);
    EXPECT_EQ(RenderSystem::Current().TemporaryInUseCount(), 0);
}

TEST(PostProcessing, PassesTheImageThroughItsMaterialWithItsValues) {
    CameraScene s;
    auto* post = s.main->gameObject()->AddComponent<PostProcessing>();
    // The values are set while there is no material; they are kept in the component and reach the
    // material in the first pass that has one.
    post->dx = 0.25f;
    post->dy = 0.75f;
    s.engine.Step();
    const auto through = FrameLog::From("Graphics", FrameLog::Kind::Blit);
    ASSERT_EQ(through.size(), 1u);
    EXPECT_EQ(through[0].command.material, nullptr);  // no material: the image passes unchanged

    post->bloom = std::make_shared<Material>(std::make_shared<Shader>("Bloom"));
    s.engine.Step();
    EXPECT_FLOAT_EQ(post->bloom->GetFloat("_dx"), 0.25f);
    EXPECT_FLOAT_EQ(post->bloom->GetFloat("_dy"), 0.75f);
    const auto blits = FrameLog::From("Graphics", FrameLog::Kind::Blit);
    // Still one blit: the material replaces the plain copy and does not add a second pass.
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].command.material, post->bloom);
    EXPECT_EQ(blits[0].command.pass, 0);
}
