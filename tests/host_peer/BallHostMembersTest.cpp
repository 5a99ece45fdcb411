// The ball host's side of the member cards: a friend application from the room kept with the
// message read out of its remark (or the remark as sent when it is no JSON text), no answer for
// the module, and the reports the module opens kept in order.
#include "tools/host_peer/BallHost.h"

#include <gtest/gtest.h>

namespace HostPeerTest {
namespace {

using namespace QuenTools::Host;

constexpr int Master = 10001;

TEST(BallHostMembersTest, AFriendApplicationIsKeptWithItsMessageAndHasNoAnswer) {
    BallHost host(BallHost::Parse(nullptr, Master));
    struct Case {
        const char* remark;
        const char* kept;
    };
    const Case cases[] = {
        {R"({"md":18,"apply_msg":"Hi from the bar"})", "Hi from the bar"},
        {"plain words", "plain words"},
        {R"({"md":18})", R"({"md":18})"},
    };
    int friendID = 20001;
    for (const auto& c : cases) {
        EXPECT_TRUE(host.Answer("addFriend", Json{{"_friendID", friendID}, {"_applyModule", 18}, {"_remark", c.remark}}).empty()) << c.remark;
        ++friendID;
    }
    const auto kept = host.Snapshot().FriendApplications;
    ASSERT_EQ(kept.size(), 3u);
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].FriendID, 20001 + static_cast<int>(i));
        EXPECT_EQ(kept[i].Module, 18);
        EXPECT_EQ(kept[i].Remark, cases[i].kept);
    }
}

TEST(BallHostMembersTest, OnlyTheReportOperationIsKept) {
    BallHost host(BallHost::Parse(nullptr, Master));
    host.AnswerOperation("OpenPhotoPicker", Json::object());
    host.AnswerOperation("OpenMaskedBallReport", Json{{"room_id", 7}, {"user_id", 20002}});
    host.AnswerOperation("OpenMaskedBallReport", Json{{"room_id", 7}, {"user_id", 20001}});
    const auto reports = host.Snapshot().Reports;
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].RoomID, 7);
    EXPECT_EQ(reports[0].ReportID, 20002);
    EXPECT_EQ(reports[1].ReportID, 20001);
}

} // namespace
} // namespace HostPeerTest
