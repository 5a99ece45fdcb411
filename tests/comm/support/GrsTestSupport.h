// Helpers of the room-server link tests: the module's client (made by the comm layer's
// provider, as in the product) against a room peer on loopback, a record of what reached the
// masked ball's managers, and frame pumping without sleeps.
#pragma once

#include "comm/API/Handlers/MaskedBallGrsReceivers.h"
#include "comm/CommServices.h"
#include "comm/GrsClient/GrsClientManager.h"
#include "framework/App.h"
#include "framework/MainThreadDispatcher.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "tests/framework/support/LoadedModule.h"
#include "tools/room_peer/RoomPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace GrsTest {

using namespace std::chrono_literals;
using QuenFramework::App;
using QuenFramework::GrsClient::GrsClientManager;
namespace PacketDef = QuenFramework::API::GRSResponse::PacketDef;
inline constexpr auto Guard = 10s;  // only a broken link waits this long

// The comm layer's services for every test of this executable, so that App::Current() has a
// room-server client whichever test loads the module first.
class CommServicesEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        if (App::CoreServiceProvider() == nullptr) QuenFramework::InstallCommServices();
    }
};
inline ::testing::Environment* const commServices = ::testing::AddGlobalTestEnvironment(new CommServicesEnvironment);

// What the handlers passed on to the room and action managers, as text, on the main thread.
class Receivers final : public QuenFramework::API::Handlers::IMaskedBallGrsReceiver,
                        public QuenFramework::API::Handlers::IActionGrsReceiver {
public:
    void OnGRSRegister(int32_t result) override { Add("register " + std::to_string(result)); }
    void OnBroadcastMemberWalk(const PacketDef::WalkPacketList& packet) override {
        walks.push_back(packet.List);
        std::string text = "walk n=" + std::to_string(packet.List.size());
        if (App::Current().GrsClient()->IsSync()) text += " during sync";
        Add(text);
    }
    void OnGRSSyncFinished() override { Add("sync finished"); }
    void OnSendSeatAction(int32_t result, const PacketDef::SeatActionPacket& packet) override {
        Add("seat result " + std::to_string(result) + " " + packet.ToString());
    }
    void OnBroadcastMemberSeatAction(const PacketDef::MemberSeatActionPacket& packet) override {
        Add("seat broadcast n=" + std::to_string(packet.List.size()) + " " + packet.ToString());
    }
    void OnBroadcastMemberRoleAction(const PacketDef::MemberActionPacket& data) override { Add("role " + data.ToString()); }

    std::vector<std::string> calls;
    std::vector<std::vector<PacketDef::SyncWalkPacket>> walks;
    bool allOnMainThread = true;

private:
    void Add(std::string text) {
        allOnMainThread = allOnMainThread && QuenFramework::MainThreadDispatcher::IsMainThread();
        calls.push_back(std::move(text));
    }
};

inline QuenFramework::GrsClient::GrsSignedInUser TestUser() { return {std::string("123456789"), 10001, 7}; }

class GrsLinkTest : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        client = App::Current().GrsClient();
        ASSERT_NE(client, nullptr);
        _savedState = App::Current().State();
        App::Current().SetState(App::AppState::AllInitialized);
        SetUser(TestUser());
        client->SetIsSync(false);
        client->SetIsSyncFinished(false);
        _tokens = {client->OnConnect.Subscribe([this] { ++connects; }), client->OnDisConnect.Subscribe([this] { ++disconnects; })};
        QuenFramework::API::Handlers::MaskedBallGrsReceivers::SetRoomManager(&receivers);
        QuenFramework::API::Handlers::MaskedBallGrsReceivers::SetActionManager(&receivers);
        QuenTools::Room::Script script;
        script.SessionId = 55;
        script.Registration.SyncOnSuccess = false;
        peer.SetScript(script);
        peer.Start();
    }
    void TearDown() override {
        if (client != nullptr) {
            client->Stop();
            EXPECT_TRUE(StepUntil([this] { return client->CurrentStatus() == GrsClientManager::Status::Disconnected; }));
            engine->Step(0);
            client->OnConnect.Unsubscribe(_tokens[0]);
            client->OnDisConnect.Unsubscribe(_tokens[1]);
        }
        peer.Stop();
        QuenFramework::API::Handlers::MaskedBallGrsReceivers::SetRoomManager(nullptr);
        QuenFramework::API::Handlers::MaskedBallGrsReceivers::SetActionManager(nullptr);
        App::Current().SetState(_savedState);
        LoadedModuleTest::TearDown();
    }

    // The main thread reads the source at each send and once a frame while the link is up.
    void SetUser(QuenFramework::GrsClient::GrsSignedInUser signedIn) {
        client->SetSignedInUserSource([signedIn] { return signedIn; });
    }

    // Runs frames without moving the clock until the condition holds; false past the guard.
    bool StepUntil(const std::function<bool()>& condition) { return QuenTest::StepUntil(*engine, condition, Guard); }

    // Runs frames of dt seconds, moving the engine clock, until the condition holds; false past
    // the guard (real time: the loops that answer run on their own threads).
    bool StepClockUntil(const std::function<bool()>& condition, double dt = 0.05) { return QuenTest::AdvanceUntil(*engine, condition, dt, Guard); }

    // Connects to the peer and runs frames until OnConnect has run.
    void ConnectToPeer() {
        const int before = connects;
        const size_t accepted = peer.ConnectionCount();
        client->Connect("127.0.0.1", peer.Port());
        ASSERT_TRUE(peer.WaitForConnection(Guard, accepted + 1));
        ASSERT_TRUE(StepUntil([&] { return connects > before; }));
        ASSERT_EQ(client->CurrentStatus(), GrsClientManager::Status::Connected);
    }

    // Everything the peer sent before this call has been decoded and its handler call has run
    // its main-thread pass: a frame of a code without a handler goes through the same loops in
    // order, and its log line is written on the codec loop.
    void Flush() {
        const std::string marker = "GrsClientManager Unregistered Sync handler: Common Channel=DEF_GRS_LGS_SPEAKER_VOICE_RQ";
        const auto count = [&] {
            const auto messages = log.Messages();
            return std::count(messages.begin(), messages.end(), marker);
        };
        const auto before = count();
        peer.SendUnknownCode(17527);
        ASSERT_TRUE(StepUntil([&] { return count() > before; }));
        engine->Step(0);
    }

    // The first frame of `code` the module sent at or after `fromIndex`, as hex.
    std::string NextFrameHex(uint16_t code, size_t fromIndex) {
        const auto frame = peer.WaitForFrame(QuenTools::Room::IsCode(code), Guard, fromIndex);
        return frame ? QuenTools::Room::ToHex(frame->Raw) : std::string("no frame");
    }

    [[nodiscard]] bool Logged(const std::string& message) const { return log.Contains(message); }

    QuenTest::LogCapture log;
    QuenTools::Room::RoomPeer peer;
    GrsClientManager* client = nullptr;
    Receivers receivers;
    int connects = 0;
    int disconnects = 0;

private:
    App::AppState _savedState = App::AppState::None;
    std::vector<TesselEngine::EventToken> _tokens;
};

} // namespace GrsTest
