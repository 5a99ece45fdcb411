// The masked-ball room's answers: members, matching, gifts and wine, chat, cards.
#include "comm/API/CppResponse/Model/MaskedBallCardModels.h"
#include "comm/API/CppResponse/Model/MaskedBallGiftModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/CppResponse/Model/MaskedBallSmsModels.h"
#include "comm/API/Http/Model/DrinkData.h"
#include "tests/comm/support/RecordTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Json = QuenFramework::Network::Json;
namespace Room = QuenFramework::Modules::MaskedBall;
using namespace QuenFramework::API::CppResponse::Model;
using QuenFramework::Scenes::MaskedBall::Gift::IBarrageInfo;
using QuenFramework::Scenes::MaskedBall::WineList::DrinkData;
using QuenTest::Case;

namespace {

// Decodes the masked-ball room's JSON answers and checks the resulting fields, then probes the
// behaviour built on them. Three table tests pair a record's JSON with a lambda of expectations,
// grouped by joining, matching, and gifts, wine, chat and cards. The later tests look at accepted
// key spellings, name getters, the wine change flag and the interface that gifts and wines share.
// This text and the next describe one member under two key sets, and the tests depend on their
// values staying equal.
constexpr const char* kMemberFirstKeys =
    R"({"masked_id":31,"_roleID":2,"_gender":1,"_seat":6,"_curOutfitList":[{"_outfitType":1,"_outfitPart":3,"_outfitID":4001}],)"
    R"("_maskedName":"Fox","_maskedAvatar":"fox.png","wine_id":9,"cur_action_cnt":2})";
// The same member with the alternative spelling of seven keys, for example _maskedID for
// masked_id, seat_num for _seat and outfit for _curOutfitList. The keys wine_id and cur_action_cnt
// are spelled alike in both texts. A value changed here must be changed above too, or the
// comparison of the two decoded members fails.
constexpr const char* kMemberSecondKeys =
    R"({"_maskedID":31,"role_id":2,"gender":1,"seat_num":6,"outfit":[{"_outfitType":1,"_outfitPart":3,"_outfitID":4001}],)"
    R"("masked_name":"Fox","masked_avatar":"fox.png","wine_id":9,"cur_action_cnt":2})";

} // namespace

// Covers the records for entering and leaving the room. The member row uses the first key set; the
// second is checked in ReadsAMemberFromEitherKeySetAlike.
TEST(MaskedBallRoomModels, DecodeJoiningAndLeaving) {
    QuenTest::RunCases({
        Case<MaskedBallMemberInfo>("MaskedBallMemberInfo", kMemberFirstKeys, [](const MaskedBallMemberInfo& r) {
            EXPECT_EQ(r.MaskedID, 31);
            EXPECT_EQ(r.RoleID, 2);
            EXPECT_EQ(r.Gender, 1);
            EXPECT_EQ(r.SeatID, 6);
            ASSERT_TRUE(r.OutfitInfos);
            EXPECT_EQ((*r.OutfitInfos)[0].OutfitID, 4001);
            // The member is spelled MakedBallName in the record, while the key it is filled from
            // is _maskedName.
            EXPECT_EQ(r.MakedBallName, "Fox");
            EXPECT_EQ(r.MaskedAvatar, "fox.png");
            EXPECT_EQ(r.WineID, 9);
            // WineCnt is filled from cur_action_cnt, so the 2 here is an action count in the JSON
            // and not a number of wines.
            EXPECT_EQ(r.WineCnt, 2);
            // Neither OrderID nor IsShield has a value in the JSON, so these two lines pin the
            // defaults of a freshly decoded member: 0 and false.
            EXPECT_EQ(r.OrderID, 0u);
            EXPECT_FALSE(r.IsShield);
        }),
        Case<MaskedBallInitJoinInfo>("MaskedBallInitJoinInfo",
            R"({"_durationAdmin":60,"_roomID":5,"_sceneID":2,"_planetID":3,"_roleID":4,"_seat":7,"_gender":2,)"
            R"("_list":[{"masked_id":31,"_roleID":0,"_gender":0,"_seat":0,"wine_id":0,"cur_action_cnt":0}],)"
            R"("_grsPort":9100,"_grsIP":"127.0.0.1","_grsChannelID":12345678901234567890})",
            [](const MaskedBallInitJoinInfo& r) {
                EXPECT_EQ(r.DurationAdmin, 60);
                EXPECT_EQ(r.RoomID, 5);
                EXPECT_EQ(r.SceneID, 2);
                EXPECT_EQ(r.PlanetID, 3);
                EXPECT_EQ(r.RoleID, 4);
                EXPECT_EQ(r.SeatID, 7);
                EXPECT_EQ(r.Gender, 2);
                ASSERT_TRUE(r.MemberInfos);
                EXPECT_EQ((*r.MemberInfos)[0].MaskedID, 31);
                EXPECT_EQ(r.GrsPort, 9100);
                EXPECT_EQ(r.GrsIP, "127.0.0.1");
                // 12345678901234567890 lies above the signed 64-bit maximum of 9223372036854775807
                // but below the unsigned one, so the channel id has to stay unsigned all the way
                // from the parser to the field.
                EXPECT_EQ(r.GrsChannelID, 12345678901234567890ull);
            }),
        Case<MaskedBallMemberLeaveInfo>("MaskedBallMemberLeaveInfo", R"({"_maskedID":31,"_reason":6})",
            [](const MaskedBallMemberLeaveInfo& r) {
                EXPECT_EQ(r.MaskedID, 31);
                // Reason numbers belong to separate enums: 6 is Dislike when a member leaves,
                // while the exit record below reads its own reason 4 as ServerOffline.
                EXPECT_EQ(r.Reason, Room::MemberLeaveReason::Dislike);
            }),
        Case<MaskedBallExitInfo>("MaskedBallExitInfo", R"({"_reason":4})",
            [](const MaskedBallExitInfo& r) { EXPECT_EQ(r.Reason, Room::ExitReason::ServerOffline); }),
    });
}

