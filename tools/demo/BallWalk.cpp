/*
 * Runs the masked ball from boot to unload against peers started in this process, then prints a
 * summary and turns the outcomes into an exit code. The scenario file is split into the host's
 * part and the room's part. Addresses then flow onward: the room's port to the ball host, the
 * host's port to the launch settings, the web peer's URL to LoadModule, so each peer starts before
 * its address is needed. All steps share one engine, one watch function and the room's member
 * manager, and run only after every member is dressed. Each leaves its outcome in a flag or struct
 * that is read at the end.
 */
#include "tools/demo/BallWalk.h"
#include "tools/demo/BallCards.h"
#include "tools/demo/BallLists.h"
#include "tools/demo/BallWalkBar.h"
#include "tools/demo/BallWalkChat.h"

#include "tools/demo/BallWalkSeats.h"

#include "ball/ui/MaskedBallScene.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerDressUp.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/CommServices.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "engine/Scenes/SceneManager.h"
#include "framework/App.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "tools/demo/BallDice.h"
#include "tools/demo/BallRole.h"
#include "tools/demo/DemoOptions.h"
#include "tools/demo/RealTime.h"
#include "tools/demo/SceneRun.h"
#include "tools/demo/StandInScenes.h"
#include "tools/host_peer/HostPeer.h"
#include "tools/host_peer/Scenario.h"
#include "tools/room_peer/RoomPeer.h"
#include "tools/room_peer/Script.h"
#include "tools/room_peer/Wire.h"
#include "tools/web_peer/AssetBundleServer.h"
#include "tools/web_peer/BallServer.h"
#include "tools/web_peer/CharacterServer.h"
#include "tools/web_peer/WebPeer.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <variant>

