// Answers about the session, outfits, couples, currency and the photo picker.
#include "comm/API/CppResponse/Model/App/AppModels.h"
#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/CppResponse/Model/Couple/CoupleInfo.h"
#include "comm/API/CppResponse/Model/Currency/CurrencyInfo.h"
#include "comm/API/CppResponse/Model/PhotoPickerInfo.h"
#include "tests/comm/support/RecordTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Json = QuenFramework::Network::Json;
using namespace QuenFramework::API::CppResponse::Model;
using QuenTest::Case;

// Each case gives a record type, a label, the JSON text and a check that receives the decoded
// record. A field added to one of these records needs its key in the text and an expectation in
// the check.
TEST(AppModels, DecodeEveryKeyedField) {
    QuenTest::RunCases({
        Case<App::KickOffInfo>("KickOffInfo", R"({"_reason":3,"_message":"logged in elsewhere"})",
            [](const App::KickOffInfo& r) {
                EXPECT_EQ(r.Reason, 3);
                // This member begins with a small letter, unlike Reason beside it.
                EXPECT_EQ(r.message, "logged in elsewhere");
            }),
        Case<App::LoginInfo>("LoginInfo", R"({"_session":"new-session"})",
            [](const App::LoginInfo& r) { EXPECT_EQ(r.SessionID, "new-session"); }),
        Case<App::SensitiveWordInfo>("SensitiveWordInfo", R"({"_checkStr":"hello"})",
            [](const App::SensitiveWordInfo& r) { EXPECT_EQ(r.CheckStr, "hello"); }),
        Case<App::UserAccountState>("UserAccountState", R"({"_beQueryID":88})",
            [](const App::UserAccountState& r) {
                EXPECT_EQ(r.UserID, 88);
                // The JSON has no key for the state, so decoding must leave it at Unknown rather
                // than at some account state.
                EXPECT_EQ(r.State, App::AccountState::Unknown);
            }),
        Case<Character::OutfitInfo>("OutfitInfo", R"({"_outfitType":1,"_outfitPart":7,"_outfitID":30012})",
            [](const Character::OutfitInfo& r) {
                EXPECT_EQ(r.OutfitType, 1);
                EXPECT_EQ(r.OutfitPart, 7);
                EXPECT_EQ(r.OutfitID, 30012);
            }),
        Case<Character::OutfitInfoList>("OutfitInfoList",
            R"({"_list":[{"_outfitType":0,"_outfitPart":1,"_outfitID":2},{"_outfitType":1,"_outfitPart":3,"_outfitID":4}]})",
            [](const Character::OutfitInfoList& r) {
                ASSERT_TRUE(r.List);
                // The size is asserted before the rows are indexed, because reading past the end
                // of the list would be undefined behaviour.
                ASSERT_EQ(r.List->size(), 2u);
                EXPECT_EQ((*r.List)[0].OutfitID, 2);
                EXPECT_EQ((*r.List)[1].OutfitType, 1);
                EXPECT_EQ((*r.List)[1].OutfitPart, 3);
            }),
        Case<Couple::CoupleInfo>("CoupleInfo",
            R"({"_beQueryID":5,"_coupleID":9000000000,"_privilegeID":2,"_cpFertilizer":3,"_peerID":6})",
            [](const Couple::CoupleInfo& r) {
                EXPECT_EQ(r.BeQueryID, 5);
                // Needs more than 32 bits: the signed maximum there is 2147483647.
                EXPECT_EQ(r.CoupleID, 9000000000);
                EXPECT_EQ(r.PrivilegeID, 2);
                EXPECT_EQ(r.CPFertilizer, 3);
                EXPECT_EQ(r.PeerID, 6);
            }),
        Case<Currency::CurrencyInfo>("CurrencyInfo",
            R"({"bean":1,"bind_coin":2,"coin":3,"farm_stamp":4,"gift_shard":5,"expire_bind_coin":6,)"
            R"("has_first_reward":7,"has_second_reward":8})",
            [](const Currency::CurrencyInfo& r) {
                // The eight values are all different, so two swapped keys, such as bean and coin,
                // would show up as 1 against 3.
                EXPECT_EQ(r.Bean, 1);
                EXPECT_EQ(r.BindCoin, 2);
                EXPECT_EQ(r.Coin, 3);
                EXPECT_EQ(r.FarmStamp, 4);
                EXPECT_EQ(r.GiftShard, 5);
                EXPECT_EQ(r.ExpireBindCoin, 6);
                // The two reward marks are kept as numbers and not reduced to bool: 7 and 8 must
                // come back unchanged.
                EXPECT_EQ(r.HasFirstReward, 7);
                EXPECT_EQ(r.HasSecondReward, 8);
            }),
        Case<PhotoPickerInfo>("PhotoPickerInfo", R"({"file_path":"/data/pick/1.jpg"})",
            [](const PhotoPickerInfo& r) { EXPECT_EQ(r.FilePath, "/data/pick/1.jpg"); }),
    });
}

// Decoding and logging are deliberately unequal for this record: the session is read from the
// JSON, as the LoginInfo case above shows, but must not be written back out.
TEST(AppModels, LoginLogTextNeverShowsTheSessionId) {
    auto login = QuenTest::DecodeOrFail<App::LoginInfo>(R"({"_session":"SECRET-SESSION"})");
    // Stops here if decoding failed, since the next line dereferences the result.
    ASSERT_TRUE(login);
    // The exact empty object is expected, so even the key name may not appear. A new field that is
    // written to the log text would also change this result.
    EXPECT_EQ(Json::ToString(*login), "{}");
}
