// Host requests and operations as the host receives them: through the application's bridge
// proxy and the Android bridge to the host peer over loopback, one envelope frame each.
#include "comm/API/CppRequest/CharacterCppRequest.h"
#include "comm/API/CppRequest/CommonCppRequest.h"
#include "comm/API/CppRequest/CoupleCppRequest.h"
#include "comm/API/CppRequest/CurrencyCppRequest.h"
#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/CppRequest/FriendCppRequest.h"
#include "comm/API/CppRequest/GiftCppRequest.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppRequest/PetCppRequest.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/API/ToNative/UserOpToNative.h"
#include "comm/BridgeProxy.h"
#include "comm/CommServices.h"
#include "framework/App.h"
#include "support/LogCapture.h"
#include "support/Wait.h"
#include "tests/comm/support/HostCallTestSupport.h"
#include "tests/comm/support/HostLinkClose.h"
#include "tests/comm/support/NetworkTestSupport.h"
#include "tests/framework/support/LoadedModule.h"
#include "tools/host_peer/HostPeer.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace QuenFramework::API::CppRequest;
using namespace QuenFramework::API::ToNative;
using QuenFramework::App;
using QuenFramework::API::CppResponse::DiceGameCppRequest;
using QuenFramework::Bridge::BridgeStatus;
using NetworkTest::Guard;
namespace Host = QuenTools::Host;
using namespace HostCallTest;

namespace {

struct WireCase {
    const char* name;
    std::function<void()> send;
    // Picks the frame by its function or operation name only; the envelope text is compared
    // afterwards, so a wrong payload shows up as a difference and not as a timeout.
    Host::FramePredicate frame;
    std::string envelope;
};

class HostRequestWire : public ::testing::Test {
protected:
    // The order matters: the peer must be listening before its port can go into the launch
    // settings, and the engine, the lookup and the clock must be in place before the module loads.
    void SetUp() override {
        peer.Start();
        TesselEngine::LaunchSettings settings;
        settings.androidIntentIntExtras = {{"ServerPort", peer.Port()}};
        engine = std::make_unique<TesselEngine::Engine>(settings);
        QuenFramework::API::Handlers::FeatureRegistry<IUserLookup>::Register(&users);  // made before the engine
        // The friend requests below carry _addDT 100, which is this clock of 100000 divided by
        // 1000.
        SetLocalClock(100'000);
        // The application outlives a single test, so the services are installed only while it has
        // none and has not started yet. A process that loaded the module earlier without them ends
        // up with no proxy, and the test is skipped.
        if (App::CoreServiceProvider() == nullptr && App::Current().State() == App::AppState::None) QuenFramework::InstallCommServices();
        QuenTest::LoadModule();
        proxy = App::Current().BridgeProxy();
        if (proxy == nullptr) GTEST_SKIP() << "this process loaded the module without the comm layer's services";
    }
    void TearDown() override {
        // This also runs after a skipped setup, when proxy is still null. The link is closed while
        // the engine still exists, and with EXPECT, so that a failed close does not keep the rest
        // of the teardown from running.
        if (proxy != nullptr && proxy->Status() == BridgeStatus::Connected) {
            EXPECT_TRUE(QuenTest::CloseHostLink(*proxy, peer, *engine, Guard));
        }
        QuenFramework::PlayerLoopHooker::Unload();
        App::Current().EventBus()->UnregisterAll();
        // Ended here and not left to the destructor: users is declared after engine, so it would
        // be destroyed first, while the registry still points to it.
        engine.reset();
    }

    void Connect() {
        proxy->Connect();
        ASSERT_TRUE(peer.WaitForConnection(Guard));
        // The peer can see the connection before this side has marked itself connected, and a call
        // made in that gap would be dropped. Waiting for the log line closes the gap.
        ASSERT_TRUE(WaitForLine("BridgeProxy.OnBridgeConnected"));
        ASSERT_EQ(proxy->Status(), BridgeStatus::Connected);
    }
    // The bridge logs the connection on its IO loop after it has marked itself connected.
    bool WaitForLine(const std::string& line) {
        return QuenTest::WaitUntil([&] { return log.Contains(line); }, Guard);
    }
    // Keeps arrival order and leaves out frames of other packet types, so a test can compare the
    // whole list without counting the link's own traffic.
    std::vector<std::string> EnvelopesReceived() const {
        std::vector<std::string> texts;
        for (const auto& frame : peer.Frames())
            if (frame.Is(Host::PacketType::BridgeData)) texts.push_back(frame.Text);
        return texts;
    }
    void ExpectWire(const std::vector<WireCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Taken before sending, so the search covers only frames that arrive from here on; an
            // earlier frame of the same name cannot satisfy this case.
            const size_t from = peer.FrameCount();
            c.send();
            // Waiting here keeps the cases apart: the next one is sent only after this one has
            // arrived. If no frame comes within Guard, the ASSERT ends the whole table, not just
            // this case.
            const auto frame = peer.WaitForFrame(c.frame, Guard, from);
            ASSERT_TRUE(frame.has_value());
            EXPECT_EQ(frame->Text, c.envelope);
        }
    }

