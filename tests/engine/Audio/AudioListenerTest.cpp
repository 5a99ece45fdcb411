// The scene's ears: the first enabled listener hears; a second one is reported once; a
// listener that goes away hands over to the next.
#include "engine/Audio/AudioListener.h"

#include "engine/Debug/Console.h"
#include "engine/Engine.h"
#include "engine/Objects/GameObject.h"
#include "engine/Templates/TemplateReader.h"

#include <gtest/gtest.h>

using namespace TesselEngine;

TEST(AudioListener, TheFirstEnabledListenerHears) {
    // With an engine but no listener, active() is null, so callers must expect that.
    Engine engine;
    Console::SetEcho(false);
    EXPECT_EQ(AudioListener::active(), nullptr);
    GameObject* camera = TemplateReader::Instantiate(R"({"name": "Main Camera", "components": [{"type": "AudioListener"}]})");
    ASSERT_NE(camera, nullptr);
    auto* cameraEars = camera->GetComponent<AudioListener>();
    // No frame has run: a listener made from a template counts as soon as it is instantiated.
    EXPECT_EQ(AudioListener::active(), cameraEars);

    Console::Clear();
    GameObject* avatar = GameObject::Create("Avatar");
    auto* avatarEars = avatar->AddComponent<AudioListener>();
    // A newcomer does not take over while the earlier listener is enabled; it only causes the
    // report.
    EXPECT_EQ(AudioListener::active(), cameraEars);
    ASSERT_EQ(Console::Lines().size(), 1u);
    EXPECT_EQ(Console::Lines()[0].text,
              "There are 2 audio listeners in the scene. Please ensure there is always exactly one audio listener in the scene.");

    // Disabling hands over at once, without a frame in between. Enabling it again makes two once
    // more, yet adds no second report.
    cameraEars->SetEnabled(false);
    EXPECT_EQ(AudioListener::active(), avatarEars);
    cameraEars->SetEnabled(true);
    EXPECT_EQ(Console::Lines().size(), 1u) << "reported once";
    Object::Destroy(avatar);
    // Destroy takes effect by the end of the frame, so the handover is checked after a step.
    engine.Step();
    EXPECT_EQ(AudioListener::active(), cameraEars);
}
