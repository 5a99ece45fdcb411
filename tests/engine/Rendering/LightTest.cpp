// A scene light's shadow mode as templates author it, and the device a running engine plays.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/SystemInfo.h"
#include "engine/Rendering/Light.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

TEST(Light, TemplatesChooseItsShadowsAndCopiesKeepThem) {
    Engine engine;
    struct Case { const char* json; LightShadows want; };
    // The last case has no shadows key and must fall back to None.
    const Case cases[] = {
        {R"({"name": "sun", "components": [{"type": "Light", "shadows": "Hard"}]})", LightShadows::Hard},
        {R"({"name": "sun", "components": [{"type": "Light", "shadows": "Soft"}]})", LightShadows::Soft},
        {R"({"name": "sun", "components": [{"type": "Light"}]})", LightShadows::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // One engine serves all cases and every object is called "sun", so the checks use the
        // returned pointer and do not look the object up by name.
        auto* sun = TemplateReader::Instantiate(c.json);
        ASSERT_NE(sun->GetComponent<Light>(), nullptr);
        EXPECT_EQ(sun->GetComponent<Light>()->shadows(), c.want);
        // The Hard and Soft cases carry this check: a copy that lost its mode would fall back to
        // None and still pass the third case.
        EXPECT_EQ(Object::Instantiate(*sun)->GetComponent<Light>()->shadows(), c.want);
    }
}

TEST(Engine, PlaysAnotherDeviceWithoutARestart) {
    LaunchSettings settings;
    // Differs from the 3072 set below, so the later check cannot pass on the launch value.
    settings.systemMemorySize = 4096;
    Engine engine(settings);
    EXPECT_EQ(SystemInfo::SystemMemorySize(), 4096);
    // Replaces platform, memory size and graphics device together while the engine lives. Static
    // queries made afterwards must read the new device, not values remembered from launch.
    engine.SimulateDevice(RuntimePlatform::IPhonePlayer, 3072, "Apple A12 GPU");
    EXPECT_EQ(Application::Platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(SystemInfo::SystemMemorySize(), 3072);
    EXPECT_EQ(SystemInfo::GraphicsDeviceName(), "Apple A12 GPU");
}
