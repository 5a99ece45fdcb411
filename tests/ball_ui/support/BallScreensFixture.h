// The party room's screens driven as a finger would: the top of the room's stack, taps at the
// middle of a widget, the back key, and the world's notices raised on the bus where no peer
// plays them.
#pragma once

#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/ui/MaskedBallNavView.h"
#include "ball/ui/MaskedBallViewController.h"
#include "engine/Input/Input.h"
#include "engine/Input/KeyCode.h"
#include "ball/world/room/MaskedBallManager.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tests/support/Wait.h"

#include <any>

namespace QuenBallTest {

class BallScreensTest : public BallSceneTest {
protected:
    static QuenFramework::Scenes::UI::SceneViewControllerStack* Screens() {
        auto* controller = SceneControllerManager::Get<MaskedBallSceneController>();
        return controller != nullptr ? controller->ViewControllerStack() : nullptr;
    }
    template <class T>
    static T* Top() {
        auto* screens = Screens();
        if (screens == nullptr || screens->IsEmpty()) return nullptr;
        return dynamic_cast<T*>(&screens->Peek());
    }

    static void TapOn(const TesselEngine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        engine->Step(0);  // the canvas lays out what was opened this frame
        TapAt(CenterOf(*widget));
    }
    static void TapAt(TesselEngine::Vector2 point) {
        TesselEngine::InputScript::Tap(point);
        for (int frame = 0; frame < 3; ++frame) engine->Step(0);
    }
    static void PressBack() {
        TesselEngine::InputScript::PressKey(TesselEngine::KeyCode::Escape);
        engine->Step(0);
        TesselEngine::InputScript::ReleaseKey(TesselEngine::KeyCode::Escape);
        engine->Step(0);
    }
    static void Raise(int32_t type, std::any data = {}) {
        App::Current().EventBus()->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
        engine->Step(0);
    }

    // The room open and the own avatar set up (the loading background gone).
    bool OpenReadyRoom() {
        if (!OpenRoom()) return false;
        return StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3 && ReadyRoot() != nullptr; });
    }
    static ::Modules::MaskedBall::MaskedBallViewController* ReadyRoot() {
        auto* root = Top<::Modules::MaskedBall::MaskedBallViewController>();
        return root != nullptr && root->NavView() != nullptr && !root->NavView()->Visibility() ? root : nullptr;
    }

    // The unload a dialog's button started, with the 0.1 s it waits for the exit request.
    static bool UnloadedInTime() {
        return QuenTest::AdvanceUntil(*engine, [] { return App::Current().State() == App::AppState::Unloaded; });
    }
};

} // namespace QuenBallTest
