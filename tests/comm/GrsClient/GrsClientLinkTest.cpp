// The room-server link's life: registration and sync with the peer, the initialization gate,
// the heartbeat on the engine clock, disconnects, malformed input from the server, and connects
// that cannot start.
#include "comm/API/GrsRequest/MaskedBallGrsRequest.h"
#include "comm/API/GRSResponse/MaskedBallGrsResponse.h"
#include "comm/API/GRSResponse/PacketDef/ActionPackets.h"
#include "comm/Bridge/InvokableDuringInitializing.h"
#include "comm/Modules/Foundation/AppManager.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/ICoreServiceProvider.h"
#include "tests/comm/support/GrsTestSupport.h"
#include "tests/comm/support/NetworkTestSupport.h"

namespace GrsTest {
namespace {

using QuenFramework::API::GrsRequest::MaskedBallGrsRequest;
using QuenFramework::GrsClient::GrsDataClass;
using QuenFramework::GrsClient::GrsDataHandlerHolder;
using QuenFramework::GrsClient::GrsMsgType;
using QuenFramework::GrsClient::GrsResponse;
using QuenFramework::GlobalManagerCenter;
using QuenFramework::Modules::Foundation::AppManager;
using QuenFramework::Modules::Foundation::MasterManager;
namespace Code = QuenTools::Room::Code;
using QuenTools::Room::WalkEntry;

TEST_F(GrsLinkTest, RegistersAndSyncsWithTheRoom) {
    QuenTools::Room::Script script;
    script.Registration.ChannelID = 900001;
    script.Registration.UserID = 10001;
    script.Registration.SessionId = 123456789;
    script.Sync = {{WalkEntry::FromPose(2, false, 0, 1, 0, 1, 0)}, {}};
    peer.SetScript(script);
    ConnectToPeer();

    MaskedBallGrsRequest::SendRegister(900001, 3);
    ASSERT_TRUE(StepUntil([&] { return std::count(receivers.calls.begin(), receivers.calls.end(), "sync finished") == 1; }));
    EXPECT_EQ(receivers.calls, (std::vector<std::string>{"register 0", "walk n=1 during sync", "walk n=0 during sync", "sync finished"}));
    EXPECT_FALSE(client->IsSync());
    EXPECT_TRUE(client->IsSyncFinished());

    // Only the room's action manager clears the finished flag: a disconnect leaves both alone.
    client->Disconnect();
    ASSERT_TRUE(StepUntil([&] { return disconnects == 1; }));
    EXPECT_TRUE(client->IsSyncFinished());
    EXPECT_TRUE(Logged("GrsClientManager OnHostDisconnected"));
}

TEST_F(GrsLinkTest, GatesMessagesByApplicationState) {
    struct Case {
        const char* name;
        App::AppState state;
        bool delivered;
        bool interceptionLogged;
    };
    const Case cases[] = {
        {"initializing", App::AppState::Initializing, false, true},
        {"bridge initialized", App::AppState::BridgeInitialized, false, true},
        {"all initialized", App::AppState::AllInitialized, true, false},
        {"unloading", App::AppState::Unloading, false, false},
        {"unloaded", App::AppState::Unloaded, false, false},
    };
    ConnectToPeer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        receivers.calls.clear();
        log.Clear();
        App::Current().SetState(c.state);
        peer.SendRegisterResult(0);
        Flush();
        App::Current().SetState(App::AppState::AllInitialized);
        EXPECT_EQ(receivers.calls.size(), c.delivered ? 1u : 0u);
        EXPECT_EQ(Logged("GrsClientManager Uninitialized, packet interception"), c.interceptionLogged);
    }
}

// The heartbeat sleeps on the engine clock: nothing before 10 s, then one 17502 every 10 s,
// answered by the peer and logged; the server's 17502 is answered in every state.
TEST_F(GrsLinkTest, SendsTheHeartbeatEveryTenSecondsOfEngineTime) {
    ConnectToPeer();
    MaskedBallGrsRequest::SendAction(1, 0, 0);
    ASSERT_TRUE(peer.WaitForFrame(QuenTools::Room::IsCode(Code::ActionRequest), Guard).has_value());
    const auto alives = [&] {
        const auto frames = peer.Frames();
        return std::count_if(frames.begin(), frames.end(), [](const auto& f) { return f.Is(Code::Alive); });
    };
    EXPECT_EQ(alives(), 0);

    // The clock has not moved since the link came up, so the first beat is due 10 s from here.
    const double start = engine->UnscaledTimeSeconds();
    ASSERT_TRUE(StepClockUntil([&] { return alives() >= 1; }));
    EXPECT_GE(engine->UnscaledTimeSeconds() - start, 10.0 - 1e-6);
    const auto first = peer.WaitForFrame(QuenTools::Room::IsCode(Code::Alive), Guard);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(QuenTools::Room::ToHex(first->Raw), "10 00 00 00 5E 44 15 CD 5B 07 00 00 00 00 00 00");
    ASSERT_TRUE(StepClockUntil([&] { return alives() >= 2; }));
    EXPECT_GE(engine->UnscaledTimeSeconds() - start, 20.0 - 1e-6);
    EXPECT_TRUE(StepUntil([&] { return Logged("GrsClient Recv AliveAck Packet, remote=127.0.0.1:" + std::to_string(peer.Port())); }));
    EXPECT_TRUE(Logged("GrsClient Send Alive Packet"));

    App::Current().SetState(App::AppState::Unloading);
    const size_t from = peer.FrameCount();
    peer.SendAlive();
    EXPECT_TRUE(peer.WaitForFrame(QuenTools::Room::IsCode(Code::AliveAck), Guard, from).has_value());
}

TEST_F(GrsLinkTest, ReportsEveryEndOfTheLinkOnTheMainThread) {
    ConnectToPeer();
    peer.Close();
    ASSERT_TRUE(StepUntil([&] { return disconnects == 1; }));
    EXPECT_EQ(client->CurrentStatus(), GrsClientManager::Status::Disconnected);

    // Sends while down are dropped: the next frame the peer sees is the one after reconnecting.
    MaskedBallGrsRequest::SendSeatAction(PacketDef::SeatActionType::Sit, 1);
    ConnectToPeer();
    const size_t from = peer.FrameCount();
    MaskedBallGrsRequest::SendAction(3, 0, 0);
    ASSERT_TRUE(peer.WaitForFrame(QuenTools::Room::IsCode(Code::ActionRequest), Guard, from).has_value());
    for (const auto& frame : peer.Frames()) EXPECT_FALSE(frame.Is(Code::SeatRequest));

    // Connect while connected does nothing; Disconnect closes, once.
    client->Connect("127.0.0.1", peer.Port());
    client->Disconnect();
    ASSERT_TRUE(peer.WaitForDisconnection(Guard));
    ASSERT_TRUE(StepUntil([&] { return disconnects == 2; }));
    EXPECT_EQ(peer.ConnectionCount(), 2u);
    EXPECT_EQ(connects, 2);
}

TEST_F(GrsLinkTest, ReportsAFailedOrTimedOutConnectAsDisconnect) {
    const NetworkTest::RefusingPort refusing;
    client->Connect("127.0.0.1", refusing.Port());
    ASSERT_TRUE(StepUntil([&] { return disconnects == 1; }));
    EXPECT_TRUE(Logged("GrsClientManager OnHostConnectFailure"));

    NetworkTest::SilentListener silent;
    const double start = engine->UnscaledTimeSeconds();
    client->Connect("127.0.0.1", silent.Port());
    ASSERT_TRUE(StepClockUntil([&] { return disconnects == 2; }));
    EXPECT_GE(engine->UnscaledTimeSeconds() - start, 5.0 - 1e-6);
    EXPECT_TRUE(Logged("GrsClientManager OnHostConnectTimeout"));
    EXPECT_EQ(connects, 0);
}

// A connect the module cannot even start ends as a failed connect, never as a throw into the
// caller (the room manager's handler on the main thread).
TEST_F(GrsLinkTest, RefusesConnectsThatCannotStartWithoutThrowing) {
    struct Case {
        const char* name;
        std::string address;
    };
    const Case cases[] = {{"host name", "localhost"}, {"IPv6 address", "::1"}};
    int expected = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(client->Connect(c.address, peer.Port()));
        ASSERT_TRUE(StepUntil([&] { return disconnects == expected + 1; }));
        ++expected;
    }
    EXPECT_EQ(peer.ConnectionCount(), 0u);
    EXPECT_EQ(connects, 0);
}

