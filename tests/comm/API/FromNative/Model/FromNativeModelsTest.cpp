// The payloads of the host's operations, decoded from the keys the host sends.
#include "comm/API/FromNative/Model/Farm/EventBadgeState.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/API/FromNative/Model/Pet/PetUnreadMsgState.h"
#include "comm/API/FromNative/Model/User/UserModels.h"
#include "tests/comm/support/RecordTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Json = QuenFramework::Network::Json;
using namespace QuenFramework::API::FromNative::Model;
using QuenTest::Case;

// Decodes JSON payloads written as the host would send them and checks the field each key fills.
// The first test is a table: a case pairs a label and a payload with a lambda that reads the
// decoded model, so a new payload type needs only a new entry. The second decodes one payload
// itself and looks at the model's log text. Keys and fields are often named differently, so the
// payloads pin the wire names, and the mostly distinct numbers inside a payload make two swapped
// fields show up.
TEST(FromNativeModels, DecodeEveryKeyedField) {
    QuenTest::RunCases({
        Case<Init::InitDeviceInfo>("InitDeviceInfo",
            R"({"status_bar_height":24,"machine":"Pixel 7","andriod_sdk_version":33})",
            [](const Init::InitDeviceInfo& r) {
                EXPECT_EQ(r.StatusBarHeight, 24);
                EXPECT_EQ(r.Machine, "Pixel 7");
                // The key is matched exactly as spelled in the payload, so it can only be changed
                // together with the host.
                EXPECT_EQ(r.AndriodSdkVersion, 33);
            }),
        Case<Init::InitMasterData>("InitMasterData",
            R"({"master_id":1001,"session_id":"s-77","gold_coins":2,"bind_coins":3,"farm_stamp":4,)"
            R"("gift_shard":5,"ver":6,"gender":2})",
            [](const Init::InitMasterData& r) {
                EXPECT_EQ(r.MasterID, 1001);
                EXPECT_EQ(r.SessionID, "s-77");
                EXPECT_EQ(r.GoldCoins, 2);
                EXPECT_EQ(r.BindCoins, 3);
                EXPECT_EQ(r.FarmStamp, 4);
                // The key here is "gift_shard" while the field is GiftShared; the wire name can't
                // be worked out from the field's name.
                EXPECT_EQ(r.GiftShared, 5);
                EXPECT_EQ(r.Version, 6);
                EXPECT_EQ(r.Gender, 2);
            }),
        Case<Init::InitConfigTableInfo>("InitConfigTableInfo",
            R"({"config_token":20240101,"config_md5":"0cc175b9c0f1b6a831c399e269772661"})",
            [](const Init::InitConfigTableInfo& r) {
                EXPECT_EQ(r.ConfigTableToken, 20240101);
                EXPECT_EQ(r.ConfigTableMd5, "0cc175b9c0f1b6a831c399e269772661");
            }),
        Case<Init::OpenSceneParams>("OpenSceneParams",
            R"({"user_id":42,"is_friend":true,"scene_type":2,"from_module":3})",
            [](const Init::OpenSceneParams& r) {
                EXPECT_EQ(r.UserID, 42);
                EXPECT_TRUE(r.IsFriend);
                // Enum fields travel as plain numbers: 2 gives MaskedBall, and 3 in "from_module"
                // gives PubGuide. Renumbering an enumerator would change what the host's number
                // means.
                EXPECT_EQ(r.Type, Init::SceneType::MaskedBall);
                EXPECT_EQ(r.Module, Init::OpenSceneParams::FromModule::PubGuide);
            }),
        Case<Init::OpenSceneParams>("OpenSceneParams default scene",
            R"({"user_id":0,"is_friend":false,"scene_type":-1,"from_module":1})",
            [](const Init::OpenSceneParams& r) {
                // A negative number is a valid scene: -1 decodes to Default and isn't refused.
                EXPECT_EQ(r.Type, Init::SceneType::Default);
                EXPECT_EQ(r.Module, Init::OpenSceneParams::FromModule::Setting);
            }),
        Case<User::UserCard>("UserCard",
            R"({"user_id":7,"remark":"old friend","user_name":"Mei","gender":1,)"
            R"("avatar_filename":"a/7.png","character_filename":"c/7.png"})",
            [](const User::UserCard& r) {
                EXPECT_EQ(r.UserID, 7);
                EXPECT_EQ(r.Remark, "old friend");
                EXPECT_EQ(r.UserName, "Mei");
                EXPECT_EQ(r.Gender, 1);
                EXPECT_EQ(r.AvatarFileName, "a/7.png");
                EXPECT_EQ(r.CharacterFilename, "c/7.png");
            }),
        Case<User::UserHonor>("UserHonor",
            R"({"user_id":7,"wealth":5000000000,"charm":2,"contribute":3,"online_minutes":6000000000,)"
            R"("super_account":1,"noble":4,"noble_expire_dt":1700000000000})",
            [](const User::UserHonor& r) {
                EXPECT_EQ(r.UserID, 7);
                // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so this holds
                // only while the field is 64 bits wide. OnlineMinutes and NobleExpireDt are tested
                // the same way.
                EXPECT_EQ(r.Wealth, 5000000000);
                EXPECT_EQ(r.Charm, 2);
                EXPECT_EQ(r.Contribute, 3);
                EXPECT_EQ(r.OnlineMinutes, 6000000000);
                EXPECT_EQ(r.SuperAccount, 1);
                EXPECT_EQ(r.Noble, 4);
                EXPECT_EQ(r.NobleExpireDt, 1700000000000);
            }),
        Case<Pet::PetUnreadMsgState>("PetUnreadMsgState",
            R"({"pet_id":11,"pet_type":2,"_sendDT":1700000000,"has_unread":1,"go_home":1})",
            [](const Pet::PetUnreadMsgState& r) {
                EXPECT_EQ(r.PetID, 11);
                EXPECT_EQ(r.PetType, 2);
                // This key, "_sendDT", has a leading underscore and capitals, unlike the other
                // keys of the payload.
                EXPECT_EQ(r.SendDt, 1700000000);
                EXPECT_EQ(r.HasUnread, Pet::PetUnreadMsgState::UnreadType::Unread);
                EXPECT_EQ(r.GoHome, Pet::PetUnreadMsgState::HomeType::Home);
            }),
        Case<Farm::EventBadgeState>("EventBadgeState", R"({"has_unread":1})",
            [](const Farm::EventBadgeState& r) { EXPECT_EQ(r.HasUnread, Farm::EventBadgeState::UnreadType::Unread); }),
    });
}

TEST(FromNativeModels, LogTextNeverShowsTheSessionId) {
    // The coin keys are left out on purpose: the log text below then also shows what an absent
    // number decodes to.
    auto master = QuenTest::DecodeOrFail<Init::InitMasterData>(R"({"master_id":1001,"session_id":"SECRET-SESSION"})");
    // Stops the test on a failed decode, since the next line dereferences the result.
    ASSERT_TRUE(master);
    const auto text = Json::ToString(*master);
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("SECRET-SESSION")));
    // The field's name must be missing too: the session is left out of the text altogether, not
    // printed with a masked value.
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("SessionID")));
    // GoldCoins follows MasterID directly, and its 0 is the default for a key that wasn't sent.
    EXPECT_THAT(text, ::testing::StartsWith("{MasterID=1001, GoldCoins=0"));
}
