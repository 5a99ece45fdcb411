// Clip events written in a controller's JSON reach the animated object's receivers with their
// arguments, once per pass of their time; a malformed event list is refused while reading.
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorControllerJson.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace TesselEngine;

namespace {

class Listener final : public Behaviour {
public:
    bool ReceiveMessage(std::string_view method, const MessageArgument& argument) override {
        if (method != "Hit") return false;
        heard.push_back(argument.stringParameter + "/" + std::to_string(argument.intParameter) + "/" + std::to_string(argument.floatParameter));
        return true;
    }
    std::vector<std::string> heard;
};

TEST(AnimatorClipEvents, AuthoredEventsCallTheReceiverWithTheirArguments) {
    Engine engine;
    auto* object = GameObject::Create("box");
    auto* listener = object->AddComponent<Listener>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(ReadAnimatorController(nlohmann::json::parse(R"({"states": [
        {"name": "shake", "clip": {"name": "shake", "length": 1, "loop": true, "events": [
            {"time": 0.25, "function": "Hit", "int": 1, "string": "on", "float": 0.5},
            {"time": 0.75, "function": "Hit"}]}}]})")));
    engine.Step(0.5);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"on/1/0.500000"}));
    engine.Step(0.5);
    engine.Step(0.5);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"on/1/0.500000", "/0/0.000000", "on/1/0.500000"}));
}

// A state entered in a frame that moves no game time (a frame of Step(0), as while waiting on
// I/O) still fires its events at time 0, once, in the first frame that does.
TEST(AnimatorClipEvents, AnEventAtTheStartOfAStateEnteredInAFrameWithoutTimeStillFires) {
    Engine engine;
    auto* object = GameObject::Create("box");
    auto* listener = object->AddComponent<Listener>();
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(ReadAnimatorController(nlohmann::json::parse(R"({"states": [
        {"name": "idle", "clip": {"name": "idle", "length": 1, "loop": true}},
        {"name": "stop", "clip": {"name": "stop", "length": 0.5, "events": [{"time": 0, "function": "Hit", "int": 0}]}}]})")));
    engine.Step(0.1);
    animator->CrossFade("stop", 0, 0, 0);
    engine.Step(0);
    engine.Step(0);
    EXPECT_TRUE(listener->heard.empty());
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"/0/0.000000"}));
}

TEST(AnimatorClipEvents, MalformedEventListsAreRefused) {
    const char* const cases[] = {
        R"({"states": [{"name": "a", "clip": {"name": "a", "events": {"time": 0}}}]})",
        R"({"states": [{"name": "a", "clip": {"name": "a", "events": [3]}}]})",
        R"({"states": [{"name": "a", "clip": {"name": "a", "events": [{"time": 0.1}]}}]})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)ReadAnimatorController(nlohmann::json::parse(json)), TemplateException);
    }
}

} // namespace
