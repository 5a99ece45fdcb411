// The farm's add-friend dialog over a visited farm, opened from the top bar's farm card: the
// friend request it sends for the farm's owner, with the typed remark or the default one, and its
// cancel button.
#include "farm/support/FarmSocialFixture.h"


using namespace QuenFarmTest;

constexpr int32_t Stranger = Protected;  // not marked a friend by the host: visited

TEST_F(FarmSocialTest, TheAddFriendDialogSendsTheRequestWithTheRemark) {
    OpenSceneFor(Stranger, false);
    ASSERT_TRUE(OpenFarm());
    ASSERT_TRUE(Farm().ISVisitor());
    struct Case { const char* name; const char* typed; std::string remark; };
    const Case cases[] = {
        {"typed remark", "Hello farmer", "Hello farmer"},
        {"empty field", "", Text("add_friend_remark")},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Touch(Find("BtnFarmInfo"));
        auto* dialog = Find("ApplyFriendUI");
        ASSERT_NE(dialog, nullptr);
        if (*c.typed != '\0') {
            Touch(Part(dialog, "Content/InputField"));
            TesselEngine::InputScript::TypeText(c.typed);
            engine->Step(0);
        }
        Touch(Part(dialog, "Content/ConfirmButton"));
        // The request goes out once the host has told both names and the sender's honours.
        Operation("onSyncUserCard", {{"user_id", Stranger}, {"user_name", "Cy"}});
        Operation("onSyncUserCard", {{"user_id", Master}, {"user_name", "Me"}});
        Operation("onSyncUserHonor", {{"user_id", Master}, {"wealth", 7}, {"charm", 3}, {"online_minutes", 90}});
        ASSERT_TRUE(WaitForRequests("addFriend", ++sent));
        auto request = Requests("addFriend").back();
        EXPECT_TRUE(request["_addDT"].is_number());
        request.erase("_addDT");
        EXPECT_EQ(request, (Json{{"_friendID", Stranger}, {"_friendGrpID", 0}, {"_applyModule", 0},
                                 {"_remark", Json{{"md", 0}, {"apply_msg", c.remark}}.dump()}, {"_friendName", "Cy"}, {"_userName", "Me"},
                                 {"_wealth", 7}, {"_grade", 90}, {"_charm", 3}}));
        engine->RunFrames(2);
        EXPECT_EQ(Find("ApplyFriendUI"), nullptr);  // closed without waiting for an answer
    }

    // Cancel closes the dialog and sends nothing.
    const size_t from = host.FrameCount();
    Touch(Find("BtnFarmInfo"));
    Touch(Part(Find("ApplyFriendUI"), "Content/CancelButton"));
    engine->RunFrames(2);
    EXPECT_EQ(Find("ApplyFriendUI"), nullptr);
    EXPECT_TRUE(Requests("addFriend", from).empty());
}