    // Members are destroyed in reverse order, so the log and the peer outlive everything declared
    // below them.
    QuenTest::WallClockOverride wall;
    QuenTest::LogCapture log;
    Host::HostPeer peer;
    std::unique_ptr<TesselEngine::Engine> engine;
    QuenFramework::BridgeProxy* proxy = nullptr;
    SignedIn user;
    UserLookupStandIn users;
};

} // namespace

TEST_F(HostRequestWire, OneRequestOfEachSenderClassReachesTheHostAsItsEnvelope) {
    Connect();
    const std::vector<MaskedBallCppRequest::OutfitInfo> worn{{1, 2, 501}};
    // Requests travel as func and json, operations as op_name and data. In both the payload is a
    // text inside the envelope, so its quotes are escaped once more, and the user-card property is
    // escaped twice. The pet id 9007199254740993 is 2^53 + 1, which a double cannot hold: it would
    // arrive as 9007199254740992. A call without parameters still carries the text {} as its
    // payload.
    ExpectWire({
        {"farm", [] { FarmCppRequest::CancelPlant(3, 7); }, Host::IsRequest("cancelPlant"),
         R"({"func":"cancelPlant","json":"{\"_farmID\":7,\"_landID\":3}"})"},
        {"farm without parameters", [] { FarmCppRequest::UnlockFarmLevel(); }, Host::IsRequest("unlockFarmLevel"),
         R"({"func":"unlockFarmLevel","json":"{}"})"},
        {"character", [worn] { CharacterCppRequest::SetCharacterOutfit(worn); }, Host::IsRequest("setCharacterOutfit"),
         R"({"func":"setCharacterOutfit","json":"{\"_list\":[{\"_outfitType\":1,\"_outfitPart\":2,\"_outfitID\":501}]}"})"},
        {"common", [] { CommonCppRequest::QueryUserAccountState(42); }, Host::IsRequest("queryUserAccountState"),
         R"({"func":"queryUserAccountState","json":"{\"_beQueryID\":42}"})"},
        {"couple", [] { CoupleCppRequest::QueryCouple(42); }, Host::IsRequest("queryCouple"),
         R"({"func":"queryCouple","json":"{\"_module\":0,\"_beQueryID\":42}"})"},
        {"currency", [] { CurrencyCppRequest::GetCurrencyInfo(); }, Host::IsRequest("getCurrencyInfo"),
         R"({"func":"getCurrencyInfo","json":"{\"_userID\":1001,\"_queryUserID\":1001}"})"},
        {"pet", [] { PetCppRequest::QueryPetInfo(9007199254740993LL); }, Host::IsRequest("queryPetInfo"),
         R"({"func":"queryPetInfo","json":"{\"_petID\":9007199254740993}"})"},
        {"masked ball", [] { MaskedBallCppRequest::MaskedBallAction(QuenFramework::Modules::MaskedBall::ActionType::InterAction, 1, 0); },
         Host::IsRequest("maskedBallAction"), R"({"func":"maskedBallAction","json":"{\"_actionID\":1,\"_actionType\":1,\"_peerID\":0}"})"},
        {"masked ball flag", [] { MaskedBallCppRequest::PauseMic(true); }, Host::IsRequest("pauseMic"),
         R"({"func":"pauseMic","json":"{\"isPause\":1}"})"},
        {"masked ball property", [] { MaskedBallCppRequest::UpdMaskedBallUserCard("Fox", "a.png"); }, Host::IsRequest("updMaskedBallUserCard"),
         R"({"func":"updMaskedBallUserCard","json":"{\"_property\":\"{\\\"avatar\\\":\\\"a.png\\\",\\\"name\\\":\\\"Fox\\\"}\"}"})"},
        {"dice game", [] { DiceGameCppRequest::JoinDiceGame(1, "Fox"); }, Host::IsRequest("joinDiceGame"),
         R"({"func":"joinDiceGame","json":"{\"_type\":1,\"_userName\":\"Fox\"}"})"},
        {"route operation", [] { RouteOpToNative::OpenPetDaily(9007199254740993LL, 0); }, Host::IsToNativeOp("OpenPetDaily"),
         R"({"op_name":"OpenPetDaily","data":"{\"pet_id\":9007199254740993,\"cp_id\":0}"})"},
        {"route operation without data", [] { RouteOpToNative::OpenGoldDetail(); }, Host::IsToNativeOp("openGoldDetail"),
         R"({"op_name":"openGoldDetail","data":"{}"})"},
        {"user operation", [] { UserOpToNative::PauseMic(true); }, Host::IsToNativeOp("pauseMic"), R"({"op_name":"pauseMic","data":"{\"pause\":1}"})"},
        {"user operation with text", [] { UserOpToNative::MergePNGsToVideoAnimate("/data/frames", 48, 24); },
         Host::IsToNativeOp("mergePNGsToVideoAnimate"),
         R"({"op_name":"mergePNGsToVideoAnimate","data":"{\"frame_rate\":24,\"file_path\":\"/data/frames\",\"file_count\":48}"})"},
    });
}

