// The operations that open the host's screens: their data texts, the farm manager they read and
// write, the usage tags recorded after two of them, and the call screen's two parties.
#include "comm/API/Handlers/IFarmManager.h"
#include "comm/API/ToNative/IUsageTagRecorder.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "engine/Engine.h"
#include "framework/App.h"
#include "support/LogCapture.h"
#include "tests/comm/support/HostCallTestSupport.h"
#include "tests/framework/support/LoadedModule.h"

#include <gtest/gtest.h>

#include <vector>

using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::ToNative::IUsageTagRecorder;
using QuenFramework::API::ToNative::RouteOpToNative;
using QuenFramework::API::Handlers::IFarmManager;
using namespace HostCallTest;

namespace {

class FarmStandIn final : public IFarmManager {
public:
    FarmStandIn() { FeatureRegistry<IFarmManager>::Register(this); }
    ~FarmStandIn() override { FeatureRegistry<IFarmManager>::Unregister(this); }
    FarmStandIn(const FarmStandIn&) = delete;
    FarmStandIn& operator=(const FarmStandIn&) = delete;

    int32_t ToProfileUserID() const override { return toProfileUserID; }
    void SetToProfileUserID(int32_t userID) override { toProfileUserID = userID; }
    bool IsLowLevelLimit() const override { return lowLevelLimit; }

    int32_t toProfileUserID = 0;
    bool lowLevelLimit = false;
};

class TagLog final : public IUsageTagRecorder {
public:
    TagLog() { FeatureRegistry<IUsageTagRecorder>::Register(this); }
    ~TagLog() override { FeatureRegistry<IUsageTagRecorder>::Unregister(this); }
    TagLog(const TagLog&) = delete;
    TagLog& operator=(const TagLog&) = delete;

    void TempWithTagID(int32_t tagID) override { tags.push_back(tagID); }

    std::vector<int32_t> tags;
};

QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo Member(int32_t roleID, std::optional<std::string> avatar) {
    QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo member;
    member.RoleID = roleID;
    member.MaskedAvatar = std::move(avatar);
    return member;
}

} // namespace

TEST(ToNativeRoute, EachOperationCarriesItsKeysInOrder) {
    ExpectCalls({
        {"openBrowser", RouteOpToNative::BuildOpenBrowser("https://a.example/p?x=1&y=\xC3\xA9"), "{\"url\":\"https://a.example/p?x=1&y=\xC3\xA9\"}"},
        {"openUserProfile", RouteOpToNative::BuildOpenUserProfile(42), R"({"user_id":42})"},
        {"openMagicBox", RouteOpToNative::BuildOpenMagicBox(), "{}"},
        {"openGoldDetail", RouteOpToNative::BuildOpenGoldDetail(), "{}"},
        {"openTradeLine", RouteOpToNative::BuildOpenTradeLine(), "{}"},
        {"OpenBuyGolds", RouteOpToNative::BuildOpenBuyGolds(), "{}"},
        {"OpenPetDaily", RouteOpToNative::BuildOpenPetDaily(9007199254740993LL, 0), R"({"pet_id":9007199254740993,"cp_id":0})"},
        {"OpenPetDaily", RouteOpToNative::BuildOpenPetDaily(5, 4294967296LL), R"({"pet_id":5,"cp_id":4294967296})"},
        {"OpenPetStore", RouteOpToNative::BuildOpenPetStore(), "{}"},
        {"OpenHitMouse", RouteOpToNative::BuildOpenHitMouse(7), R"({"user_id":7})"},
        {"OpenMyOrnament", RouteOpToNative::BuildOpenMyOrnament(), "{}"},
        {"JoinChatRoom", RouteOpToNative::BuildJoinChatRoom(880, 42, 31, "Rex"),
         R"({"room_id":880,"join_type":42,"follow_user_id":31,"follow_user_name":"Rex"})"},
        {"OpenMaskedBallReport", RouteOpToNative::BuildOpenMaskedBallReport(880, 17), R"({"room_id":880,"user_id":17})"},
        {"OpenPhotoPicker", RouteOpToNative::BuildOpenPhotoPicker(), "{}"},
    });
    EXPECT_FALSE(RouteOpToNative::DisplayEditorUnsupportedDialog());
}