TEST_F(GrsLinkTest, WritesTheSignedInUsersSessionIdInEveryHeader) {
    struct Case {
        const char* name;
        std::optional<std::string> sessionID;
        std::string bytes;
    };
    const Case cases[] = {
        {"absent", std::nullopt, "00 00 00 00 00 00 00 00"},
        {"negative", std::string("-1"), "FF FF FF FF FF FF FF FF"},
        {"plus sign", std::string("+258"), "02 01 00 00 00 00 00 00"},
        {"largest", std::string("9223372036854775807"), "FF FF FF FF FF FF FF 7F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUser({c.sessionID, 1, 0});
        ConnectToPeer();
        const size_t from = peer.FrameCount();
        MaskedBallGrsRequest::SendAction(1, 0, 0);
        const auto frame = peer.WaitForFrame(QuenTools::Room::IsCode(Code::ActionRequest), Guard, from);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(QuenTools::Room::ToHex(QuenTools::Room::Bytes(frame->Raw.begin() + 6, frame->Raw.begin() + 14)), c.bytes);
        const int before = disconnects;
        client->Disconnect();
        ASSERT_TRUE(StepUntil([&] { return disconnects == before + 1; }));
    }
}

// The master data and the login notice as the module keeps them, for the length of a test.
class SignedInManagers final {
public:
    SignedInManagers() : _saved(QuenFramework::GlobalManagerCenter::ManagerTypes) {
        using QuenFramework::GlobalManagerCenter;
        GlobalManagerCenter::DestroyManagers();
        GlobalManagerCenter::ManagerTypes.clear();
        GlobalManagerCenter::Register<MasterManager>();
        GlobalManagerCenter::Register<AppManager>();
        GlobalManagerCenter::CreateManagers();
    }
    ~SignedInManagers() {
        QuenFramework::GlobalManagerCenter::DestroyManagers();
        QuenFramework::GlobalManagerCenter::ManagerTypes = _saved;
    }
    SignedInManagers(const SignedInManagers&) = delete;
    SignedInManagers& operator=(const SignedInManagers&) = delete;

private:
    std::vector<QuenFramework::GlobalManagerCenter::ManagerType> _saved;
};

// A login mid-stay replaces the session id: every frame written after it, whichever loop writes
// it (a request, the server heartbeat's answer, the heartbeat), carries the new one. The client
// here is the one the comm layer makes, reading the master manager as the product does.
TEST_F(GrsLinkTest, FramesAfterALoginCarryTheNewSessionId) {
    SignedInManagers managers;
    auto& master = QuenFramework::GlobalManagerCenter::Get<MasterManager>();
    master.SetSessionID("4096");
    const auto product = App::CoreServiceProvider()->CreateGrsClient();
    product->Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(peer.WaitForConnection(Guard));
    ASSERT_TRUE(StepUntil([&] { return product->CurrentStatus() == GrsClientManager::Status::Connected; }));
    const auto sendAction = [&] {
        product->SendData(std::make_shared<PacketDef::GrsPacket<PacketDef::ActionPacket>>(GrsMsgType::DEF_CLIENT_GRS_ROLE_ACTION_RQ,
                                                                                         PacketDef::ActionPacket(1, 0)));
    };
    const auto sessionOf = [&](uint16_t code, size_t from) {
        const auto frame = peer.WaitForFrame(QuenTools::Room::IsCode(code), Guard, from);
        return frame.has_value() ? frame->SessionId : std::nullopt;
    };
    size_t from = peer.FrameCount();
    sendAction();
    EXPECT_EQ(sessionOf(Code::ActionRequest, from), 4096u);

    GlobalManagerCenter::Get<AppManager>().OnLogin(0, {"8192"});
    ASSERT_EQ(master.SessionID(), "8192");
    from = peer.FrameCount();
    sendAction();
    EXPECT_EQ(sessionOf(Code::ActionRequest, from), 8192u);

    // Nothing is sent between the next login and the frames the IO loop writes by itself.
    GlobalManagerCenter::Get<AppManager>().OnLogin(0, {"-3"});
    engine->Step(0);
    from = peer.FrameCount();
    peer.SendAlive();
    EXPECT_EQ(sessionOf(Code::AliveAck, from), uint64_t(-3));
    ASSERT_TRUE(StepClockUntil([&] {
        const auto frames = peer.Frames();
        return std::any_of(frames.begin() + static_cast<std::ptrdiff_t>(from), frames.end(), [](const auto& f) { return f.Is(Code::Alive); });
    }));
    EXPECT_EQ(sessionOf(Code::Alive, from), uint64_t(-3));

    product->Stop();
    ASSERT_TRUE(StepUntil([&] { return product->CurrentStatus() == GrsClientManager::Status::Disconnected; }));
}

// A session id that is not a decimal integer fails each write, not the link: the packet is not
// sent, the loop that wrote it logs the error, and the link stays up for the frames after a
// login mends the id. Each loop works in order, so once a broadcast queued behind the failed
// writes has reached its manager, both writes are over; the first frame after the mend then
// shows that neither went out.
TEST_F(GrsLinkTest, ASessionIdThatIsNotDecimalFailsTheWriteAndKeepsTheLink) {
    const std::string badIDs[] = {"12ab", "", "9223372036854775808"};
    for (const auto& bad : badIDs) {
        SCOPED_TRACE(bad);
        SetUser({bad, 10001, 7});
        ConnectToPeer();
        const size_t from = peer.FrameCount();
        log.Clear();
        receivers.calls.clear();
        MaskedBallGrsRequest::SendSeatAction(PacketDef::SeatActionType::Sit, 7);  // written on the codec loop
        peer.SendAlive();                                                          // answered on the IO loop
        peer.SendActionBroadcast({1, 2, 3});
        ASSERT_TRUE(StepUntil([&] { return !receivers.calls.empty(); }));

        SetUser({std::string("77"), 10001, 7});
        MaskedBallGrsRequest::SendAction(1, 0, 0);
        const auto action = peer.WaitForFrame(QuenTools::Room::IsCode(Code::ActionRequest), Guard, from);
        ASSERT_TRUE(action.has_value());
        EXPECT_EQ(action->SessionId, 77u);
        const auto frames = peer.Frames();
        for (size_t i = from; i < frames.size(); ++i) {
            EXPECT_FALSE(frames[i].Is(Code::SeatRequest) || frames[i].Is(Code::AliveAck)) << QuenTools::Room::ToHex(frames[i].Raw);
        }
        EXPECT_TRUE(Logged("GrsClient Send failure, the session id is not a decimal integer, msgType=DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RQ"));
        EXPECT_TRUE(Logged("GrsClient Send failure, the session id is not a decimal integer, msgType=DEF_CLIENT_GRS_ALIVE_ACK"));
        EXPECT_EQ(disconnects, 0);
        EXPECT_EQ(client->CurrentStatus(), GrsClientManager::Status::Connected);
        client->Disconnect();
        ASSERT_TRUE(StepUntil([&] { return disconnects == 1; }));
        disconnects = 0;
    }
}

// Teardown aborts a connect in progress: the aborted attempt leaves the client free for the next.
TEST_F(GrsLinkTest, TeardownAbortsAConnectInProgress) {
    NetworkTest::SilentListener silent;
    client->Connect("127.0.0.1", silent.Port());
    client->Disconnect();  // a pending attempt is not cancelled by Disconnect ...
    client->Stop();        // ... but by the teardown
    ConnectToPeer();
    EXPECT_EQ(disconnects, 0);
}

TEST_F(GrsLinkTest, SurvivesMalformedServerFrames) {
    ConnectToPeer();

    // Wrong packet type: logged with the type's name and the bytes after it, then skipped.
    peer.SendWrongPacketType(32, Code::RegisterResult, QuenTools::Room::ResultPayload(0));
    Flush();
    EXPECT_TRUE(Logged("GrsClient Recv unknown packet, packetType=Alive, payloadLength=16"));
    peer.SendWrongPacketType(7, Code::RegisterResult, QuenTools::Room::ResultPayload(0));
    Flush();
    EXPECT_TRUE(Logged("GrsClient Recv unknown packet, packetType=7, payloadLength=16"));

    // Unknown codes: logged by name (or number) and dropped.
    peer.SendUnknownCode(17520);
    peer.SendUnknownCode(17530);
    Flush();
    EXPECT_TRUE(Logged("GrsClientManager Unregistered Sync handler: Common Channel=DEF_GRS_LGS_REG_RQ"));
    EXPECT_TRUE(Logged("GrsClientManager Unregistered Sync handler: Common Channel=17530"));

    // A payload cut short loses that message only.
    peer.SendTruncatedPayload(Code::WalkBroadcast, QuenTools::Room::WalkBroadcastPayload({WalkEntry{}, WalkEntry{}}), 20);
    peer.SendActionBroadcast({1, 2, 3});
    Flush();
    EXPECT_EQ(receivers.calls, std::vector<std::string>{"role SeatID=1 PeerSeatID=2 ActionID=3"});
    EXPECT_EQ(disconnects, 0);

    // A header cut short closes the link.
    peer.SendShortHeader(Code::RegisterResult, 9);
    ASSERT_TRUE(StepUntil([&] { return disconnects == 1; }));
    EXPECT_EQ(receivers.calls.size(), 1u);
}

TEST_F(GrsLinkTest, ServerCloseMidFrameIsADisconnect) {
    ConnectToPeer();
    peer.CloseMidFrame(peer.Frame(Code::RegisterResult, QuenTools::Room::ResultPayload(0)), 10);
    ASSERT_TRUE(StepUntil([&] { return disconnects == 1; }));
    EXPECT_TRUE(receivers.calls.empty());
}

void OnNumber(int32_t) {}
void OnNull(const PacketDef::NullPacket&) {}

TEST(GrsDataHandlerHolder, RegistersTheModulesEightHandlersAndRejectsASecondBindingOfOneCode) {
    const GrsDataHandlerHolder holder("API.GRSResponse", 1, QuenFramework::API::GRSResponse::MaskedBallGrsResponse::HandlerClasses());
    for (const char* name : {"DEF_CLIENT_GRS_REG_RS", "DEF_GRS_CLIENT_GAME_SYNC_START", "DEF_GRS_CLIENT_GAME_SYNC_END",
                             "DEF_GRS_CLIENT_WALK_BROADCAST", "DEF_CLIENT_GRS_INTERACT_ACTION_SEAT_RS",
                             "DEF_GRS_CLIENT_INTERACT_ACTION_SEAT_BROADCAST", "DEF_CLIENT_GRS_ROLE_ACTION_RS",
                             "DEF_GRS_CLIENT_ROLE_ACTION_BROADCAST"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(holder.GetHandler(name), nullptr);
    }
    EXPECT_EQ(holder.GetHandler("DEF_CLIENT_GRS_ALIVE"), nullptr);

    const std::vector<GrsDataClass> other{{"API.GRSResponse.PacketDef", "Elsewhere", {GrsResponse::Of(GrsMsgType::DEF_GRS_LGS_REG_RQ, "OnNull", &OnNull)}}};
    EXPECT_EQ(GrsDataHandlerHolder("API.GRSResponse", 1, other).GetHandler("DEF_GRS_LGS_REG_RQ"), nullptr);

    const std::vector<GrsDataClass> twice{{"API.GRSResponse", "Twice",
                                           {GrsResponse::Of(GrsMsgType::DEF_GRS_LGS_REG_RQ, "OnNull", &OnNull),
                                            GrsResponse::Of(GrsMsgType::DEF_GRS_LGS_REG_RQ, "OnNullAgain", &OnNull)}}};
    EXPECT_THROW(GrsDataHandlerHolder("API.GRSResponse", 1, twice), QuenFramework::ArgumentException);
}

// A handler whose parameter is not a payload record is logged and never called; a handler
// marked as invokable while initializing passes the gate before AllInitialized.
TEST_F(GrsLinkTest, ChecksHandlerParameterTypesAndMarks) {
    static int nullCalls = 0;
    nullCalls = 0;
    auto marked = GrsResponse::Of(GrsMsgType::DEF_GRS_LGS_REG_RS, "OnNullEarly", +[](const PacketDef::NullPacket&) { ++nullCalls; });
    marked.Method = QuenFramework::Bridge::MethodInfo(marked.Method.Name(), marked.Method.GetParameters(),
                                                     [](int32_t, std::any&) { ++nullCalls; },
                                                     {typeid(QuenFramework::Bridge::InvokableDuringInitializing)});
    const std::vector<GrsDataClass> table{
        {"API.GRSResponse", "TestResponse", {GrsResponse::Of(GrsMsgType::DEF_GRS_LGS_REG_RQ, "OnNumber", &OnNumber), marked}}};
    GrsClientManager custom(table);
    custom.Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(peer.WaitForConnection(Guard));
    ASSERT_TRUE(StepUntil([&] { return custom.CurrentStatus() == GrsClientManager::Status::Connected; }));

    App::Current().SetState(App::AppState::BridgeInitialized);
    peer.SendMessage(17520);
    peer.SendMessage(17521);
    ASSERT_TRUE(StepUntil([&] { return nullCalls == 1; }));
    EXPECT_TRUE(Logged("GrsClientManager Handler=OnNumber ParameterType MUST Be IPacketPayload"));
    custom.Disconnect();
    ASSERT_TRUE(StepUntil([&] { return custom.CurrentStatus() == GrsClientManager::Status::Disconnected; }));
}

} // namespace
} // namespace GrsTest
