/*
 * Works the role control bar and the avatars in three stretches: help at the billboard, a member's
 * panel, and a beer bought and drunk. RunBallRole queues a tap, then runs the engine until the top
 * of the screen stack or a text on the bar shows the effect. Help and panel may fail without
 * stopping the rest, while the wine steps build on each other and return at the first failure. Bar
 * widgets are looked up anew for each reading, so the values are current. Without an own member or
 * a ball host it returns with every flag false.
 */
#include "tools/demo/BallRole.h"

#include "ball/ui/Cards/SelectedRoleViewController.h"
#include "ball/ui/Instructions/MaskedBallInstructionsViewController.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/wine/WineListViewController.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Engine.h"
#include "engine/EventSystem/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tools/demo/RealTime.h"

#include <cstdio>
#include <string>
#include <vector>

namespace QuenDemo {

using ::Modules::MaskedBall::MaskedBallManager;
using ::Modules::MaskedBall::PlayerController;
namespace Screens = QuenFramework::Scenes::MaskedBall;

namespace {

constexpr double StepSeconds = 10;
constexpr TesselEngine::Vector3 Billboard{-4, 0, -4.6f};  // inside the help billboard's area

int32_t OwnID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

PlayerController* Member(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

// Null stands for no scene, an empty stack or another screen on top, so the waits below use it
// both ways: not null for opened, null for closed. A screen lying under another one is not found.
template <class T>
T* Top() {
    auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<::Modules::MaskedBall::MaskedBallSceneController>();
    auto* stack = scene != nullptr ? scene->ViewControllerStack() : nullptr;
    if (stack == nullptr || stack->IsEmpty()) return nullptr;
    return dynamic_cast<T*>(&stack->Peek());
}

TesselEngine::GameObject* BarWidget(const char* name) {
    auto* bar = TesselEngine::GameObject::Find("RoleControlUI");
    return bar != nullptr ? bar->FindDescendant(name) : nullptr;
}

// Asks for the whole hierarchy, so a button that is active itself but sits under a hidden parent
// counts as hidden.
bool Shown(const TesselEngine::GameObject* widget) { return widget != nullptr && widget->activeInHierarchy(); }

// A finger on the middle of a widget of the screen-space canvas.
bool TapWidget(const TesselEngine::GameObject* widget) {
    // Only queues the touch; no frame runs here, so the caller has to run the engine before the
    // tap can have an effect.
    if (!Shown(widget)) return false;
    const auto corners = widget->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    TesselEngine::InputScript::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    return true;
}

// The name of the button's picture shows which action the bar offers at the moment; it is used for
// printing only.
std::string ActionImage() {
    auto* button = BarWidget("InteractionButton");
    if (!Shown(button)) return "(hidden)";
    const auto* image = button->GetComponent<TesselEngine::Image>();
    return image != nullptr && image->sprite() != nullptr ? image->sprite()->name : "(no picture)";
}

// A missing widget or text reads as an empty string, so a comparison such as the one with "1 / 1"
// simply fails.
std::string BarText(const char* name) {
    auto* widget = BarWidget(name);
    const auto* text = widget != nullptr ? widget->GetComponent<TesselEngine::Text>() : nullptr;
    return text != nullptr ? text->text() : std::string();
}

bool WalkTo(TesselEngine::Engine& engine, TesselEngine::Vector3 to, const std::function<void()>& watch) {
    auto* own = Member(OwnID());
    if (own == nullptr || own->TransformCtrl() == nullptr) return false;
    bool arrived = false;
    // Arrival is reported through the callback, and the wait below only reads the flag. The second
    // wait has a condition that never holds, which makes it a plain pause of 0.2 s; the same idiom
    // is used further down.
    own->TransformCtrl()->AutoNavToPosition(to, 0.05f, [&] { arrived = true; });
    const bool done = RunUntil(engine, StepSeconds, [&] { return arrived; }, watch);
    (void)RunUntil(engine, 0.2, [] { return false; }, watch);
    return done;
}

// Whether some widget of the screen would take a finger at that point.
bool CoveredByTheScreen(TesselEngine::Vector2 point) {
    // Asks the event system what a pointer at this point would hit. Without an event system the
    // point counts as uncovered.
    auto* events = TesselEngine::EventSystem::current();
    if (events == nullptr) return false;
    TesselEngine::PointerEventData data;
    data.position = point;
    std::vector<TesselEngine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    return !hits.empty();
}

} // namespace

BallRoleWalk RunBallRole(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch) {
    BallRoleWalk walk;
    auto* own = Member(OwnID());
    if (own == nullptr || host.Ball() == nullptr) return walk;
    // Copied before the walk, because the transform's own position changes with it and the user
    // has to come back here.
    const auto start = own->GameObject()->transform()->position();

    std::printf("== the user walks to the help billboard\n");
    if (WalkTo(engine, Billboard, watch)) {
        std::printf("  bar   action button: %s\n", ActionImage().c_str());
        // The tap comes first in the condition: if the button is hidden, the wait is skipped
        // instead of running to its limit.
        if (TapWidget(BarWidget("InteractionButton")) &&
            RunUntil(engine, StepSeconds, [] { return Top<Screens::Instructions::MaskedBallInstructionsViewController>() != nullptr; }, watch)) {
            walk.help = true;
            std::printf("  tap   help: the help popup opens\n");
            auto* popup = Top<Screens::Instructions::MaskedBallInstructionsViewController>();
            // When the close button cannot be tapped, the popup is closed from code, so that it
            // does not stay on top of the stack for the later steps.
            if (!TapWidget(popup->GameObject() != nullptr ? popup->GameObject()->FindDescendant("CloseButton") : nullptr)) popup->Close();
            (void)RunUntil(engine, StepSeconds, [] { return Top<Screens::Instructions::MaskedBallInstructionsViewController>() == nullptr; }, watch);
            std::printf("  tap   the help popup closes\n");
        }
    }
    (void)WalkTo(engine, start, watch);
    std::printf("  bar   action button back at the start: %s\n", ActionImage().c_str());

    // A finger picks a member it can see: one whose body no screen widget (a chat line, a
    // button) covers.
    int32_t tapped = 0;
    // Set together with the ID below. The loop does not stop at the first match, so if 20001 and
    // 20002 both qualify, the later one in the list is tapped.
    TesselEngine::Vector2 screen{};
    for (auto* member : MaskedBallManager::Get().GetAllMemberGameObjects()) {
        if (member == nullptr || member->Info() == nullptr || member->Info()->MaskedID == OwnID()) continue;
        if (TesselEngine::Camera::main() == nullptr) break;
        // Aims one unit above the avatar's position: an avatar at (2, 0, 3) is measured at (2, 1,
        // 3).
        const auto at = TesselEngine::Camera::main()->WorldToScreenPoint(member->GameObject()->transform()->position() + TesselEngine::Vector3{0, 1, 0});
        // A point behind the camera also gets x and y values, so depth has to be tested before
        // they are used as a place on the screen.
        if (at.z <= 0 || CoveredByTheScreen({at.x, at.y})) continue;
        tapped = member->Info()->MaskedID;
        screen = {at.x, at.y};
    }
    if (auto* member = Member(tapped); member != nullptr) {
        std::printf("== the user taps member %d's avatar\n", tapped);
        // No frame runs between the measuring and this tap, so the member still stands where the
        // point was taken.
        TesselEngine::InputScript::Tap(screen, 4);
        walk.selected = RunUntil(engine, StepSeconds, [] { return Top<Screens::SelectedRole::SelectedRoleViewController>() != nullptr; }, watch);
        std::printf("  tap   %s\n", walk.selected ? "the selected-role panel opens" : "no panel opened");
        // Closed from code, since the wine step looks for its list on top of the stack.
        if (auto* panel = Top<Screens::SelectedRole::SelectedRoleViewController>()) panel->Close();
        (void)RunUntil(engine, 0.5, [] { return false; }, watch);
    }

    std::printf("== the user taps the empty wine button (%s)\n", BarText("DrinkingCutText").c_str());
    // The same button has two effects in this function: with no drink left it opens the list, and
    // after the purchase it drinks.
    if (!TapWidget(BarWidget("WineButton")) ||
        !RunUntil(engine, StepSeconds, [] { return Top<Screens::WineList::WineListViewController>() != nullptr; }, watch)) {
        std::printf("  tap   no wine list\n");
        return walk;
    }
    auto* list = Top<Screens::WineList::WineListViewController>();
    std::printf("  tap   the wine list opens, %s chosen\n", list->Selected() != nullptr ? list->Selected()->WineName.value_or("?").c_str() : "nothing");
    (void)RunUntil(engine, 0.3, [] { return false; }, watch);
    auto* buy = list->GameObject() != nullptr ? list->GameObject()->FindDescendant("DineAndWineBtn") : nullptr;
    // The purchase is recognised by the bar's text alone, compared exactly; any other count or
    // spacing lets the wait run out.
    if (!TapWidget(buy) || !RunUntil(engine, StepSeconds, [] { return BarText("DrinkingCutText") == "1 / 1"; }, watch)) {
        std::printf("  tap   the beer was not bought\n");
        return walk;
    }
    std::printf("  tap   buy: the wine button counts %s\n", BarText("DrinkingCutText").c_str());
    // The mask over the button is taken as the sign that the drink was accepted and the cool-down
    // has begun.
    if (!TapWidget(BarWidget("WineButton")) || !RunUntil(engine, StepSeconds, [] { return Shown(BarWidget("Mask")); }, watch)) {
        std::printf("  tap   the wine button did not drink\n");
        return walk;
    }
    std::printf("  tap   the wine button drinks; cool-down %s\n", BarText("TimeText").c_str());
    // Starts with the value just read, so that the first check does not print it again.
    std::string last = BarText("TimeText");
    // The condition also prints: it runs again and again, but a text is shown only when it differs
    // from the last one, so "5", "5", "4" adds one line for "5" at most and one for "4". It ends
    // when the mask is gone.
    const bool cooled = RunUntil(engine, StepSeconds, [&] {
        if (BarText("TimeText") != last && Shown(BarWidget("Mask"))) {
            last = BarText("TimeText");
            std::printf("  bar   cool-down %s\n", last.c_str());
        }
        return !Shown(BarWidget("Mask"));
    }, watch);
    std::printf("  bar   %s; the wine button reads %s\n", cooled ? "the cool-down is over" : "the cool-down did not end", BarText("DrinkingCutText").c_str());
    walk.wine = cooled;
    return walk;
}

} // namespace QuenDemo