// Covers the matching records. Countdowns and durations come in different widths, and two rows use
// numbers beyond the signed 32-bit range to hold the unsigned fields to their type.
TEST(MaskedBallRoomModels, DecodeMatching) {
    QuenTest::RunCases({
        Case<MaskedBallInitInfo>("MaskedBallInitInfo",
            R"({"_state":1,"_chooseList":[{"_userID":3,"_list":[{"_userID":4,"_countDown":30}]}],"_likeLeftDuration":4000000000})",
            [](const MaskedBallInitInfo& r) {
                EXPECT_EQ(r.State, 1);
                ASSERT_TRUE(r.List);
                // The choices are lists inside a list: user 3 holds an inner list whose first
                // entry is user 4 with 30 left. Both levels are optionals, so each is asserted
                // before it is indexed.
                const auto& choice = (*r.List)[0];
                EXPECT_EQ(choice.UserID, 3);
                ASSERT_TRUE(choice.List);
                EXPECT_EQ((*choice.List)[0].UserID, 4);
                EXPECT_EQ((*choice.List)[0].CountDown, 30);
                // 4000000000 is above 2147483647, the largest signed 32-bit value, yet fits in an
                // unsigned 32-bit one.
                EXPECT_EQ(r.LikeLeftDuration, 4000000000u);
            }),
        Case<MaskedBallPeerInfo>("MaskedBallPeerInfo", R"({"_peerID":8,"_duration":3000000000})",
            [](const MaskedBallPeerInfo& r) {
                EXPECT_EQ(r.PeerID, 8);
                // Squeezed into a signed 32-bit field, 3000000000 would wrap to -1294967296, so
                // the large number guards the unsigned type.
                EXPECT_EQ(r.Duration, 3000000000u);
            }),
        Case<MaskedBallDislikeInfo>("MaskedBallDislikeInfo", R"({"_maskedID":9,"_totalDuration":60,"_duration":20,"_reason":2})",
            [](const MaskedBallDislikeInfo& r) {
                EXPECT_EQ(r.MaskedID, 9);
                EXPECT_EQ(r.TotalDuration, 60);
                EXPECT_EQ(r.Duration, 20);
                EXPECT_EQ(r.Reason, Room::MemberDislikedReason::Timeout);
                // The JSON says nothing about a broadcast, so the flag must keep its default of
                // false after decoding.
                EXPECT_FALSE(r.IsBroadcast);
            }),
        Case<MaskedBallRefuseLikeInfo>("MaskedBallRefuseLikeInfo", R"({"_maskedID":10,"_chooseUserID":11})",
            [](const MaskedBallRefuseLikeInfo& r) {
                EXPECT_EQ(r.MaskedID, 10);
                EXPECT_EQ(r.ChooseUserID, 11);
            }),
        Case<MaskedBallSelectedInfo>("MaskedBallSelectedInfo", R"({"_userID":12,"_chooseUserID":13,"_countDown":14})",
            [](const MaskedBallSelectedInfo& r) {
                EXPECT_EQ(r.UserID, 12);
                EXPECT_EQ(r.ChooseUserID, 13);
                EXPECT_EQ(r.CountDown, 14);
            }),
        Case<MaskedBallCancelLikeInfo>("MaskedBallCancelLikeInfo", R"({"_maskedID":15,"_chooseUserID":16})",
            [](const MaskedBallCancelLikeInfo& r) {
                EXPECT_EQ(r.MaskedID, 15);
                EXPECT_EQ(r.ChooseUserID, 16);
            }),
        Case<MaskedBallCallInfo>("MaskedBallCallInfo",
            R"({"_reason":1,"_userID":17,"_peerID":18,"_trueUserID":1001,"_truePeerID":1002})",
            [](const MaskedBallCallInfo& r) {
                EXPECT_EQ(r.Reason, 1);
                EXPECT_EQ(r.UserID, 17);
                EXPECT_EQ(r.PeerID, 18);
                EXPECT_EQ(r.TrueUserID, 1001);
                EXPECT_EQ(r.TruePeerID, 1002);
                // The call carries four ids but no user details, so both optionals must stay
                // without a value. Code that reads them has to check first, even when the ids are
                // present.
                EXPECT_FALSE(r.UserInfo.has_value());
                EXPECT_FALSE(r.PeerInfo.has_value());
            }),
    });
}

