// Templates: JSON trees read into off-scene objects, instantiated into scenes, and bad input
// refused with a clear error.
#include "engine/Engine.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateReader.h"
#include "tests/engine/support/Probe.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

namespace {

// A module-side component with its own reader, as the module registers them.
class Badge final : public Behaviour {
public:
    std::string label;
    int count = 0;
};

// The registry belongs to the current engine, so a test calls this after making its Engine, and
// only once per engine: a second call under the same engine throws std::invalid_argument.
void RegisterBadge() {
    ComponentRegistry::Current().Register<Badge>("Badge", [](Badge& b, const nlohmann::json& j) {
        // A field left out of the JSON takes the fallback given here. A field of the wrong type is
        // refused by the helper, with its name in the error: a count of "x" ends as "must be an
        // integer".
        b.label = TemplateJson::String(j, "label", "");
        b.count = TemplateJson::Int(j, "count", 0);
    });
}

// The instance test checks these values one by one, so changing a number here means changing it
// there too. Child order matters as well: Icon has index 0 and Label index 1.
constexpr const char* PanelJson = R"({
  "name": "Panel", "layer": 5, "tag": "UI",
  "components": [
    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -10], "pivot": [0, 1]},
    {"type": "Badge", "label": "new", "count": 3}
  ],
  "children": [
    {"name": "Icon", "active": false, "components": [{"type": "Transform", "localPosition": [1, 2, 3], "localScale": [2, 2, 2]}]},
    {"name": "Label", "children": [{"name": "Shadow"}]}
  ]
})";

} // namespace

// Parse yields a tree that still counts as a template, while Instantiate starts again from the
// JSON text and gives an object that does not. The tree parsed first is not the source of the
// instance.
TEST(Template, ReadsObjectsAndComponentsAndInstantiatesThem) {
    Engine engine;
    RegisterBadge();
    auto tree = TemplateReader::Parse(PanelJson);
    EXPECT_TRUE(tree->IsTemplate());
    EXPECT_EQ(tree->name(), "Panel");

    GameObject* panel = TemplateReader::Instantiate(PanelJson);
    EXPECT_FALSE(panel->IsTemplate());
    EXPECT_EQ(panel->name(), "Panel") << "an instance of a template keeps its name";
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(panel->tag(), "UI");
    // The RectTransform entry must serve as the object's own transform instead of sitting beside a
    // plain one. The cast yields null if it does not, and the ASSERT stops the test before rect is
    // dereferenced.
    auto* rect = dynamic_cast<RectTransform*>(panel->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{-20, -10}));
    EXPECT_EQ(rect->pivot(), (Vector2{0, 1}));
    auto* badge = panel->GetComponent<Badge>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->label, "new");
    EXPECT_EQ(badge->count, 3);
    // Panel has no "active" field, so this also covers the default: an object is active unless its
    // JSON says otherwise.
    EXPECT_TRUE(badge->isActiveAndEnabled());

    // Icon is inactive, yet Find must still return it.
    Transform* icon = panel->transform()->Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(icon->localScale(), (Vector3{2, 2, 2}));
    // A slash in the path steps down one level: Label among Panel's children, then Shadow among
    // Label's.
    EXPECT_NE(panel->transform()->Find("Label/Shadow"), nullptr);
    EXPECT_EQ(panel->transform()->GetChild(1)->name(), "Label");

    // Two instances are independent copies.
    GameObject* second = TemplateReader::Instantiate(PanelJson, panel->transform());
    // Both instances start with a count of 3 from the same JSON. Writing 9 into one must leave the
    // other at 3, which fails if they share a component.
    second->GetComponent<Badge>()->count = 9;
    EXPECT_EQ(badge->count, 3);
    EXPECT_EQ(second->transform()->parent(), panel->transform());
}

// Badge is registered so that the cases with a bad count get as far as its reader. Without it they
// would stop earlier, at "unknown component type".
TEST(Template, RefusesMalformedInputWithAClearError) {
    Engine engine;
    RegisterBadge();
    struct Case {
        const char* name;
        // Held as std::string because the two deep nesting cases are built at run time.
        std::string json;
        const char* expected;  // part of the error text
    };
    const Case cases[] = {
        {"not JSON", "{\"name\": ", "malformed JSON"},
        {"empty", "", "malformed JSON"},
        {"root not an object", "[1, 2]", "must be a JSON object"},
        {"name not a string", R"({"name": 3})", "\"name\" must be a string"},
        {"active not a bool", R"({"name": "a", "active": 1})", "template a: field \"active\" must be true or false"},
        {"components not an array", R"({"name": "a", "components": {}})", "\"components\" must be an array"},
        {"component without type", R"({"name": "a", "components": [{}]})", "needs a \"type\" string"},
        {"unknown component", R"({"name": "a", "components": [{"type": "Nope"}]})", "unknown component type \"Nope\""},
        {"bad field in a child's component",
         R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Badge", "count": "x"}]}]})",
         "template a/b components[0]: field \"count\" must be an integer"},
        {"vector of the wrong length", R"({"components": [{"type": "RectTransform", "pivot": [1]}]})", "array of 2 numbers"},
        {"number out of range", R"({"components": [{"type": "Badge", "count": 99999999999}]})", "32-bit integer"},
        {"children not objects", R"({"children": [1]})", "must be a JSON object"},
        {"nested too deeply", std::string(300, '[') + std::string(300, ']'), "nested too deeply"},
        {"too many object levels",
         [] {
             // Seventy wrappers around an innermost {} give 71 nested objects. The brackets
             // balance and the root is an object, so depth is the one thing left to refuse.
             std::string s;
             for (int i = 0; i < 70; ++i) s += R"({"children": [)";
             s += "{}";
             for (int i = 0; i < 70; ++i) s += "]}";
             return s;
         }(),
         "nested too deeply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text of the error is checked as well as its type, hence a try block in place of
        // EXPECT_THROW. Input that parses without throwing reaches ADD_FAILURE.
        try {
            (void)TemplateReader::Parse(c.json);
            ADD_FAILURE() << "accepted";
        } catch (const TemplateException& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(ComponentRegistry, RefusesDuplicates) {
    Engine engine;
    RegisterBadge();
    EXPECT_THROW(RegisterBadge(), std::invalid_argument);
    // The name alone makes a duplicate: Probe is another type, but "Badge" is already taken.
    EXPECT_THROW(ComponentRegistry::Current().Register<TesselTest::Probe>("Badge"), std::invalid_argument);
    // The test never registers RectTransform, so this name comes with the engine.
    EXPECT_TRUE(ComponentRegistry::Current().IsRegistered("RectTransform"));
}
