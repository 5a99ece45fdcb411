// Layer names: each named layer answers its number and back, masks combine the named layers,
// and a camera authored with layer names culls the others.
#include "engine/Rendering/LayerMask.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Camera.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

// No engine is created here: the names must work without one.
TEST(LayerMask, NamesAndNumbersGoBothWays) {
    struct Case { const char* name; int layer; };
    const Case cases[] = {{"Default", 0}, {"UI", 5}, {"Character", 8}, {"Ignore Raycast", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("character"), -1) << "names are exact";
    // An unnamed layer and an invalid number both give an empty name, so the -1 of a failed
    // NameToLayer can be passed straight back in.
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // An unknown name adds no bit, leaving 256 + 32 = 288; its -1 must not reach a shift.
    EXPECT_EQ(LayerMask::GetMask({"Character", "UI", "Nowhere"}), (1 << 8) | (1 << 5));
}

TEST(LayerMask, ACameraAuthoredWithLayerNamesSeesOnlyThose) {
    Engine engine;
    // The names listed are the layers the camera sees, as an alternative to the number in
    // cullingMask.
    auto* object = TemplateReader::Instantiate(R"({"name": "RecordCamera", "components": [{"type": "Camera", "cullingLayers": ["Character"]}]})");
    auto* camera = object->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->cullingMask(), 1 << LayerMask::Character);
    EXPECT_FALSE(camera->Culls(LayerMask::NameToLayer("Character")));
    // Naming layers replaces the mask instead of adding to it, so even the default layer drops
    // out.
    EXPECT_TRUE(camera->Culls(LayerMask::Default));
}