// Covers the remaining room records. Several of them fill a field from a key with a different
// name, so the JSON and the expectations have to be read side by side.
TEST(MaskedBallRoomModels, DecodeGiftsWineChatAndCards) {
    QuenTest::RunCases({
        Case<MaskedBallGiftInfo>("MaskedBallGiftInfo",
            R"({"_userID":1,"_productID":2,"_peerID":3,"_charm":4,"_point":5,"_productCnt":6})",
            [](const MaskedBallGiftInfo& r) {
                EXPECT_EQ(r.UserID, 1);
                EXPECT_EQ(r.ProductID, 2);
                EXPECT_EQ(r.PeerID, 3);
                EXPECT_EQ(r.Charm, 4);
                EXPECT_EQ(r.Point, 5);
                EXPECT_EQ(r.ProductCnt, 6);
            }),
        Case<MaskedBallBuyWineInfo>("MaskedBallBuyWineInfo", R"({"_userID":1,"_peerID":2,"_wineID":3,"_isChg":1})",
            [](const MaskedBallBuyWineInfo& r) {
                EXPECT_EQ(r.UserID, 1);
                EXPECT_EQ(r.PeerID, 2);
                // A wine purchase stores _wineID as ProductID, the same member name the gift
                // record fills from _productID.
                EXPECT_EQ(r.ProductID, 3);
                // This is the number as sent; its reading as a yes or no is left to IsChg, tested
                // further down.
                EXPECT_EQ(r._isChg, 1);
            }),
        Case<MaskedBallWineActionInfo>("MaskedBallWineActionInfo", R"({"_userID":4,"_wineID":5,"_actionType":2,"_wcnt":6})",
            [](const MaskedBallWineActionInfo& r) {
                EXPECT_EQ(r.UserID, 4);
                EXPECT_EQ(r.WineID, 5);
                EXPECT_EQ(r.ActionType, Room::ActionInfoType::Cheers);
                EXPECT_EQ(r.Wcnt, 6);
            }),
        Case<MaskedBallWineActionCntInfo>("MaskedBallWineActionCntInfo", R"({"_wineID":7,"_curActionCnt":8})",
            [](const MaskedBallWineActionCntInfo& r) {
                EXPECT_EQ(r.WineID, 7);
                EXPECT_EQ(r.CurActionCnt, 8);
            }),
        Case<MaskedBallSmsInfo>("MaskedBallSmsInfo",
            R"({"_sendID":1,"_peerID":2,"_mediaType":3,"_content":"hi \u4f60\u597d","_sendDT":1700000000,)"
            R"("_seqID":18000000000000000000})",
            [](const MaskedBallSmsInfo& r) {
                EXPECT_EQ(r.SenderID, 1);
                EXPECT_EQ(r.PeerID, 2);
                EXPECT_EQ(r.MediaType, 3);
                EXPECT_EQ(r.Content, "hi \xE4\xBD\xA0\xE5\xA5\xBD");
                EXPECT_EQ(r.SendDT, 1700000000);
                // 18000000000000000000 is close to the unsigned 64-bit maximum of
                // 18446744073709551615 and far above the signed one, so a signed sequence id would
                // fail here.
                EXPECT_EQ(r.SeqID, 18000000000000000000ull);
            }),
        Case<MaskedBallSmsForbidInfo>("MaskedBallSmsForbidInfo", R"({"_endDT":4000000000,"_leftForbidDur":300})",
            [](const MaskedBallSmsForbidInfo& r) {
                EXPECT_EQ(r.EndDT, 4000000000u);
                EXPECT_EQ(r.LeftForbidDur, 300u);
            }),
        Case<MaskedBallSpeakingInfo>("MaskedBallSpeakingInfo", R"({"_list":[{"uid":5},{"uid":6}]})",
            [](const MaskedBallSpeakingInfo& r) {
                ASSERT_TRUE(r.List);
                // The size is asserted, not merely expected, because the next line indexes the
                // second element, which would be out of bounds in a shorter list.
                ASSERT_EQ(r.List->size(), 2u);
                EXPECT_EQ((*r.List)[1].Uid, 6);
            }),
        Case<MaskedBallUserCardInfo>("MaskedBallUserCardInfo", R"({"_freeCnt":2,"_name":"Owl","_avatarFileName":"owl.png"})",
            [](const MaskedBallUserCardInfo& r) {
                EXPECT_EQ(r.FreeCnt, 2);
                EXPECT_EQ(r.Name, "Owl");
                // The card record takes Avatar from _avatarFileName, whereas the change record
                // below takes it from _avatar.
                EXPECT_EQ(r.Avatar, "owl.png");
            }),
        Case<MaskedBallUserCardChgInfo>("MaskedBallUserCardChgInfo", R"({"_userID":3,"_name":"Cat","_avatar":"cat.png"})",
            [](const MaskedBallUserCardChgInfo& r) {
                EXPECT_EQ(r.UserID, 3);
                EXPECT_EQ(r.Name, "Cat");
                EXPECT_EQ(r.Avatar, "cat.png");
            }),
        Case<MaskedBallShieldInfo>("MaskedBallShieldInfo", R"({"_userID":4,"_opType":1})",
            [](const MaskedBallShieldInfo& r) {
                EXPECT_EQ(r.UserID, 4);
                EXPECT_EQ(r.OpType, Room::ShieldState::Shield);
            }),
        Case<MaskedBallListenInfo>("MaskedBallListenInfo", R"({"_list":[{"masked_id":12}]})",
            [](const MaskedBallListenInfo& r) {
                ASSERT_TRUE(r.List);
                EXPECT_EQ((*r.List)[0].MaskedID, 12);
            }),
        Case<DrinkData>("DrinkData",
            R"({"wine_id":1,"wine_name":"Rose","wine_price":20,"reward_charm":3,"reward_point":4,"play_action_cnt":5})",
            [](const DrinkData& r) {
                EXPECT_EQ(r.WineId, 1);
                EXPECT_EQ(r.WineName, "Rose");
                EXPECT_EQ(r.WinePrice, 20);
                EXPECT_EQ(r.RewardCharm, 3);
                EXPECT_EQ(r.RewardPoint, 4);
                EXPECT_EQ(r.PlayActionCnt, 5);
                // IsPitchOn has no counterpart in this JSON, so a decoded drink must start out
                // with it false.
                EXPECT_FALSE(r.IsPitchOn);
            }),
    });
}

