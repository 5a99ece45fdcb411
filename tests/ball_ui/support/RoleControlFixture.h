// The role control bar on the ready room's root view, driven as a finger would: the own avatar
// walked over the navigation mesh into and out of the room's trigger areas, taps on the bar's
// buttons and on avatars, and the joystick dragged.
#pragma once

#include "tests/ball_ui/support/BallHudFixture.h"

#include "ball/ui/RoleControl/RoleControlViewController.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Input/Input.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "uikit/Framework/UI/_UIScrollView/SimpleCricleLayout.h"

#include <string>

namespace QuenBallTest {

using ::Modules::MaskedBall::PlayerController;
using RoleControlVC = QuenFramework::Scenes::MaskedBall::RoleControl::RoleControlViewController;

inline constexpr int32_t Rose = 20001;  // seat 1 at (0, 0, 2), female
inline constexpr int32_t Fox = 20002;   // seat 3 at (-1.5, 0, 2), male

class RoleControlTest : public BallHudTest {
protected:
    bool Ready() { return OpenReadyRoom() && Widget("RoleControlUI") != nullptr; }

    static PlayerController* Member(int32_t maskedID) {
        PlayerController* controller = nullptr;
        return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, controller) ? controller : nullptr;
    }
    static ::Modules::MaskedBall::PlayerState& StateOf(int32_t maskedID) { return Member(maskedID)->PlayerBehavior()->state; }

    // The own avatar walks there over the navigation mesh; the trigger pass runs on the way.
    static bool WalkTo(TesselEngine::Vector3 to) {
        bool arrived = false;
        Member(Master)->TransformCtrl()->AutoNavToPosition(to, 0.05f, [&] { arrived = true; });
        if (!QuenTest::AdvanceUntil(*engine, [&] { return arrived; }, 0.02)) return false;
        engine->Step(0.02);  // one more physics step for the areas at the end of the walk
        engine->Step(0.02);
        return true;
    }

    static TesselEngine::GameObject* Bar(const std::string& name) { return Widget("RoleControlUI", name); }
    static bool Shown(const std::string& name) {
        auto* object = Bar(name);
        return object != nullptr && object->activeInHierarchy();
    }
    // The action button's picture, "" while it is hidden.
    static std::string ActionImage() {
        if (!Shown("InteractionButton")) return "";
        const auto* image = WidgetOf<TesselEngine::Image>("RoleControlUI", "InteractionButton");
        return image != nullptr && image->sprite() != nullptr ? image->sprite()->name : std::string("(no sprite)");
    }
    static std::string BarText(const std::string& name) {
        const auto* text = WidgetOf<TesselEngine::Text>("RoleControlUI", name);
        return text != nullptr ? text->text() : std::string("(none)");
    }
    static void TapBar(const std::string& name) { TapOn(WidgetOf<TesselEngine::Button>("RoleControlUI", name)); }
    static Framework::UI::_UIScrollView::SimpleCricleLayout* Wheel() {
        return WidgetOf<Framework::UI::_UIScrollView::SimpleCricleLayout>("RoleControlUI", "WineButton");
    }

    // A finger's tap on the 3D room at the avatar's chest, through the touch input of the camera rig.
    static void TapAvatar(int32_t maskedID) {
        auto* avatar = Member(maskedID)->GameObject();
        const auto at = avatar->transform()->position() + TesselEngine::Vector3{0, 1, 0};
        const auto screen = TesselEngine::Camera::main()->WorldToScreenPoint(at);
        ASSERT_GT(screen.z, 0);
        TesselEngine::InputScript::Tap({screen.x, screen.y}, 4);
        engine->Step(0.02);
        engine->Step(0.02);
    }
};

} // namespace QuenBallTest
