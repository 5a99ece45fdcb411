// One-shot effects on a real engine: they play for their duration of game time from the moment
// they start, then their stop action hides, destroys or calls back; looping ones go on.
#include "engine/Effects/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

// Steps an engine by hand in frames of 0.125 s and watches when an effect stops and what that sets
// off. A listener component counts the stop message while a subscription counts the Stopped event,
// so both ways of hearing about the end are compared. The frame length is exact in binary, so sums
// such as 5 * 0.125 = 0.625 carry no rounding error and an effect ends on a predictable frame.
constexpr double Frame = 0.125;

// Sits on the same object as the effect and counts its stop message. It returns true for that
// message and false for others.
class StopListener final : public Behaviour {
public:
    int stops = 0;
    bool ReceiveMessage(std::string_view method, const MessageArgument&) override {
        if (method != "OnParticleSystemStopped") return false;
        ++stops;
        return true;
    }
};

} // namespace

TEST(ParticleSystem, EndsAfterItsDurationWithItsStopAction) {
    Engine engine;
    struct Case {
        const char* name;
        ParticleSystemStopAction action;
    };
    const Case cases[] = {
        {"none", ParticleSystemStopAction::None},
        {"disable", ParticleSystemStopAction::Disable},
        {"destroy", ParticleSystemStopAction::Destroy},
        {"callback", ParticleSystemStopAction::Callback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("farm_land_action_eradicate");
        auto* listener = go->AddComponent<StopListener>();
        auto* fx = go->AddComponent<ParticleSystem>();
        int raised = 0;
        fx->Stopped.Subscribe([&] { ++raised; });
        // The effect is already playing since AddComponent, so the duration and stop action set
        // here must still apply to the play under way.
        fx->SetDuration(0.75f);
        fx->SetStopAction(c.action);
        EXPECT_TRUE(fx->isPlaying()) << "played on awake";
        engine.RunFrames(5, Frame);  // made between frames: the next frame counts
        EXPECT_TRUE(fx->isPlaying());
        EXPECT_FLOAT_EQ(fx->time(), 0.625f);
        // Goes null when the object is destroyed. After the step the raw go and fx pointers may
        // dangle, so the loop leaves the destroy case before it touches them.
        const Ref<GameObject> alive(go);
        // The sixth frame brings the time to 0.75 s, exactly the duration.
        engine.Step(Frame);
        ASSERT_EQ(alive == nullptr, c.action == ParticleSystemStopAction::Destroy);
        if (!alive) continue;
        EXPECT_TRUE(fx->isStopped());
        EXPECT_EQ(go->activeSelf(), c.action != ParticleSystemStopAction::Disable);
        EXPECT_EQ(listener->stops, c.action == ParticleSystemStopAction::Callback ? 1 : 0);
        // The event and the message go together: one each for Callback, none for the other
        // actions.
        EXPECT_EQ(raised, listener->stops);
        Object::DestroyImmediate(go);
    }
}

TEST(ParticleSystem, LoopsUntilStoppedAndPlaysAgainFromTheStart) {
    Engine engine;
    GameObject* go = TemplateReader::Instantiate(
        R"({"name": "spray", "components": [{"type": "ParticleSystem", "duration": 0.5, "loop": true, "playOnAwake": false, "stopAction": "Callback"}]})");
    auto* fx = go->GetComponent<ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    int stops = 0;
    fx->Stopped.Subscribe([&] { ++stops; });
    engine.RunFrames(2, Frame);
    EXPECT_FALSE(fx->isPlaying()) << "not played on awake";
    fx->Play();
    // Eleven frames make two full rounds of 0.5 s and 0.375 s of a third; passing the end of a
    // round must not count as a stop.
    engine.RunFrames(11, Frame);  // 1.375 s
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_FLOAT_EQ(fx->time(), 0.375f);
    EXPECT_EQ(stops, 0);
    fx->Stop();
    EXPECT_EQ(stops, 1);
    fx->Stop();
    EXPECT_EQ(stops, 1) << "stopping a stopped effect does nothing";
    fx->SetLoop(false);
    fx->Play();
    // Without looping, 0.625 s runs past the 0.5 s duration, so the effect ends by itself and
    // raises the second stop.
    engine.RunFrames(5, Frame);
    EXPECT_EQ(stops, 2);
}
