// A floor circle drawn by a line renderer and the 3D text meshes of a gift plate, as templates
// author them and scripts change them.
#include "engine/Rendering/LineRenderer.h"
#include "engine/Rendering/TextMesh.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateReader.h"

#include "tests/engine/support/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TesselEngine;
using TesselEngine::Testing::ExpectNear;

TEST(LineRenderer, HoldsItsPointsWidthsAndLoop) {
    Engine engine;
    Console::SetEcho(false);
    GameObject* circle = GameObject::Create("Circle");
    // The object is moved away from the origin, yet the points below are given in world
    // coordinates. This shows that a new line uses world space until told otherwise.
    circle->transform()->SetPosition({2, 0, 1});
    auto* line = circle->AddComponent<LineRenderer>();
    line->SetPositionCount(360);
    line->SetStartWidth(0.04f);
    line->SetEndWidth(0.04f);
    line->SetLoop(true);
    // One point per degree. At i = 90 the cosine is 0 and the sine 1, so the point is (2 + 0,
    // 0.02, 1 + 1) = (2, 0.02, 2).
    for (int i = 0; i < 360; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 180;
        line->SetPosition(i, {2 + std::cos(a), 0.02f, 1 + std::sin(a)});
    }
    EXPECT_EQ(line->positionCount(), 360);
    ExpectNear(line->GetPosition(90), {2, 0.02f, 2});
    const auto drawn = line->WorldPolyline();
    ASSERT_EQ(drawn.size(), 361u) << "the loop closes back to the first point";
    ExpectNear(drawn.back(), drawn.front());

    // Cleared so that the line checked at index 0 is the message of the bad call.
    Console::Clear();
    // Valid indices run from 0 to 359. One past the end is reported to the console; it neither
    // throws nor makes the line longer.
    line->SetPosition(360, {});
    ASSERT_EQ(Console::Lines().size(), 1u);
    EXPECT_EQ(Console::Lines()[0].text, "SetPosition index out of bounds!");
    // Shrinking keeps the points at the front, and the last check relies on point 0 being still
    // there.
    line->SetPositionCount(2);
    EXPECT_EQ(line->positionCount(), 2);
    line->SetLoop(false);
    line->SetUseWorldSpace(false);
    // Point 0 was stored as (3, 0.02, 1). Read as local it gains the object's position (2, 0, 1),
    // giving (5, 0.02, 2).
    ExpectNear(line->WorldPolyline()[0], {5, 0.02f, 2});  // local points move with the object
}

TEST(LineRenderer, ComesFromTemplatesAndRefusesBadPoints) {
    Engine engine;
    GameObject* made = TemplateReader::Instantiate(R"({"name": "Ring", "components": [
        {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 0, 0], [1, 0, 1]], "startWidth": 0.04, "endWidth": 0.02, "loop": true,
         "useWorldSpace": false}]})");
    ASSERT_NE(made, nullptr);
    const auto* line = made->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.04f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.02f);
    EXPECT_TRUE(line->loop());
    EXPECT_FALSE(line->useWorldSpace());
    // A point needs three numbers. Two make the whole template fail, instead of the missing one
    // being taken as zero.
    EXPECT_THROW((void)TemplateReader::Instantiate(R"({"name": "Bad", "components": [{"type": "LineRenderer", "positions": [[0, 0]]}]})"),
                 TemplateException);
}

TEST(TextMesh, ShowsItsTextAsAuthoredAndSet) {
    Engine engine;
    GameObject* plate = TemplateReader::Instantiate(R"({"name": "GiftCharm", "children": [
        {"name": "Point", "components": [{"type": "TextMesh", "fontSize": 40, "characterSize": 0.05, "anchor": "MiddleCenter",
            "alignment": "Center", "color": [1, 0.8, 0, 1]}]},
        {"name": "Charm", "components": [{"type": "TextMesh", "text": "charm", "richText": false}]}]})");
    ASSERT_NE(plate, nullptr);
    // Find goes by the names of the children, so these strings must match the template above.
    auto* point = plate->transform()->Find("Point")->GetComponent<TextMesh>();
    auto* charm = plate->transform()->Find("Charm")->GetComponent<TextMesh>();
    // The template gives this mesh no text, which reads as an empty string.
    EXPECT_EQ(point->text(), "");
    EXPECT_EQ(point->fontSize(), 40);
    EXPECT_FLOAT_EQ(point->characterSize(), 0.05f);
    EXPECT_EQ(point->anchor(), TextAnchor::MiddleCenter);
    EXPECT_EQ(point->alignment(), TextAlignment::Center);
    EXPECT_EQ(point->color(), (Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(charm->text(), "charm");
    EXPECT_FALSE(charm->richText());
    point->SetText("point+5");
    // The copy must carry the text set at run time; one made anew from the template would show an
    // empty string.
    EXPECT_EQ(Object::Instantiate(*plate)->transform()->Find("Point")->GetComponent<TextMesh>()->text(), "point+5");
    // "Middle" names no anchor, and an unknown name throws instead of quietly falling back to a
    // default.
    EXPECT_THROW((void)TemplateReader::Instantiate(R"({"name": "Bad", "components": [{"type": "TextMesh", "anchor": "Middle"}]})"),
                 TemplateException);
}
