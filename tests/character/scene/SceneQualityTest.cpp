// The dress-up scene's own objects, and what the device's quality level makes of them: below the
// highest level the avatar's light casts no shadows, and the frame rate follows the level.
#include "tests/character/support/CharacterSceneFixture.h"

#include "engine/Platform/Application.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Light.h"
#include "framework/Utils/QualityUtils.h"

namespace QuenCharacterTest {
namespace {

// Boots the dress-up scene once per simulated Android phone and reads back the light's shadow mode
// and the target frame rate. SetUp keeps the device the engine was launched with, and TearDown
// puts it back so that the last simulated phone does not carry over. Only platform and memory are
// varied; the graphics device name stays the launched one.
class SceneQualityTest : public CharacterSceneTest {
protected:
    void SetUp() override {
        CharacterSceneTest::SetUp();
        const auto& launched = engine->Settings();
        _device = {launched.platform, launched.systemMemorySize, launched.graphicsDeviceName};
    }
    void TearDown() override {
        engine->SimulateDevice(_device.platform, _device.memory, _device.gpu);
        CharacterSceneTest::TearDown();
    }

    struct Device {
        TesselEngine::RuntimePlatform platform;
        int memory;
        std::string gpu;
    } _device;
};

TEST_F(SceneQualityTest, TheAvatarsLightCastsShadowsOnlyAtTheHighestQuality) {
    using TesselEngine::LightShadows;
    struct Case {
        const char* name;
        int memory;  // MB of an Android phone
        int fps;
        LightShadows shadows;
    };
    // Only 8192 MB reaches soft shadows and 60 frames; 6144 MB and 2048 MB must both end at no
    // shadows and 30.
    const Case cases[] = {
        {"highest level", 8192, 60, LightShadows::Soft},
        {"middle level", 6144, 30, LightShadows::None},
        {"low level", 2048, 30, LightShadows::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass may find nothing loaded. Later passes unload the module and wait for its
        // link to end, so that the scene is built anew for the next device.
        if (App::Current().State() != App::AppState::None && App::Current().State() != App::AppState::Unloaded) {
            App::Current().Unload();
            ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
            ASSERT_TRUE(StepUntilLinkEnded());
        }
        // The device is set before the boot, so the scene loads under the quality level being
        // tested.
        engine->SimulateDevice(TesselEngine::RuntimePlatform::Android, c.memory, _device.gpu);
        ASSERT_TRUE(OpenCharacter());
        for (const char* name : {"Character", "WallPanel", "NewAvatarLight", "InputManager"}) {
            EXPECT_NE(TesselEngine::GameObject::Find(name), nullptr) << name;
        }
        EXPECT_NE(TesselEngine::Camera::main(), nullptr);
        const auto* light = TesselEngine::GameObject::Find("NewAvatarLight")->GetComponent<TesselEngine::Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->shadows(), c.shadows);
        EXPECT_EQ(TesselEngine::Application::targetFrameRate(), c.fps);
    }
}

} // namespace
} // namespace QuenCharacterTest
