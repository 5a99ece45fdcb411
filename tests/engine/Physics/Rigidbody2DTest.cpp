// 2D rigid bodies stepped by the frame loop's fixed steps: a dynamic body falls under the
// engine's gravity (scaled per body, damped by drag), a kinematic one drifts at its velocity, a
// static or disabled one stays put, and a body on a UI element moves its anchored position.
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Physics/Physics2D.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/TemplateException.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace TesselEngine;

namespace {

// Semi-implicit Euler over n steps of dt from rest: v_n = g n dt, y_n = g dt^2 n (n + 1) / 2.
float FallAfter(int steps, float g, float dt) { return g * dt * dt * static_cast<float>(steps * (steps + 1)) / 2; }

} // namespace

TEST(Rigidbody2D, MovesByBodyTypeEachFixedStep) {
    struct Case {
        const char* name;
        const char* body;
        Vector2 velocity;  // expected after one second
        Vector2 position;
    };
    const float dt = 0.02f;
    const float g = -9.81f;
    const Case cases[] = {
        {"dynamic falls", R"({"type": "Rigidbody2D"})", {0, g * 50 * dt}, {0, FallAfter(50, g, dt)}},
        {"gravity scale 2", R"({"type": "Rigidbody2D", "gravityScale": 2})", {0, 2 * g * 50 * dt}, {0, 2 * FallAfter(50, g, dt)}},
        {"dynamic with a start velocity", R"({"type": "Rigidbody2D", "gravityScale": 0, "velocity": [3, -1]})", {3, -1}, {3, -1}},
        {"kinematic ignores gravity", R"({"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [1, 0.5]})", {1, 0.5f}, {1, 0.5f}},
        {"static stays", R"({"type": "Rigidbody2D", "bodyType": "Static", "velocity": [1, 1]})", {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        auto* object = TemplateReader::Instantiate(std::string(R"({"name": "Leaf", "components": [)") + c.body + "]}");
        auto* body = object->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        engine.RunFor(1.0, 0.02);
        EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-3);
        EXPECT_NEAR(body->velocity().y, c.velocity.y, 1e-3);
        EXPECT_NEAR(body->position().x, c.position.x, 1e-3);
        EXPECT_NEAR(body->position().y, c.position.y, 1e-3);
    }
}

// The same second of fall whatever the frame rate: the body moves in fixed steps, not frames.
TEST(Rigidbody2D, FallsTheSameAtAnyFrameRate) {
    float fallen[2] = {};
    const double frames[2] = {1.0 / 60, 0.1};
    for (int i = 0; i < 2; ++i) {
        Engine engine;
        auto* body = GameObject::Create("Leaf")->AddComponent<Rigidbody2D>();
        engine.RunFor(1.0, frames[i]);
        fallen[i] = body->position().y;
    }
    EXPECT_NEAR(fallen[0], FallAfter(50, -9.81f, 0.02f), 1e-3);
    EXPECT_NEAR(fallen[1], fallen[0], 1e-3);
}

TEST(Rigidbody2D, GravityIsTheEnginesAndDragSlowsTheFall) {
    {
        Engine before;
        Physics2D::SetGravity({0, 50});
    }
    Engine engine;  // a new engine starts from the default gravity
    EXPECT_EQ(Physics2D::gravity(), Physics2D::DefaultGravity);
    Physics2D::SetGravity({1, 0});
    auto* free = GameObject::Create("Free")->AddComponent<Rigidbody2D>();
    auto* damped = GameObject::Create("Damped")->AddComponent<Rigidbody2D>();
    damped->SetDrag(5);
    engine.RunFor(1.0, 0.02);
    EXPECT_NEAR(free->velocity().x, 1.0f, 1e-3);
    EXPECT_GT(damped->velocity().x, 0);
    EXPECT_LT(damped->velocity().x, 0.25f);  // terminal speed g / drag, reached early
    EXPECT_EQ(free->position().y, 0);
}

TEST(Rigidbody2D, StopsWhileDisabledOrInactive) {
    Engine engine;
    auto* disabled = GameObject::Create("Disabled")->AddComponent<Rigidbody2D>();
    disabled->SetEnabled(false);
    auto* hidden = GameObject::Create("Hidden");
    auto* hiddenBody = hidden->AddComponent<Rigidbody2D>();
    hidden->SetActive(false);
    engine.RunFor(0.5, 0.02);
    EXPECT_EQ(disabled->position().y, 0);
    EXPECT_EQ(hiddenBody->velocity().y, 0);
}

// A falling leaf on a canvas: its anchored position follows the body.
TEST(Rigidbody2D, MovesAUIElementsAnchoredPosition) {
    Engine engine;
    auto* root = TemplateReader::Instantiate(R"({"name": "Canvas", "components": [{"type": "RectTransform", "sizeDelta": [1080, 1920]}],
      "children": [{"name": "Leaf", "components": [{"type": "RectTransform", "anchoredPosition": [0, 200]},
                                                    {"type": "Rigidbody2D", "gravityScale": 100, "velocity": [10, 0]}]}]})");
    auto* leaf = static_cast<RectTransform*>(root->transform()->Find("Leaf"));
    engine.RunFor(1.0, 0.02);
    EXPECT_NEAR(leaf->anchoredPosition().x, 10, 1e-2);
    EXPECT_NEAR(leaf->anchoredPosition().y, 200 + 100 * FallAfter(50, -9.81f, 0.02f), 1e-1);
}

TEST(Rigidbody2D, RefusesAnUnknownBodyType) {
    Engine engine;
    EXPECT_THROW(TemplateReader::Instantiate(R"({"name": "Leaf", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]})"),
                 TemplateException);
}