// Decodes one member from both key sets and demands the same result, first as JSON values and then
// as serialised text.
TEST(MaskedBallRoomModels, ReadsAMemberFromEitherKeySetAlike) {
    auto first = QuenTest::DecodeOrFail<MaskedBallMemberInfo>(kMemberFirstKeys);
    auto second = QuenTest::DecodeOrFail<MaskedBallMemberInfo>(kMemberSecondKeys);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Json::ToJson(*first), Json::ToJson(*second));
    EXPECT_EQ(Json::ToString(*first), Json::ToString(*second));
    // Equality alone would also hold if both decodes dropped the same field, so the second member
    // is checked against literal values as well. The first has its own checks in the joining
    // table.
    EXPECT_EQ(second->MaskedID, 31);
    EXPECT_EQ(second->RoleID, 2);
    EXPECT_EQ(second->Gender, 1);
    EXPECT_EQ(second->SeatID, 6);
    ASSERT_TRUE(second->OutfitInfos);
    EXPECT_EQ((*second->OutfitInfos)[0].OutfitPart, 3);
    EXPECT_EQ(second->MakedBallName, "Fox");
    EXPECT_EQ(second->MaskedAvatar, "fox.png");
}

// The getters must give an empty string for a name or avatar that is absent, null or empty, so a
// caller sees no difference between the three. The null and present rows also mix the two key
// spellings within one object.
TEST(MaskedBallRoomModels, GivesEmptyNamesForMembersWithoutThem) {
    // This local struct hides the Case brought in from QuenTest for the length of the test.
    struct Case { const char* name; const char* json; const char* wantName; const char* wantAvatar; };
    const Case cases[] = {
        {"absent", "{}", "", ""},
        {"null", R"({"_maskedName":null,"masked_avatar":null})", "", ""},
        {"empty", R"({"_maskedName":"","_maskedAvatar":""})", "", ""},
        {"present", R"({"masked_name":"Fox","_maskedAvatar":"fox.png"})", "Fox", "fox.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto member = QuenTest::DecodeOrFail<MaskedBallMemberInfo>(c.json);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->GetName(), c.wantName);
        EXPECT_EQ(member->GetAvatar(), c.wantAvatar);
    }
}

// The flag counts as changed for exactly 1. The rows 2 and -1 matter because a plain conversion to
// bool would make them true as well.
TEST(MaskedBallRoomModels, CountsAWineAsChangedOnlyForOne) {
    struct Case { int32_t isChg; bool want; };
    const Case cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isChg);
        // The JSON is joined from three pieces; for -1 they give {"_isChg":-1}.
        auto wine = QuenTest::DecodeOrFail<MaskedBallBuyWineInfo>(R"({"_isChg":)" + std::to_string(c.isChg) + "}");
        ASSERT_TRUE(wine);
        EXPECT_EQ(wine->IsChg(), c.want);
    }
}