TEST_F(HostRequestWire, CompositeRequestsGoOutOnceAndWhole) {
    Connect();
    // These requests include the sender's own name and honour, so both are cached first. The
    // honour values 5000, 120 and 33 can be followed into the texts: the join sends 120 as
    // _onlineDur, while the friend application sends it as _grade.
    users.CacheCard(Card(Self, "Mia"));
    users.CacheHonor(Honor(Self, 5000, 120, 33));
    // Friend 42 has no cached card, yet the application from the room goes out at once with an
    // empty _friendName. The join writes an empty outfit list as [] and does not leave the key
    // out.
    ExpectWire({
        {"gift", [] { GiftCppRequest::SendGift(300, 42, "", GiftGiveModule::MatchGamePub); }, Host::IsRequest("giveGift"),
         R"({"func":"giveGift","json":"{\"_userName\":\"Mia\",\"_recverID\":42,\"_productID\":300,\"_productCnt\":1,)"
         R"(\"_giveModule\":24,\"_recverName\":\"\",\"_exInfo\":\"\"}"})"},
        {"feed pet", [] { PetCppRequest::FeedPet(5); }, Host::IsRequest("feedPet"),
         R"({"func":"feedPet","json":"{\"_petID\":5,\"_userID\":1001,\"_userName\":\"Mia\"}"})"},
        {"join", [] { MaskedBallCppRequest::JoinMaskedBall({}); }, Host::IsRequest("joinMaskedBall"),
         R"({"func":"joinMaskedBall","json":"{\"_gameType\":1,\"_userName\":\"Mia\",\"_planetID\":0,\"_userID\":1001,)"
         R"(\"_wealth\":5000,\"_onlineDur\":120,\"_charm\":33,\"_clientVersion\":345,\"_sceneType\":0,\"_gender\":2,)"
         R"(\"_phoneOS\":1,\"_phoneType\":1,\"_curOutfitList\":[]}"})"},
        {"friend from the room", [] { FriendCppRequest::AddFriend(42, "hi", ApplyFriendModule::MaskedBall); }, Host::IsRequest("addFriend"),
         R"({"func":"addFriend","json":"{\"_friendID\":42,\"_friendGrpID\":0,\"_addDT\":100,\"_applyModule\":18,)"
         R"(\"_remark\":\"{\\\"md\\\":18,\\\"apply_msg\\\":\\\"hi\\\"}\",\"_friendName\":\"\",\"_userName\":\"Mia\",)"
         R"(\"_wealth\":5000,\"_grade\":120,\"_charm\":33}"})"},
    });
}