namespace QuenDemo {

namespace {

using namespace QuenFramework;
using namespace ::Modules::MaskedBall;
namespace fs = std::filesystem;

constexpr double BootLimitSeconds = 60;
constexpr double StepLimitSeconds = 20;
constexpr double DragSeconds = 1.5;      // how long the user holds the joystick pushed
constexpr double WalkerStepSeconds = 0.06;  // the room peer walks its member one pose per three physics steps

// The loading scene is asked for separately because it can still be loaded while the party room is
// already the active scene.
bool InRoom() {
    return Scenes::SceneControllerManager::Get<MaskedBallSceneController>() != nullptr &&
           TesselEngine::SceneManager::GetActiveScene().name() == "MaskedBallScene" &&
           !TesselEngine::SceneManager::GetSceneByName("LoadingScene").isLoaded();
}

// Ends the boot wait and the closing wait early, and later tells a boot that ran out of time from
// a module that has gone.
bool Unloaded() { return App::Current().State() == App::AppState::Unloaded; }

std::string Pose(const PlayerController& member) {
    const auto* object = member.GameObject();
    if (object == nullptr) return "(no avatar)";
    const auto p = object->transform()->position();
    const auto yaw = object->transform()->eulerAngles().y;
    // Longer text would be cut to fit, as snprintf never writes past the given size.
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f) yaw %.0f", p.x, p.y, p.z, yaw);
    return text;
}

// Joins the outfit IDs with spaces: 101 and 205 give "101 205". A missing or an empty list gives
// "-", so the printed line has no gap.
std::string Outfits(const PlayerController& member) {
    std::string line;
    for (const auto& outfit : member.Info()->OutfitInfos.value_or(std::vector<QuenFramework::API::CppResponse::Model::Character::OutfitInfo>{})) {
        if (!line.empty()) line.push_back(' ');
        line.append(std::to_string(outfit.OutfitID));
    }
    return line.empty() ? "-" : line;
}

// Every member of the join answer stands on its seat with its avatar dressed.
bool EveryoneDressed(size_t expected) {
    auto& room = MaskedBallManager::Get();
    // The count is tested first, because the loop skips empty seats: with five expected and three
    // arrived and dressed, the loop alone would say yes too early.
    if (room.MemberCount() < static_cast<int>(expected)) return false;
    for (int seat = 0; seat <= 50; ++seat) {
        PlayerController* member = nullptr;
        if (room.TryGetGameObjectWithSeatID(seat, member) && !member->DressUp().IsCombined()) return false;
    }
    return true;
}

// Walks the same seats, 0 to 50 inclusive, as EveryoneDressed; change both ranges together, or the
// list and the check no longer cover the same members.
void PrintMembers() {
    auto& room = MaskedBallManager::Get();
    for (int seat = 0; seat <= 50; ++seat) {
        PlayerController* member = nullptr;
        if (!room.TryGetGameObjectWithSeatID(seat, member)) continue;
        const auto& info = *member->Info();
        std::printf("  room  seat %d %s%s (gender %d) at %s wearing %s%s\n", seat, info.GetName().c_str(), room.IsMaster(seat) ? " (you)" : "",
                    info.Gender, Pose(*member).c_str(), Outfits(*member).c_str(), member->DressUp().IsCombined() ? ", body merged" : "");
    }
}

TesselEngine::Vector2 JoystickCentre() {
    const auto* stick = TesselEngine::GameObject::Find("Joystick");
    // A fixed point stands in when no joystick is found, so the drag is still tried and the count
    // of walk packets decides.
    if (stick == nullptr) return {165, 140};
    const auto corners = stick->GetComponent<TesselEngine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

} // namespace

bool IsBallWalk(int argc, char** argv) { return AsksForScene(argc, argv, "ball"); }

// Returns 0 when every judged step succeeded, 1 when one did not, 2 when the options or the room
// description cannot be used, and 3 when the module did not unload cleanly.
int RunBallWalk(int argc, char** argv, const BallWalkFolders& folders) {
    const auto parsed = WalkOptions(argc, argv, "ball_walk.json");
    if (!parsed) return 2;
    const DemoOptions& options = *parsed;

    // One room description: the host's side, and under "room" the room server's.
    nlohmann::json description;
    {
        std::ifstream file(options.scenario);
        // With exceptions switched off, a missing or malformed file gives a discarded value
        // instead of a throw, which the check below turns into exit code 2.
        description = nlohmann::json::parse(file, nullptr, false);
    }
    if (description.is_discarded() || !description.is_object()) {
        std::fprintf(stderr, "demo: %s is not a room description\n", options.scenario.c_str());
        return 2;
    }
    // Copied out before the erase, so the room peer gets its part and the host's scenario is
    // parsed without it. A description with no "room" gives an empty object.
    const nlohmann::json roomScript = description.value("room", nlohmann::json::object());
    description.erase("room");

    QuenTools::Room::RoomPeer room;
    room.SetScript(QuenTools::Room::Script::Parse(roomScript.dump()));
    // Raised by the room peer's observer and read by the engine loop; being atomic, it can be
    // shared even if the two run on different threads.
    std::atomic<int> walkFrames{0};
    QuenTools::Room::RoomPeer::Observer roomObserver;
    roomObserver.FrameReceived = [&walkFrames](const QuenTools::Room::ReceivedFrame& frame) {
        if (frame.Is(QuenTools::Room::Code::Register)) std::printf("  room server  the module registers its seat\n");
        if (!frame.Is(QuenTools::Room::Code::Walk)) return;
        // A walk frame counts only if its content was decoded as a WalkUpdate.
        if (const auto* walk = std::get_if<QuenTools::Room::WalkUpdate>(&frame.Decoded)) {
            ++walkFrames;
            // The packet carries whole numbers scaled by 10000: 25000 is printed as 2.50, and a
            // yaw of 900000 as 90.0.
            std::printf("  room server  walk (%.2f, %.2f, %.2f) yaw %.1f %s\n", walk->X / 10000.0, walk->Y / 10000.0, walk->Z / 10000.0,
                        walk->Yaw / 10000.0, walk->IsWalking ? "walking" : "standing");
        }
    };
    room.SetObserver(roomObserver);
    const bool ownRoom = !options.roomServer;  // an outside room server plays the room instead of our room peer
    // Started before the host is set up, because its port is handed to the ball host below.
    if (ownRoom) {
        room.Start();
        std::printf("== room peer listening on 127.0.0.1:%d plays the room server of channel 900001 and walks the member on seat 1\n", room.Port());
    } else {
        std::printf("== the room server at %s:%d plays the room\n", options.roomServer->ip.c_str(), options.roomServer->port);
    }

    QuenTools::Host::HostPeer host;
    host.SetScenario(QuenTools::Host::Scenario::Parse(description.dump()));
    const auto catalogue = QuenTools::Web::CharacterCatalogue::Load(folders.characterOutfits);
    // The web peer serves this same catalogue further down, so host and web peer speak of the same
    // outfits.
    if (auto character = host.Character()) character->SetCatalogue(catalogue.Outfits);
    if (auto ball = host.Ball()) {
        if (ownRoom) ball->SetRoomServer("127.0.0.1", room.Port());
        else ball->SetRoomServer(options.roomServer->ip, options.roomServer->port);
    }
    QuenTools::Host::HostPeer::Observer observer;
    observer.Connected = [](std::size_t n) { std::printf("  host  module connected (#%zu)\n", n); };
    observer.Disconnected = [](std::size_t n) { std::printf("  host  module disconnected (#%zu)\n", n); };
    observer.FrameReceived = [](const QuenTools::Host::ReceivedFrame& frame) {
        if (frame.IsBridgeData(QuenTools::Host::BridgeType::CppRequest)) std::printf("  host  request %s\n", frame.Name().c_str());
    };
    host.SetObserver(observer);
    // Comes after the scenario, the room server's address and the observer are set, so the first
    // connection already finds them in place.
    host.Start();
    std::printf("== host peer listening on 127.0.0.1:%d asks for the masked ball; its ball host keeps the room and its seats\n", host.Port());

    QuenTools::Web::WebPeer web;
    QuenTools::Web::ServeAssetBundles(web, folders.remoteBundles);
    QuenTools::Web::ServeCharacterCatalogue(web, catalogue);
    QuenTools::Web::ServeBallWineList(web);
    web.Start();
    std::printf("== web peer at %s serves the bundles, the outfit catalogue and bundles, and the bar's wine list\n", web.BaseUrl().c_str());

    TesselEngine::LaunchSettings settings;
    // The steps are timed in real seconds and the peers answer over the network, so the engine
    // runs on the real clock.
    settings.virtualClock = false;
    settings.rootFolder = fs::absolute(options.outFolder).string();
    settings.streamingAssetsPath = folders.streamingAssets;
    // The module gets the host's port from this launch value, which is why the host has to be
    // listening already.
    settings.androidIntentIntExtras["ServerPort"] = host.Port();
    TesselEngine::Engine engine(settings);
    InstallCommServices();
    RegisterStandInScenes();
    MaskedBallScene::Register();  // the real party room in place of the stand-in

    LoadModule(web.BaseUrl());
    WalkWatch watchScreens(options);
    // Wrapped by reference because std::function would otherwise store a copy, and UnloadModule
    // below would be given an object that had not seen the steps.
    const std::function<void()> watch = std::ref(watchScreens);
    // The members the host knows plus the own user: four in the snapshot make five. Without a ball
    // host only the user is expected.
    const size_t expected = host.Ball() != nullptr ? host.Ball()->Snapshot().Members.size() + 1 : 1;
    // The wait ends on either outcome, so the state is asked again: a module that unloaded during
    // boot ended the wait but has not booted.
    const bool booted = RunUntil(engine, BootLimitSeconds, [] { return InRoom() || Unloaded(); }, watch) && !Unloaded();
    bool joined = false;
    bool walked = false;
    bool replayed = false;
    bool diced = false;
    BallSeatsOutcome seats;
    BallBarWalk bar;
    BallChatWalk chat;
    BallRoleWalk role;
    BallListsWalk lists;
    if (booted) {
        std::printf("== in the party room; the module asks to join\n");
        joined = RunUntil(engine, StepLimitSeconds, [&] { return EveryoneDressed(expected); }, watch);
        if (joined) {
            std::printf("== every member stands dressed on its seat\n");
            PrintMembers();
        }
        // The drag starts only after the room server has had a first walk packet, which shows that
        // the module's packets arrive there. An outside room server is not observed, so the step
        // is left out for it.
        if (ownRoom && joined && RunUntil(engine, StepLimitSeconds, [&] { return walkFrames.load() > 0; }, watch)) {
            std::printf("== the user pushes the joystick up for %.1f s\n", DragSeconds);
            const auto centre = JoystickCentre();
            TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Began, centre);
            // Runs one frame with no time passing, so that the press is handled at the centre
            // before the move is queued.
            engine.Step(0);
            // Holds the finger 90 above the centre: from (165, 140) it goes to (165, 230). It is
            // lifted at that same point, so the release adds no movement.
            TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Moved, centre + TesselEngine::Vector2{0, 90});
            // Read before the engine runs on, so that the packets caused by the drag are the ones
            // counted.
            const int before = walkFrames.load();
            (void)RunUntil(engine, DragSeconds, [] { return false; }, watch);
            std::printf("== the user lets go\n");
            TesselEngine::InputScript::QueueTouch(0, TesselEngine::TouchPhase::Ended, centre + TesselEngine::Vector2{0, 90});
            (void)RunUntil(engine, 0.5, [] { return false; }, watch);
            // Asks for at least two further packets: if three had come before the drag, four are
            // not enough and five are.
            walked = walkFrames.load() > before + 1;
            PrintMembers();
        }
        if (ownRoom && joined) {
            std::printf("== the room peer walks the member on seat 1\n");
            PlayerController* walker = nullptr;
            // Set back to null on failure, because the tests below rely on the pointer alone to
            // know whether seat 1 was found.
            if (!MaskedBallManager::Get().TryGetGameObjectWithSeatID(1, walker)) walker = nullptr;
            int steps = 0;
            auto next = std::chrono::steady_clock::now();
            (void)RunUntil(engine, StepLimitSeconds, [&] {
                // The engine loop calls this far more freely than poses are due, so it does
                // nothing until the next one is.
                if (std::chrono::steady_clock::now() < next) return false;
                // The due time moves on from its previous value, not from now: 60 ms each time, so
                // a late frame is made up for by the following calls, one pose per call.
                next += std::chrono::milliseconds(static_cast<int>(WalkerStepSeconds * 1000));
                // Zero walkers moved means that the scripted path is finished, and the wait ends
                // before its limit.
                if (room.StepWalkers() == 0) return true;
                // Every eighth pose is printed, about one line per half second (8 × 60 ms = 480
                // ms).
                if (walker != nullptr && ++steps % 8 == 0) std::printf("  room  seat 1 replayed at %s\n", Pose(*walker).c_str());
                return false;
            }, watch);
            (void)RunUntil(engine, 1.0, [] { return false; }, watch);
            if (walker != nullptr) {
                std::printf("  room  seat 1 stops at %s\n", Pose(*walker).c_str());
                // Judged by where the avatar ends up: it has to stand beyond x 2.0, so 2.5 passes
                // and exactly 2.0 does not. The position depends on the room's script, and the two
                // have to be changed together.
                replayed = walker->GameObject() != nullptr && walker->GameObject()->transform()->position().x > 2.0F;
            }
        }
        // The steps run one after another on the same room, and a failed one does not keep the
        // next from being tried.
        if (joined) seats = RunBallSeats(engine, host, watch);
        if (joined) chat = RunBallChatAndMembers(engine, host, watch);
        if (joined) role = RunBallRole(engine, host, watch);
        if (joined) lists = RunBallLists(engine, host, watch);
        if (joined) diced = PlayDiceRound(engine, host, 20001, StepLimitSeconds, watch);
        // The outcome is dropped on purpose by the cast, so the cards affect neither the summary
        // nor the exit code.
        if (joined) (void)RunBallCards(engine, host, watch);
        // Last: the like's match hands the pair to the host's call, which ends the stay.
        if (joined) bar = RunBallBarAndLike(engine, host, watch);
        (void)RunUntil(engine, options.seconds, Unloaded, watch);
    } else if (!Unloaded()) {
        // Printed only for a boot that ran out of time; a module that unloaded itself during boot
        // does not come here.
        std::printf("== the boot did not end within %.0f s\n", BootLimitSeconds);
    }
    // Done after a failed boot as well, and while the peers are still running, so the module does
    // not lose them before it unloads.
    const bool clean = UnloadModule(engine, watchScreens);

    std::printf("== summary\n");
    std::printf("  scene asked for: ball\n");
    std::printf("  boot: %s\n", booted ? "reached the party room" : "did not finish");
    std::printf("  join: %s\n", joined ? "every member dressed on its seat" : "not every member appeared");
    if (ownRoom) {
        std::printf("  own walk: %d walk packets sent, %s\n", walkFrames.load(), walked ? "walking by the joystick" : "no walk by the joystick");
        std::printf("  walker replay: %s\n", replayed ? "seat 1 followed the room server's walker" : "seat 1 did not follow");
    } else {
        std::printf("  own walk and walker replay: not walked, the outside room server keeps its own room\n");
    }
    std::printf("  seats: %s, %s\n", seats.sat ? "sat on the stool" : "did not sit", seats.stood ? "stood up" : "did not stand up");
    std::printf("  role action: %s\n", seats.acted ? "danced for seat 3" : "no dance");
    std::printf("  hold hands: %s\n", seats.handInHand ? "seat 3 accepted and walked hand in hand" : "no walk hand in hand");
    std::printf("  bar: %s; gift: %s; like: %s\n", bar.wine ? "a mojito bought and drunk" : "no drink", bar.gift ? "a rose received" : "no gift",
                bar.matched ? "accepted, the room left for the host's call" : "no match");
    std::printf("  members: %s, %s\n", chat.joined ? "Owl joined on a free seat" : "no joiner", chat.left ? "and left again" : "did not leave");
    std::printf("  chat: %s, %s\n", chat.received ? "Owl's line received" : "no line received", chat.sent ? "the user's line sent and accepted" : "no line sent");
    std::printf("  dice round: %s\n", diced ? "played to its result at the dice table" : "not played to its end");
    std::printf("  role bar: %s, %s, %s\n", role.help ? "help at the billboard" : "no help", role.selected ? "a tapped member's panel" : "no panel",
                role.wine ? "a beer bought and drunk from the wine button" : "no drink from the wine button");
    std::printf("  lists: %s, %s\n", lists.answered ? "an invitation accepted from the request list" : "no invitation answered",
                lists.mapped ? "the mini-map showed every member" : "no mini-map");
    std::printf("  state: %s\n", Unloaded() ? "Unloaded" : "not unloaded");
    // The peers are stopped before any return, as the room's observer refers to walkFrames, which
    // is declared after the room and therefore destroyed first.
    web.Stop();
    host.Stop();
    if (ownRoom) room.Stop();
    // Tested before the steps, so an unload that was not clean gives 3 even when every step
    // succeeded.
    if (!clean) return 3;
    // Our room peer's walk packets and walker are known; an outside server's room is its own.
    walked = walked || !ownRoom;
    replayed = replayed || !ownRoom;
    const bool seatsDone = seats.sat && seats.stood && seats.acted && seats.handInHand;
    const bool chatDone = chat.joined && chat.received && chat.sent && chat.left;
    // The lists are judged here, apart from the others; without a join the final line gives 1 in
    // any case.
    if (joined && !(lists.answered && lists.mapped)) return 1;
    return booted && joined && walked && replayed && seatsDone && bar.wine && bar.gift && bar.matched && diced && chatDone && role.help && role.selected && role.wine ? 0 : 1;
}

} // namespace QuenDemo