// Gifts and wines are read through one base interface, so the getters must dispatch to the right
// record. All six ids differ, which exposes a getter that returns its neighbour's field.
TEST(MaskedBallRoomModels, ShowsGiftsAndWinesThroughTheBarrage) {
    auto gift = QuenTest::DecodeOrFail<MaskedBallGiftInfo>(R"({"_userID":1,"_productID":2,"_peerID":3})");
    auto wine = QuenTest::DecodeOrFail<MaskedBallBuyWineInfo>(R"({"_userID":4,"_peerID":5,"_wineID":6})");
    ASSERT_TRUE(gift && wine);
    std::vector<std::unique_ptr<IBarrageInfo>> barrage;
    // The vector owns heap copies of the decoded records, held as pointers to the interface;
    // storing the records by value as the base type would not keep their own overrides.
    barrage.push_back(std::make_unique<MaskedBallGiftInfo>(*gift));
    barrage.push_back(std::make_unique<MaskedBallBuyWineInfo>(*wine));

    EXPECT_EQ(barrage[0]->GetUserID(), 1);
    EXPECT_EQ(barrage[0]->GetPeerID(), 3);
    EXPECT_EQ(barrage[0]->GetProductID(), 2);
    EXPECT_EQ(barrage[1]->GetUserID(), 4);
    EXPECT_EQ(barrage[1]->GetPeerID(), 5);
    // For the wine, the product id is the 6 sent as _wineID.
    EXPECT_EQ(barrage[1]->GetProductID(), 6);
}
