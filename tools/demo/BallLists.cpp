/*
 * Plays two stretches of the ball walk by scripted taps: accepting an invitation to hold hands and
 * reading the mini-map. RunBallLists builds one Finger, which couples each tap to the engine loop,
 * and hands it to both steps. A step looks its widgets up by name in the live scene, taps, and
 * then runs frames until the module's state or the host's frame log shows the effect. The steps
 * report apart: when the invitation fails, the mini-map is still tried. The room has to be joined
 * beforehand, since members and screens are read from the running scene.
 */
#include "tools/demo/BallLists.h"

#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/MiniMap/MiniMapViewController.h"
#include "ball/ui/Request/RequestCell.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneView.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "tools/demo/RealTime.h"

#include <cstdio>

namespace QuenDemo {

using namespace ::Modules::MaskedBall;
using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using QuenFramework::Scenes::MaskedBall::MiniMap::MiniMapViewController;
using QuenFramework::Scenes::MaskedBall::Request::RequestCell;

namespace {

constexpr double StepSeconds = 10;
// The same ID names the sender of the host's invitation and the target of the later refusal, so
// both have to stay the same member.
constexpr int32_t Inviter = 20002;  // Fox, on seat 3

// Gives 0 while there is no master manager; callers pass it on to Member and test the pointer they
// get.
int32_t OwnID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

// Turns the lookup's out parameter into a pointer that is null when the room has no such member.
PlayerController* Member(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
}

// The search starts at the screen's root, because names such as "Content" or "Close" say little
// about which screen they belong to.
TesselEngine::GameObject* Widget(const char* root, const char* name) {
    auto* top = TesselEngine::GameObject::Find(root);
    return top != nullptr ? QuenFramework::Scenes::UI::SceneView::GetChild(top, name) : nullptr;
}

// The first shown row of the request list.
RequestCell* FirstRow() {
    // A row's place among the children need not be its index, so each child is asked: a hidden
    // cell 0 and a shown cell 1 are both passed over until a shown cell 0 turns up.
    auto* content = Widget("RequestUI", "Content");
    if (content == nullptr) return nullptr;
    for (int i = 0; i < content->transform()->childCount(); ++i) {
        auto* object = content->transform()->GetChild(i)->gameObject();
        auto* cell = object->GetComponent<RequestCell>();
        if (cell != nullptr && object->activeInHierarchy() && cell->Index() == 0) return cell;
    }
    return nullptr;
}

// Only the top of the stack is looked at, and another screen there gives null. That lets
// ShowMiniMap use one call to test both that the map opened and that it closed.
MiniMapViewController* OpenMap() {
    auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<MaskedBallSceneController>();
    auto* screens = scene != nullptr ? scene->ViewControllerStack() : nullptr;
    if (screens == nullptr || screens->IsEmpty()) return nullptr;
    return dynamic_cast<MiniMapViewController*>(&screens->Peek());
}

// A count rather than a yes or no, so that a new request can be told from an earlier one: with one
// already logged, the caller waits for two.
size_t Requests(const QuenTools::Host::HostPeer& host, const char* func) {
    size_t count = 0;
    for (const auto& frame : host.Frames()) {
        if (frame.IsBridgeData(QuenTools::Host::BridgeType::CppRequest) && frame.Name() == func) ++count;
    }
    return count;
}

// Keeps references only, so the engine and the function must outlive it. A lambda passed straight
// to the constructor would become a temporary std::function and leave _watch dangling.
class Finger final {
public:
    Finger(TesselEngine::Engine& engine, const std::function<void()>& watch) : _engine(engine), _watch(watch) {}