// The farm reads the id back later, so it is kept also when nothing reaches the host.
TEST(ToNativeRoute, OpeningAProfileLeavesTheIdWithTheFarm) {
    TesselEngine::Engine engine;  // the registry's places live with it
    FarmStandIn farm;
    RouteOpToNative::OpenUserProfile(42);
    EXPECT_EQ(farm.toProfileUserID, 42);
}

TEST(ToNativeRoute, UsageTagsFollowTheMagicBoxAndTradingPagesUnlessTheFarmLimitsThem) {
    TesselEngine::Engine engine;  // the registry's places live with it
    struct Case { const char* name; bool lowLevelLimit; void (*open)(); std::vector<int32_t> tags; };
    const Case cases[] = {
        {"magic box", false, &RouteOpToNative::OpenMagicBox, {212}},
        {"magic box under the low-level limit", true, &RouteOpToNative::OpenMagicBox, {}},
        {"trading", false, &RouteOpToNative::OpenTradeLine, {213}},
        {"trading ignores the limit", true, &RouteOpToNative::OpenTradeLine, {213}},
        {"gold detail records nothing", false, &RouteOpToNative::OpenGoldDetail, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FarmStandIn farm;
        farm.lowLevelLimit = c.lowLevelLimit;
        TagLog log;
        c.open();
        EXPECT_EQ(log.tags, c.tags);
    }
}

class ToNativeRouteCall : public QuenTest::LoadedModuleTest {
protected:
    void SetUp() override {
        LoadedModuleTest::SetUp();
        QuenFramework::App::Current().SetServer(1);
    }
};

TEST_F(ToNativeRouteCall, CallScreenGetsBothPartiesWithTheirAvatarAddresses) {
    RouteOpToNative::MaskedBallCallInfo info;
    info.UserID = 17;
    info.PeerID = 18;
    info.TrueUserID = 1001;
    info.TruePeerID = 2002;
    info.UserInfo = Member(3, "fox.png");
    info.PeerInfo = Member(4, std::nullopt);

    const auto call = RouteOpToNative::BuildOpenMaskedBallCall(info);
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->Name, "OpenMaskedBallCall");
    EXPECT_EQ(ParamsText(*call),
              R"({"caller":{"user_id":1001,"role_id":3,"role_name":"","role_avatar":"fox.png",)"
              R"("role_avatar_url":"https://uwds-cdn.quen-test.example/tessel_user_avatar/user/1/fox.png/xs/jpeg"},)"
              R"("callee":{"user_id":2002,"role_id":4,"role_name":"","role_avatar":null,)"
              R"("role_avatar_url":"https://uwds-cdn.quen-test.example/tessel_user_avatar/user/1//xs/jpeg"}})");
}

TEST_F(ToNativeRouteCall, AvatarFileNamesAreEscapedAndOnesThatAreNoFileNameLeftOut) {
    const struct {
        std::string fileName;
        std::string segment;
    } cases[] = {{"a b.png", "a%20b.png"}, {"../../admin", ""}, {"x/y.png", ""}, {"..", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        QuenTest::LogCapture log;
        RouteOpToNative::MaskedBallCallInfo info;
        info.UserInfo = Member(3, c.fileName);
        info.PeerInfo = Member(4, "fox.png");
        const auto call = RouteOpToNative::BuildOpenMaskedBallCall(info);
        ASSERT_TRUE(call.has_value());
        EXPECT_EQ(call->Params.at("caller").at("role_avatar_url"),
                  "https://uwds-cdn.quen-test.example/tessel_user_avatar/user/1/" + c.segment + "/xs/jpeg");
        EXPECT_EQ(log.Contains("OpenMaskedBallCall masked avatar is not a file name, left out of its address"), c.segment.empty());
    }
}

TEST_F(ToNativeRouteCall, CallScreenIsNotOpenedWithoutBothMembersRecords) {
    QuenTest::LogCapture log;
    RouteOpToNative::MaskedBallCallInfo info;
    info.UserID = 17;
    info.PeerID = 18;
    info.UserInfo = Member(3, "fox.png");
    EXPECT_FALSE(RouteOpToNative::BuildOpenMaskedBallCall(info).has_value());
    EXPECT_TRUE(log.Contains("OpenMaskedBallCall not sent, member infos missing, userID=17, peerID=18"));
}