// The friend application waits for the friend's card: a request made after it overtakes it.
TEST_F(HostRequestWire, FriendApplicationGoesOutWhenTheLastLookupAnswers) {
    Connect();
    users.CacheCard(Card(Self, "Mia"));
    users.CacheHonor(Honor(Self, 5000, 120, 33));
    // The user's own card and honour are cached but the card of 43 is not, so with the Default
    // module the application is held back at this point.
    FriendCppRequest::AddFriend(43, "yo", ApplyFriendModule::Default);
    DiceGameCppRequest::ExitDiceGame();
    // This request was made second. Its arrival shows that the link works and that the application
    // is waiting for its lookup, not for the connection.
    ASSERT_TRUE(peer.WaitForFrame(Host::IsRequest("exitDiceGame"), Guard).has_value());

    // Answers the first outstanding card lookup, which supplies the last missing value, the name
    // Leo.
    users.AnswerCard(0, Card(43, "Leo"));
    ASSERT_TRUE(peer.WaitForFrame(Host::IsRequest("addFriend"), Guard).has_value());
    // Comparing the whole list checks order and count together. _friendName stands last here,
    // whereas the application from the room writes it before _userName.
    EXPECT_EQ(EnvelopesReceived(),
              (std::vector<std::string>{
                  R"({"func":"exitDiceGame","json":"{}"})",
                  R"({"func":"addFriend","json":"{\"_friendID\":43,\"_friendGrpID\":0,\"_addDT\":100,\"_applyModule\":0,)"
                  R"(\"_remark\":\"{\\\"md\\\":0,\\\"apply_msg\\\":\\\"yo\\\"}\",\"_userName\":\"Mia\",)"
                  R"(\"_wealth\":5000,\"_grade\":120,\"_charm\":33,\"_friendName\":\"Leo\"}"})",
              }));
}

// While the link is down the proxy drops every call; the first frame after connecting is the
// first call made after it.
TEST_F(HostRequestWire, NothingGoesOutBeforeTheLinkIsUp) {
    // With everything cached, no call below is left waiting for a lookup, so the missing link is
    // the only thing that can hold it back. The friend application uses the room module for the
    // same reason.
    users.CacheCard(Card(Self, "Mia"));
    users.CacheHonor(Honor(Self, 5000, 120, 33));
    FarmCppRequest::GetFarmInfo(7);
    UserOpToNative::SyncUserCard(7);
    PetCppRequest::FeedPet(5);
    MaskedBallCppRequest::JoinMaskedBall({});
    FriendCppRequest::AddFriend(42, "hi", ApplyFriendModule::MaskedBall);

    Connect();
    // Acts as a marker: had the earlier calls been queued for the connection, their envelopes
    // would stand before this one in the list. Waiting for it also avoids judging an empty list
    // too early.
    DiceGameCppRequest::ExitDiceGame();
    ASSERT_TRUE(peer.WaitForFrame(Host::IsRequest("exitDiceGame"), Guard).has_value());
    EXPECT_EQ(EnvelopesReceived(), (std::vector<std::string>{R"({"func":"exitDiceGame","json":"{}"})"}));
}
