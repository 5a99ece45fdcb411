// A skinned mesh's material slots: read from templates in sub-mesh order with empty slots kept,
// shared by instances until one of them swaps a slot, and refused when malformed.
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// Parses small JSON templates and checks the material slots of the renderer they produce. LegsJson
// has three slots with a null in the middle, and SlotNames flattens a renderer's slots into
// strings, so that one comparison covers count, order and gaps. The tests read the template
// directly, then change one of two instances of it, then feed the reader input of the wrong shape.
constexpr const char* LegsJson = R"({"name": "Legs", "components": [{"type": "SkinnedMeshRenderer", "materials": [
    {"name": "Skin_Leg", "color": [1, 0.5, 0.5, 1]}, null, {"name": "Socks_00000", "shader": "Standard"}]}]})";

std::vector<std::string> SlotNames(const SkinnedMeshRenderer& renderer) {
    std::vector<std::string> names;
    // An empty slot is a null pointer and must be tested before its name is read. It still adds an
    // entry, so later slots keep their positions.
    for (const auto& material : renderer.sharedMaterials()) names.push_back(material != nullptr ? material->name() : "<empty>");
    return names;
}

} // namespace

TEST(SkinnedMeshRenderer, ReadsSlotsInOrderWithEmptyOnes) {
    // Declared first, so it is destroyed last, after the parsed template.
    Engine engine;
    auto legs = TemplateReader::Parse(LegsJson);
    const auto* renderer = legs->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(SlotNames(*renderer), (std::vector<std::string>{"Skin_Leg", "<empty>", "Socks_00000"}));
    EXPECT_FLOAT_EQ(renderer->sharedMaterials()[0]->color().g, 0.5f);
    EXPECT_EQ(renderer->sharedMaterial(), renderer->sharedMaterials()[0]) << "the first slot is the shared material";
}

TEST(SkinnedMeshRenderer, AnInstanceSwapsItsOwnSlotsOnly) {
    Engine engine;
    auto legs = TemplateReader::Parse(LegsJson);
    auto* first = Object::Instantiate(*legs)->GetComponent<SkinnedMeshRenderer>();
    auto* second = Object::Instantiate(*legs)->GetComponent<SkinnedMeshRenderer>();
    // Compares pointers, so it holds only if both instances refer to the same Material object and
    // not to equal copies.
    EXPECT_EQ(first->sharedMaterials()[2], second->sharedMaterials()[2]) << "instances share the template's materials";

    auto socks = std::make_shared<Material>(Shader::Find("Standard"));
    socks->SetName("Socks_00012");
    // The auto variable is a copy of the list, so the edits below reach the renderer only through
    // SetSharedMaterials.
    auto slots = first->sharedMaterials();
    slots[2] = socks;
    // Slot 1 was empty. Filling it with the material already in slot 2 shows that an empty slot
    // can be filled and that one material may occupy two slots.
    slots[1] = socks;
    first->SetSharedMaterials(slots);
    EXPECT_EQ(SlotNames(*first), (std::vector<std::string>{"Skin_Leg", "Socks_00012", "Socks_00012"}));
    EXPECT_EQ(SlotNames(*second), (std::vector<std::string>{"Skin_Leg", "<empty>", "Socks_00000"}));
}

TEST(SkinnedMeshRenderer, RefusesMalformedSlots) {
    Engine engine;
    // In turn: an object where the array of slots belongs, a slot that is a string instead of an
    // object or null, and a material whose name is a number.
    const char* cases[] = {
        R"({"name": "A", "components": [{"type": "SkinnedMeshRenderer", "materials": {"name": "x"}}]})",
        R"({"name": "B", "components": [{"type": "SkinnedMeshRenderer", "materials": ["Skin"]}]})",
        R"({"name": "C", "components": [{"type": "SkinnedMeshRenderer", "materials": [{"name": 3}]}]})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)TemplateReader::Parse(json), TemplateException);
    }
}
