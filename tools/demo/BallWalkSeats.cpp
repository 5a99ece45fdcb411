/*
 * Takes the own avatar through sitting, standing, an action for another member and a walk hand in
 * hand, by the widgets a user would touch. RunBallSeats drives the steps: each acts through
 * Finger, waits for module state to change, and returns the flags gained so far when something the
 * later steps need is missing. SitAndStand comes first and must bring the avatar back to the open
 * floor, from where OpenInteraction looks for the partner on the screen. The partner's consent
 * comes from the host peer's ball host, and only once the invitation is out.
 */
#include "tools/demo/BallWalkSeats.h"

#include "ball/ui/Cards/SelectedRoleViewController.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/action/ActionViewController.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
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
#include "tools/host_peer/HostPeer.h"
#include "uikit/list/ScrollView.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuenDemo {

namespace {

using namespace ::Modules::MaskedBall;
using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using QuenFramework::Scenes::MaskedBall::Action::ActionViewController;
using QuenFramework::Scenes::MaskedBall::SelectedRole::SelectedRoleViewController;

// Limit for a single wait, not for the whole run: each Wait and each Frames call gets it afresh.
constexpr double StepLimitSeconds = 20;
constexpr double HandInHandSeconds = 2.0;
const TesselEngine::Vector3 OpenFloor{2, 0, 1};  // clear of the seats and the walker's way
// Where the own avatar may stand, from a member, to see that member in front of the camera.
const TesselEngine::Vector3 InFrontOfAMember[] = {{0.5f, 0, -2.5f}, {0, 0, -2}, {1.5f, 0, -1.5f}};

PlayerController* MemberWithMaskID(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

// Gives a text in every case, so it can be printed after a failed step too. A position of (2, 0,
// 1) reads "(2.00, 0.00, 1.00)", and snprintf cuts a longer text at the buffer's end instead of
// writing past it.
std::string At(const PlayerController& member) {
    const auto* object = member.GameObject();
    if (object == nullptr) return "(no avatar)";
    const auto p = object->transform()->position();
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

TesselEngine::Vector2 JoystickCentre() {
    const auto* stick = TesselEngine::GameObject::Find("Joystick");
    // The fixed point serves when no object of that name exists; otherwise the touch starts in the
    // middle of the stick's own rectangle.
    if (stick == nullptr) return {165, 140};
    const auto corners = stick->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// A finger on the screen: taps the middle of a widget of the screen-space canvas, or a point,
// and lets the frames run that the screens need to answer.
class Finger final {
public:
    // Both arguments are kept as references and must outlive the Finger. A lambda passed directly
    // as watch would become a temporary std::function and be gone after this line; RunBallSeats
    // passes its own parameter.
    Finger(TesselEngine::Engine& engine, const std::function<void()>& watch) : _engine(engine), _watch(watch) {}

    // Takes the result of a lookup as it is: null or a hidden widget is reported and gives false.
    // True means only that the tap was made, so callers still wait for its effect.
    bool Tap(const TesselEngine::GameObject* widget, const char* what) {
        if (widget == nullptr || !widget->activeInHierarchy()) {
            std::printf("  tap   %s: not on screen\n", what);
            return false;
        }
        Frames(1);  // the canvas lays out what opened in the last frame
        const auto corners = widget->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
        TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2}, what);
        return true;
    }
    void TapAt(TesselEngine::Vector2 at, const char* what, int fingerId = 0) {
        std::printf("  tap   %s at (%.0f, %.0f)\n", what, at.x, at.y);
        TesselEngine::InputScript::Tap(at, fingerId);
        // The frames run before returning, so that callers look at the screen after the tap has
        // been handled and not while it is still queued.
        Frames(3);
    }
    bool Wait(const std::function<bool()>& done) { return RunUntil(_engine, StepLimitSeconds, done, _watch); }
    void Frames(int count) {
        // Counts calls of the condition: with a count of 2 it sees 0, 1 and 2 and holds on the
        // third call.
        int seen = 0;
        (void)RunUntil(_engine, StepLimitSeconds, [&seen, count] { return seen++ >= count; }, _watch);
    }
    // The condition never holds, so the whole time passes, unlike Wait, which ends as soon as its
    // condition is met.
    void Seconds(double seconds) { (void)RunUntil(_engine, seconds, [] { return false; }, _watch); }

private:
    TesselEngine::Engine& _engine;
    const std::function<void()>& _watch;
};

template <class T>
T* Top() {
    // Answers for the frontmost screen alone: a T that lies under another screen gives null, as do
    // a missing scene and an empty stack.
    auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<MaskedBallSceneController>();
    auto* stack = scene != nullptr ? scene->ViewControllerStack() : nullptr;
    if (stack == nullptr || stack->IsEmpty()) return nullptr;
    return dynamic_cast<T*>(&stack->Peek());
}

// The widget may be switched off when it is found; Finger::Tap and ActionImage test that
// themselves.
TesselEngine::GameObject* BarWidget(const char* name) {
    auto* bar = TesselEngine::GameObject::Find("RoleControlUI");
    return bar != nullptr ? bar->FindDescendant(name) : nullptr;
}

// The picture's name tells which action the button offers at the moment. It is used for printing
// only; no step depends on it.
std::string ActionImage() {
    auto* button = BarWidget("InteractionButton");
    if (button == nullptr || !button->activeInHierarchy()) return "(hidden)";
    const auto* image = button->GetComponent<TesselEngine::Image>();
    return image != nullptr && image->sprite() != nullptr ? image->sprite()->name : "(no picture)";
}

std::vector<TesselEngine::RaycastResult> WidgetsAt(TesselEngine::Vector2 point) {
    std::vector<TesselEngine::RaycastResult> hits;
    auto* events = TesselEngine::EventSystem::current();
    // Without an event system the list stays empty. UncoveredChest takes an empty list as nothing
    // in the way, while EmptyBackdrop finds no point at all.
    if (events == nullptr) return hits;
    TesselEngine::PointerEventData data;
    data.position = point;
    events->RaycastAll(data, hits);
    return hits;
}

// Where a finger sees the member's chest on the screen, if no widget (a chat line, a button)
// covers it.
std::optional<TesselEngine::Vector2> UncoveredChest(const PlayerController& member) {
    auto* camera = TesselEngine::Camera::main();
    if (camera == nullptr || member.GameObject() == nullptr) return std::nullopt;
    // The aim is one unit above the avatar's position. The result's z is the distance in front of
    // the camera, which is why the next test wants it above zero.
    const auto at = camera->WorldToScreenPoint(member.GameObject()->transform()->position() + TesselEngine::Vector3{0, 1, 0});
    // Behind the camera or beyond the screen's edge a finger cannot reach it.
    if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x >= camera->pixelWidth() || at.y >= camera->pixelHeight()) return std::nullopt;
    // One widget under the point is enough to give up, since the tap would go to the widget and
    // not to the avatar.
    if (!WidgetsAt({at.x, at.y}).empty()) return std::nullopt;
    return TesselEngine::Vector2{at.x, at.y};
}

// A point of a screen's own backdrop, which none of its widgets covers: a tap there closes it.
std::optional<TesselEngine::Vector2> EmptyBackdrop(const TesselEngine::GameObject* panel) {
    const auto* rect = panel != nullptr ? panel->GetComponent<TesselEngine::RectTransform>() : nullptr;
    if (rect == nullptr) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    constexpr int Steps = 12;
    for (int row = 1; row < Steps; ++row) {
        for (int column = 1; column < Steps; ++column) {
            // Rows and columns run from 1 to 11, so the edges are left out and at most 121 points
            // are tried. For a panel from (0, 0) to (1200, 600) the first point is (100, 550), and
            // later rows move towards corner 0.
            const TesselEngine::Vector2 at{corners[0].x + (corners[2].x - corners[0].x) * column / Steps,
                                           corners[0].y + (corners[2].y - corners[0].y) * (Steps - row) / Steps};
            const auto hits = WidgetsAt(at);
            // The first hit has to be the panel itself. If a cell or button is hit before it, the
            // tap would go there and the panel would stay open.
            if (!hits.empty() && hits.front().gameObject.Get() == panel) return at;
        }
    }
    return std::nullopt;
}

// The shown cells of the interaction panel's action list, with the names they read.
std::vector<std::pair<std::string, TesselEngine::GameObject*>> ActionCells(const ActionViewController& panel) {
    std::vector<std::pair<std::string, TesselEngine::GameObject*>> cells;
    // Each step of the way to the list may fail and then gives null, which ends in an empty
    // result; ActionCell finds nothing in that case.
    auto* object = panel.GameObject() != nullptr ? panel.GameObject()->FindDescendant("InteractingUI") : nullptr;
    auto* page = object != nullptr ? object->transform()->Find("ContentView/ActionUI/ScrollView") : nullptr;
    auto* list = page != nullptr ? page->gameObject()->GetComponent<QuenFramework::UI::RecyclerView::ScrollView>() : nullptr;
    if (list == nullptr) return cells;
    // Only cells the list has in use are looked at, so an action without a cell at the moment
    // cannot be found by name.
    for (const auto& item : list->cellsInUse()) {
        // A cell in use may have lost its transform or be switched off, and a finger could tap
        // neither.
        if (!item.transform || !item.transform->gameObject()->activeInHierarchy()) continue;
        const auto* label = item.transform->Find("NameText");
        const auto* text = label != nullptr ? label->gameObject()->GetComponent<TesselEngine::Text>() : nullptr;
        if (text != nullptr) cells.emplace_back(text->text(), item.transform->gameObject());
    }
    return cells;
}

TesselEngine::GameObject* ActionCell(const ActionViewController& panel, const std::string& name) {
    for (const auto& [shown, cell] : ActionCells(panel)) {
        // The label must match exactly, and the first match wins. No match gives null, which
        // Finger::Tap reports as not on screen.
        if (shown == name) return cell;
    }
    return nullptr;
}

bool WalkTo(Finger& finger, PlayerController& own, TesselEngine::Vector3 to) {
    if (own.TransformCtrl() == nullptr) return false;
    bool arrived = false;
    // This call only starts the walk. Wait steps the frames until the callback has set arrived,
    // and false after the time limit means the avatar stands wherever it got to.
    own.TransformCtrl()->AutoNavToPosition(to, 0.1f, [&] { arrived = true; });
    const bool done = finger.Wait([&] { return arrived; });
    finger.Frames(2);  // the seat areas see where the walk ended
    return done;
}

bool SitAndStand(Finger& finger, PlayerController& own, BallSeatsOutcome& outcome) {
    auto* stool = TesselEngine::GameObject::Find("Seat_Stool_01");
    if (stool == nullptr) return false;
    std::printf("== the own avatar walks to the stool\n");
    // The goal lies 0.6 in front of the stool and not on it: for a stool at (4, 0, 3) it is (4, 0,
    // 2.4). The action button does the rest of the way.
    if (!WalkTo(finger, own, stool->transform()->position() + TesselEngine::Vector3{0, 0, -0.6f})) return false;
    std::printf("  room  the own avatar stands by the stool at %s\n", At(own).c_str());
    std::printf("  bar   action button: %s\n", ActionImage().c_str());

    auto& actions = ActionManager::Get();
    const int32_t ownID = own.Info()->MaskedID;
    std::printf("== the user presses the action button to sit\n");
    if (!finger.Tap(BarWidget("InteractionButton"), "the action button")) return false;
    // Being seated is not enough: the sit action must also be over, or the next press on the same
    // button would fall into it. Standing up is awaited in the same way.
    outcome.sat = finger.Wait([&] { return actions.IsSit(ownID) && !actions.IsMasterInSitAction(); });
    std::printf("  room  %s at %s\n", outcome.sat ? "the own avatar sits on the stool" : "the own avatar did not sit", At(own).c_str());
    std::printf("  bar   action button: %s\n", ActionImage().c_str());
    if (!outcome.sat) return false;

    std::printf("== the user presses the action button to stand\n");
    if (!finger.Tap(BarWidget("InteractionButton"), "the action button")) return false;
    outcome.stood = finger.Wait([&] { return !actions.IsSit(ownID) && !actions.IsMasterInSitAction(); });
    std::printf("  room  %s\n", outcome.stood ? "the own avatar stands again" : "the own avatar did not stand up");
    std::printf("  bar   action button: %s\n", ActionImage().c_str());
    // A seated avatar cannot be sent on the walk back, so the step ends here.
    if (!outcome.stood) return false;
    std::printf("== the own avatar walks back to the open floor\n");
    // The result is returned as the success of the whole step: without the walk back RunBallSeats
    // does not go on to the invitation.
    const bool back = WalkTo(finger, own, OpenFloor);
    std::printf("  room  the own avatar %s %s\n", back ? "stands at" : "did not get back, at", At(own).c_str());
    std::printf("  bar   action button: %s\n", ActionImage().c_str());
    return back;
}

// Taps the partner's avatar and goes on from the selected-role panel to the interaction panel.
ActionViewController* OpenInteraction(Finger& finger, PlayerController& own, const PlayerController& partner) {
    // Tried from where the avatar stands first; if the partner can be reached from there, the loop
    // below ends at once and nobody walks.
    auto chest = UncoveredChest(partner);
    // Out of sight or behind a widget: the user walks up in front of the member until a finger
    // can reach the avatar.
    const auto seat = partner.GameObject()->transform()->position();
    // The places are tried in order until one gives a free view. For a partner at (1, 0, 4) they
    // are (1.5, 0, 1.5), (1, 0, 2) and (2.5, 0, 2.5).
    for (const auto& offset : InFrontOfAMember) {
        if (chest) break;
        std::printf("== the own avatar walks up to %s\n", partner.Info()->GetName().c_str());
        // A walk that did not arrive leads on to the next place without a look at the screen.
        if (!WalkTo(finger, own, seat + offset)) continue;
        std::printf("  room  the own avatar stands at %s\n", At(own).c_str());
        chest = UncoveredChest(partner);
    }
    if (!chest) {
        std::printf("  tap   %s's avatar is out of a finger's reach\n", partner.Info()->GetName().c_str());
        return nullptr;
    }
    std::printf("== the user taps %s's avatar\n", partner.Info()->GetName().c_str());
    finger.TapAt(*chest, "the avatar", 4);
    if (!finger.Wait([] { return Top<SelectedRoleViewController>() != nullptr; })) {
        std::printf("  tap   no panel opened\n");
        return nullptr;
    }
    std::printf("  tap   the selected-role panel opens\n");
    // Fetched after the wait, which has just shown that this panel is on top, so the pointer is
    // not null here.
    auto* selected = Top<SelectedRoleViewController>();
    auto* button = selected->GameObject() != nullptr ? selected->GameObject()->FindDescendant("InteractionBtn") : nullptr;
    if (!finger.Tap(button, "the panel's interaction button")) return nullptr;
    if (!finger.Wait([] { return Top<ActionViewController>() != nullptr; })) {
        std::printf("  tap   no interaction panel opened\n");
        return nullptr;
    }
    finger.Frames(2);  // the panel's lists fill
    std::printf("  tap   the selected-role panel fades out; the interaction panel opens on its action tab\n");
    auto* panel = Top<ActionViewController>();
    std::string names;
    for (const auto& cell : ActionCells(*panel)) names += (names.empty() ? "" : ", ") + cell.first;
    std::printf("  panel actions shown: %s\n", names.c_str());
    return panel;
}

// A step that went wrong may leave a panel open over the room; the rest of the walk needs the
// room's own screen.
void CloseLeftPanels() {
    // Each test sees only the frontmost screen, so the interaction panel, which is opened from the
    // selected-role panel, is tried first. With neither on top nothing happens.
    if (auto* panel = Top<ActionViewController>()) panel->Close();
    if (auto* panel = Top<SelectedRoleViewController>()) panel->Close();
}

} // namespace