    // False means the widget was missing or hidden. True means only that the tap was queued and
    // frames ran, so callers check the effect themselves.
    bool Tap(const TesselEngine::GameObject* widget, const char* what) {
        if (widget == nullptr || !widget->activeInHierarchy()) {
            std::printf("  tap   %s: not on screen\n", what);
            return false;
        }
        Frames(1);  // the canvas lays out what opened in the last frame
        // The midpoint of two opposite corners: (100, 40) and (300, 100) give a tap at (200, 70).
        const auto corners = widget->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
        const TesselEngine::Vector2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        std::printf("  tap   %s at (%.0f, %.0f)\n", what, at.x, at.y);
        TesselEngine::InputScript::Tap(at);
        Frames(3);
        return true;
    }
    bool Wait(const std::function<bool()>& done) { return RunUntil(_engine, StepSeconds, done, _watch); }
    // Counts the calls of the predicate: for 3 it answers no at 0, 1 and 2 and yes on the fourth
    // call. StepSeconds still bounds the wait.
    void Frames(int count) {
        int seen = 0;
        (void)RunUntil(_engine, StepSeconds, [&seen, count] { return seen++ >= count; }, _watch);
    }

private:
    TesselEngine::Engine& _engine;
    const std::function<void()>& _watch;
};

// Succeeds once the accept has reached the host; whether the pair really holds hands is printed
// but does not change the result. The members are checked here because the waits below use them
// without a further test.
bool AnswerInvitation(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, Finger& finger) {
    auto ball = host.Ball();
    auto* inviter = Member(Inviter);
    auto* own = Member(OwnID());
    if (ball == nullptr || inviter == nullptr || own == nullptr || own->PlayerBehavior() == nullptr) return false;
    std::printf("== %s invites the user to hold hands\n", inviter->Info()->GetName().c_str());
    const auto notices = ball->MemberInvites(Inviter, 1);
    if (notices.empty()) {
        std::printf("  host  the invitation was not sent\n");
        return false;
    }
    // MemberInvites only returns the notices; the module hears of the invitation when they are
    // sent here.
    for (const auto& envelope : notices) host.SendEnvelope(envelope);
    if (!finger.Wait([] { return FirstRow() != nullptr; })) return false;
    auto* row = FirstRow();
    const auto* name = row->transform()->Find("Content/UserNameText");
    const auto* action = row->transform()->Find("Content/ActionType");
    std::printf("  list  request row: %s ... %s\n", name != nullptr ? name->gameObject()->GetComponent<TesselEngine::Text>()->text().c_str() : "",
                action != nullptr ? action->gameObject()->GetComponent<TesselEngine::Text>()->text().c_str() : "");
    // Taken before the tap, because Tap itself runs frames: a count taken afterwards could already
    // include the accept, and the wait for a higher one would run out.
    const size_t before = Requests(host, "maskedBallDealActionInvite");
    auto* yes = row->transform()->Find("Yes");
    if (!finger.Tap(yes != nullptr ? yes->gameObject() : nullptr, "the row's accept")) return false;
    if (!finger.Wait([&] { return Requests(host, "maskedBallDealActionInvite") > before; })) return false;
    std::printf("  host  <- maskedBallDealActionInvite (accept)\n");
    const bool holding = finger.Wait([&] { return own->PlayerBehavior()->state.IsInHoldHands; });
    std::printf("  room  %s\n", holding ? "hand in hand" : "no hand in hand");
    std::printf("== the user lets go\n");
    // No widget is tapped for this; the request is made directly, as a refusal of the hands
    // action.
    MaskedBallCppRequest::MaskedBallDealActionInvite(MaskedBallCppRequest::ActionInviteID::Hands, Inviter,
                                                     MaskedBallCppRequest::ActionInviteDealOpType::Refuse);
    (void)finger.Wait([&] { return !own->PlayerBehavior()->state.IsInHoldHands; });
    (void)engine;
    return true;
}

bool ShowMiniMap(Finger& finger) {
    std::printf("== the user opens the mini-map from the member list\n");
    if (!finger.Tap(Widget("MemberUI", "MemberCountImage"), "the member count")) return false;
    // Looked up without a further wait, so the map has to be on top within the frames that Tap has
    // run.
    auto* map = OpenMap();
    if (map == nullptr) return false;
    finger.Frames(3);  // a few physics steps place the markers
    size_t shown = 0;
    for (auto* marker : map->Markers()) {
        if (!marker->gameObject()->activeSelf()) continue;
        ++shown;
        const auto at = marker->gameObject()->GetComponent<TesselEngine::RectTransform>()->anchoredPosition();
        std::printf("  map   %s at (%.0f, %.0f)\n", marker->AvatarNameText() != nullptr ? marker->AvatarNameText()->text().c_str() : "?", at.x, at.y);
    }
    // Exact equality: with five members, four or six active markers both fail. The result is kept
    // until the map has been closed, so a wrong count does not leave the map open over the room.
    const bool everyone = shown == static_cast<size_t>(MaskedBallManager::Get().MemberCount());
    if (!finger.Tap(Widget("MiniMapUI", "Close"), "the map's close")) return false;
    return everyone && OpenMap() == nullptr;
}

} // namespace

BallListsWalk RunBallLists(TesselEngine::Engine& engine, QuenTools::Host::HostPeer& host, const std::function<void()>& watch) {
    Finger finger(engine, watch);
    BallListsWalk walk;
    walk.answered = AnswerInvitation(engine, host, finger);
    walk.mapped = ShowMiniMap(finger);
    return walk;
}

} // namespace QuenDemo
