// The flower trail's flight on the engine's physics steps: the variant the gift's name picks,
// the arc it flies from the sender's effect to above the receiver, and its single arrival at
// the end of the way or when the receiver goes away.
#include "ball/world/player/CurveTrailMove.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Modules::MaskedBall::CurveTrailMove;
using TesselEngine::Engine;
using TesselEngine::GameObject;
using TesselEngine::Transform;
using TesselEngine::Vector3;

struct Flight {
    Engine engine;
    GameObject* sender = GameObject::Create("sender");
    GameObject* receiver = GameObject::Create("receiver");
    CurveTrailMove* trail = nullptr;
    GameObject* rose = nullptr;
    GameObject* lily = nullptr;
    int arrivals = 0;
    int switches = 0;

    Flight() {
        receiver->transform()->SetPosition({4, 0, 3});
        GameObject* effect = GameObject::Create("PickFlower");
        effect->transform()->SetParent(sender->transform(), false);
        trail = effect->AddComponent<CurveTrailMove>();
        rose = GameObject::Create("Rose");
        lily = GameObject::Create("Lily");
        for (GameObject* variant : {rose, lily}) {
            variant->transform()->SetParent(effect->transform(), false);
            variant->SetActive(false);
            trail->transGms.emplace_back(variant->transform());
        }
        rose->AddComponent<TesselEngine::ParticleSystem>();
    }
    void Play() {
        trail->PlayEffect("Flower_ROSE_red", receiver->transform(), [this] { ++arrivals; }, [this] { ++switches; });
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(engine.FixedDeltaTime());
    }
    [[nodiscard]] int StepsPerSecond() const { return static_cast<int>(std::lround(1 / engine.FixedDeltaTime())); }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST(CurveTrailMove, TheGiftsNamePicksTheVariantWhichStartsAtTheEffectsRestPlace) {
    Flight flight;
    flight.Play();
    EXPECT_TRUE(flight.trail->IsProcess());
    EXPECT_EQ(flight.trail->ActiveVariant(), flight.rose->transform()) << "matched without regard to case";
    EXPECT_TRUE(flight.rose->activeSelf());
    EXPECT_FALSE(flight.lily->activeSelf());
    EXPECT_TRUE(flight.rose->GetComponent<TesselEngine::ParticleSystem>()->isPlaying());
    ExpectNear(flight.trail->transform()->localPosition(), CurveTrailMove::RestPosition, 1e-5f);
    ExpectNear(flight.rose->transform()->position(), flight.trail->transform()->position(), 1e-5f);
    EXPECT_EQ(flight.switches, 1);
}

// Half way in time, the variant is at the arc's middle: half way across, and raised above the
// straight line by a quarter of the way's length (the control point's half-length lift, halved).
TEST(CurveTrailMove, TheVariantFliesAnArcAndArrivesOnceAboveTheReceiver) {
    Flight flight;
    flight.Play();
    const Vector3 start = flight.trail->transform()->position();
    const Vector3 end = flight.receiver->transform()->position() + Vector3{0, 1, 0};
    const int half = flight.StepsPerSecond() / 2;
    flight.Steps(half);
    const float t = flight.trail->Progress();
    ASSERT_NEAR(t, 0.5f, 1.5f / static_cast<float>(flight.StepsPerSecond()));
    const Vector3 control{start.x + 0.5f * (end.x - start.x), start.y + Vector3::Distance(start, end) / 2, start.z + 0.5f * (end.z - start.z)};
    const Vector3 expected = start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t);
    ExpectNear(flight.rose->transform()->position(), expected, 1e-3f);
    EXPECT_GT(flight.rose->transform()->position().y, start.y + (end.y - start.y) * t + 0.2f * Vector3::Distance(start, end));

    for (int i = 0; i < 10 * flight.StepsPerSecond() && flight.trail->IsProcess(); ++i) flight.Steps(1);
    EXPECT_FALSE(flight.trail->IsProcess());
    EXPECT_EQ(flight.arrivals, 1);
    EXPECT_FALSE(flight.rose->activeSelf()) << "parked when the flight ends";
    flight.Steps(5);
    EXPECT_EQ(flight.arrivals, 1);
}

TEST(CurveTrailMove, AReceiverDestroyedDuringTheFlightEndsItAtTheNextStep) {
    Flight flight;
    flight.Play();
    flight.Steps(3);
    TesselEngine::Object::DestroyImmediate(flight.receiver);
    EXPECT_EQ(flight.arrivals, 0);
    flight.Steps(1);
    EXPECT_EQ(flight.arrivals, 1);
    EXPECT_FALSE(flight.trail->IsProcess());
    flight.Steps(3);
    EXPECT_EQ(flight.arrivals, 1);
}

// A gift whose name no variant fits has nothing to fly: no arrival, nothing shown.
TEST(CurveTrailMove, AGiftWithoutAVariantDoesNotFly) {
    Flight flight;
    flight.trail->PlayEffect("Tulip", flight.receiver->transform(), [&flight] { ++flight.arrivals; }, nullptr);
    flight.Steps(flight.StepsPerSecond() * 2);
    EXPECT_EQ(flight.trail->ActiveVariant(), nullptr);
    EXPECT_FALSE(flight.rose->activeSelf());
    EXPECT_FALSE(flight.lily->activeSelf());
    EXPECT_EQ(flight.arrivals, 0);
}