BallSeatsOutcome RunBallSeats(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch) {
    BallSeatsOutcome outcome;
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    PlayerController* own = master != nullptr ? MemberWithMaskID(master->UserID()) : nullptr;
    PlayerController* partner = nullptr;
    // Set back to null when the seat is empty, so that the one test below covers the own avatar
    // and the partner alike.
    if (!MaskedBallManager::Get().TryGetGameObjectWithSeatID(3, partner)) partner = nullptr;
    // The steps below use these pointers without asking again, so a missing one ends the run
    // before anything is tapped.
    if (own == nullptr || partner == nullptr || own->PlayerBehavior() == nullptr || own->Info() == nullptr) {
        std::printf("== no own avatar or no member on seat 3: seats and invitations skipped\n");
        return outcome;
    }
    Finger finger(engine, watch);
    if (!SitAndStand(finger, *own, outcome)) return outcome;

    const int32_t partnerID = partner->Info()->MaskedID;
    const std::string name = partner->Info()->GetName();
    auto* panel = OpenInteraction(finger, *own, *partner);
    if (panel == nullptr) {
        CloseLeftPanels();
        return outcome;
    }

    std::printf("== the user taps Dance for %s (seat 3)\n", name.c_str());
    if (!finger.Tap(ActionCell(*panel, "Dance"), "the Dance cell")) {
        CloseLeftPanels();
        return outcome;
    }
    // A dance that did not play only leaves its flag false; the invitation is tried all the same.
    outcome.acted = finger.Wait([&] { return own->PlayerBehavior()->IsPlayClip(PlayerClip::HashDance); });
    std::printf("  room  %s\n", outcome.acted ? "the own avatar dances" : "no dance played");
    finger.Seconds(1.0);  // the panel sends one action per clock second

    std::printf("== the user taps the panel's hold-hands button for %s\n", name.c_str());
    // Asked for again because frames have run since the panel was opened: it may have closed
    // meanwhile, and the old pointer would then lead nowhere.
    panel = Top<ActionViewController>();
    auto* view = panel != nullptr && panel->GameObject() != nullptr ? panel->GameObject()->FindDescendant("InteractingUI") : nullptr;
    auto* hands = view != nullptr ? view->transform()->Find("ContentView/ActionUI/ScrollView/Viewport/Content/Image/HandsButton") : nullptr;
    if (!finger.Tap(hands != nullptr ? hands->gameObject() : nullptr, "hold hands")) {
        CloseLeftPanels();
        return outcome;
    }
    // The own avatar first walks up to the partner, so the invitation state comes some time after
    // the tap.
    if (!finger.Wait([&] { return own->PlayerBehavior()->state.IsInInvite; })) {
        std::printf("  room  the invitation did not go out\n");
        CloseLeftPanels();
        return outcome;
    }
    std::printf("  room  the own avatar walked up to %s and invites, at %s\n", name.c_str(), At(*own).c_str());
    std::printf("  bar   action button: %s\n", ActionImage().c_str());
    // The panel must be gone before the joystick and the action button are used, as it lies over
    // them. If it has closed by itself, this block is skipped.
    if (auto* open = Top<ActionViewController>()) {
        auto* backdrop = open->GameObject() != nullptr ? open->GameObject()->FindDescendant("InteractingUI") : nullptr;
        // When no free point is found there is no tap, and the wait below then decides whether the
        // panel went away.
        if (const auto empty = EmptyBackdrop(backdrop)) finger.TapAt(*empty, "the panel's empty backdrop");
        const bool closed = finger.Wait([] { return Top<ActionViewController>() == nullptr; });
        std::printf("  tap   %s\n", closed ? "the interaction panel closes" : "the interaction panel stays open");
        if (!closed) {
            CloseLeftPanels();
            return outcome;
        }
    }

    std::printf("  host  %s accepts\n", name.c_str());
    if (auto ball = host.Ball()) {
        // Sent only now, when the own avatar is in the invite state, so that there is an
        // invitation to answer. Without a ball host no answer goes out and the next wait runs into
        // its limit.
        for (const auto& envelope : ball->MemberAnswersInvite(partnerID, true)) host.SendEnvelope(envelope);
    }
    if (!finger.Wait([&] { return own->PlayerBehavior()->state.IsInHoldHands; })) return outcome;
    (void)finger.Wait([&] { return own->PlayerFollow() != nullptr && own->PlayerFollow()->IsTargetFollow(); });
    std::printf("  room  hand in hand: you at %s, %s at %s\n", At(*own).c_str(), name.c_str(), At(*partner).c_str());

    std::printf("== the user pushes the joystick up for %.1f s\n", HandInHandSeconds);
    // Measured from here, after the hands have joined, so that only the way made while following
    // counts.
    const auto start = partner->GameObject()->transform()->position();
    const auto centre = JoystickCentre();
    TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Began, centre);
    // A step of zero time between press and drag lets the module see the touch begin at the centre
    // before it moves, without the clock running on.
    engine.Step(0);
    // The finger moves 90 up and stays there for the whole push: from a centre of (165, 140) to
    // (165, 230). The touch ends at the same point.
    TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Moved, centre + TesselEngine::Vector2{0, 90});
    finger.Seconds(HandInHandSeconds);
    TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Ended, centre + TesselEngine::Vector2{0, 90});
    // The partner gets half a second to finish following before the distance is taken.
    finger.Seconds(0.5);
    const float followed = TesselEngine::Vector3::Distance(start, partner->GameObject()->transform()->position());
    // The distance is the straight line from start to end, not the path walked. A partner moved
    // from (0, 0, 1) to (0, 0, 1.8) has followed 0.8, which passes; exactly 0.5 does not. The
    // partner must also still be holding hands.
    outcome.handInHand = followed > 0.5f && partner->PlayerBehavior()->state.IsInHoldHands;
    std::printf("  room  you at %s, %s followed %.2f m to %s\n", At(*own).c_str(), name.c_str(), followed, At(*partner).c_str());

    std::printf("== the user lets go of %s's hand with the action button (%s)\n", name.c_str(), ActionImage().c_str());
    if (!finger.Tap(BarWidget("InteractionButton"), "the action button")) {
        // If the button cannot be tapped, the same end is asked for by a direct request, so that
        // the avatars do not stay joined for the rest of the run.
        MaskedBallCppRequest::MaskedBallDealActionInvite(MaskedBallCppRequest::ActionInviteID::Hands, partnerID,
                                                         MaskedBallCppRequest::ActionInviteDealOpType::Refuse);
    }
    // Printed only: the outcome has been settled by the walk, and hands that did not part leave
    // handInHand as it is.
    const bool parted = finger.Wait([&] { return !own->PlayerBehavior()->state.IsInHoldHands; });
    std::printf("  room  %s; action button: %s\n", parted ? "the hands part" : "the hands did not part", ActionImage().c_str());
    return outcome;
}

} // namespace QuenDemo
