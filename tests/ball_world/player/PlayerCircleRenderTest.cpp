// The floor circle round an object: 360 points at its radius and height, a closed line of the
// fixed width, following the object.
#include "ball/world/player/PlayerCircleRender.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using Modules::MaskedBall::PlayerCircleRender;
using TesselEngine::LineRenderer;
using TesselEngine::Vector3;

namespace {

// Places objects with a circle component in a bare engine and compares points of the line it draws
// with positions worked out by hand, to within 1e-4 per axis. The component type is registered
// before a template naming it is read. The line is looked at after an engine step, since that is
// when the circle is drawn where the object then stands. Both tests also count line renderers, so
// that neither a redraw nor a copy leaves an extra one.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(PlayerCircleRenderTest, DrawsAClosedCircleOnTheFloorRoundItsObject) {
    struct Case {
        const char* name;
        // Spliced into the JSON right after the type, hence the leading comma; an empty string
        // leaves a valid object with default values. The authored row also sets a width and an
        // angle, yet the line must keep its 0.04 width and its 360 points.
        const char* fields;
        float y;
        float radius;
    };
    const Case cases[] = {
        {"defaults", "", 0.02f, 1},
        {"authored", R"(, "_y": 0.05, "radius": 0.6, "width": 0.3, "angle": 10)", 0.05f, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TesselEngine::Engine engine;
        PlayerCircleRender::Register(TesselEngine::ComponentRegistry::Current());
        auto* seat = TesselEngine::TemplateReader::Instantiate(std::string(R"({"name": "Seat", "components": [{"type": "PlayerCircleRender")") +
                                                               c.fields + "}]}");
        ASSERT_NE(seat, nullptr);
        seat->transform()->SetPosition({1, 0.5f, 2});
        engine.Step();
        auto* line = seat->GetComponent<LineRenderer>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(seat->GetComponent<PlayerCircleRender>()->lineRenderer.Get(), line);
        ASSERT_EQ(line->positionCount(), 360);
        EXPECT_TRUE(line->loop());
        EXPECT_FLOAT_EQ(line->startWidth(), 0.04f);
        EXPECT_FLOAT_EQ(line->endWidth(), 0.04f);
        // Point i lies at i degrees, from +x towards +z, at the object's position plus the radius
        // and the height. With the defaults point 0 is (2, 0.52, 2); the authored row gives (1.6,
        // 0.55, 2).
        ExpectNear(line->GetPosition(0), {1 + c.radius, 0.5f + c.y, 2});
        ExpectNear(line->GetPosition(90), {1, 0.5f + c.y, 2 + c.radius});
        ExpectNear(line->GetPosition(180), {1 - c.radius, 0.5f + c.y, 2});
        // The last point is one degree short of the first. The loop flag closes that gap, so no
        // point is repeated at 360 degrees.
        const float a = 359 * std::numbers::pi_v<float> / 180;
        ExpectNear(line->GetPosition(359), {1 + std::cos(a) * c.radius, 0.5f + c.y, 2 + std::sin(a) * c.radius});

        // Redrawn each frame where the object is now.
        seat->transform()->SetPosition({-3, 0, 0});
        engine.Step();
        ExpectNear(line->GetPosition(0), {-3 + c.radius, c.y, 0});
        // Two frames have drawn by now, and the second must reuse the renderer of the first.
        EXPECT_EQ(seat->GetComponents<LineRenderer>().size(), 1u);
    }
}

// Every copy of a template draws its own line where its own object stands.
TEST(PlayerCircleRenderTest, EachCopyOfATemplateDrawsItsOwnLine) {
    TesselEngine::Engine engine;
    PlayerCircleRender::Register(TesselEngine::ComponentRegistry::Current());
    const auto seat = TesselEngine::TemplateReader::Parse(R"({"name": "Seat", "components": [{"type": "PlayerCircleRender", "radius": 2}]})");
    auto* first = TesselEngine::Object::Instantiate(*seat);
    auto* second = TesselEngine::Object::Instantiate(*seat);
    second->transform()->SetPosition({10, 0, 0});
    engine.Step();
    // The parsed template never gets a line itself; the copies make theirs when they run.
    EXPECT_EQ(seat->GetComponent<LineRenderer>(), nullptr);
    for (auto* copy : {first, second}) {
        EXPECT_EQ(copy->GetComponents<LineRenderer>().size(), 1u);
        // Each copy must refer to the renderer on its own object. A shared one would put both
        // circles in one place, while here point 0 is at x = 0 + 2 for the first and 10 + 2 for
        // the second.
        EXPECT_EQ(copy->GetComponent<PlayerCircleRender>()->lineRenderer.Get(), copy->GetComponent<LineRenderer>());
    }
    ExpectNear(first->GetComponent<LineRenderer>()->GetPosition(0), {2, 0.02f, 0});
    ExpectNear(second->GetComponent<LineRenderer>()->GetPosition(0), {12, 0.02f, 0});
}

} // namespace
