// Host records as the host peer writes them, one or more per record family, decoded by the module
// after the link and reaching the manager that asked for them with every field as sent: the
// widest integers, texts outside ASCII and nested lists included.
#include "tests/comm/support/HostTestSupport.h"

#include "comm/API/CppResponse/Model/Farm/FarmFriendItem.h"
#include "comm/API/CppResponse/Model/Farm/FarmHarvestModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"

#include <functional>

using namespace QuenTest;
using Json = QuenTools::Host::Json;
namespace Response = QuenFramework::API::CppResponse::Model;
namespace FromNative = QuenFramework::API::FromNative::Model;

namespace {

// One row of the table: which scene must be loaded, how the peer sends the record, the exact call
// text expected from the manager, and a check of the decoded model. The model travels as std::any,
// so rows of unrelated record types can share one vector.
struct PeerRecord {
    const char* name;
    const char* scene;
    std::function<void(QuenTools::Host::HostPeer&)> send;
    std::string call;  // what the manager hears
    std::function<void(const std::any&)> check;
};

// Wraps a typed check so that it accepts the untyped model. T must be named by the caller, while
// Check is deduced from the lambda.
template <class T, class Check>
std::function<void(const std::any&)> As(Check check) {
    return [check](const std::any& model) {
        // The pointer form of any_cast yields null for a different or empty content instead of
        // throwing, so a wrong type becomes a readable failure. The type must match exactly; a
        // base class of the stored record would not do.
        const auto* record = std::any_cast<T>(&model);
        // ASSERT returns from this lambda, which keeps the null pointer from being dereferenced on
        // the next line.
        ASSERT_NE(record, nullptr) << "the manager was handed another type";
        check(*record);
    };
}

// Builds a deferred send for the answer channel. Nothing goes out until the test calls the
// returned function with its peer. The result code defaults to 0, the number seen in most expected
// call texts.
std::function<void(QuenTools::Host::HostPeer&)> Answer(const char* func, Json json, int result = 0) {
    // The JSON is moved into the closure, but the name is kept as a bare pointer, so callers must
    // pass text that outlives the table, as string literals do.
    return [func, json = std::move(json), result](QuenTools::Host::HostPeer& peer) { peer.SendCppResponse(func, result, json); };
}
// The same deferral for the operation channel. Note that the peer takes name, result and data
// here, while callers of this helper give the result last.
std::function<void(QuenTools::Host::HostPeer&)> Operation(const char* name, Json data, int result = 0) {
    return [name, data = std::move(data), result](QuenTools::Host::HostPeer& peer) { peer.SendFromNativeOp(name, result, data); };
}

// Scene names shared by the rows. A row's record is expected at a manager of that scene, so the
// wrong name would leave the call list without the expected entry.
const char* const Farm = "FarmScene";
const char* const Character = "CharacterScene";
const char* const Ball = "MaskedBallScene";

// Built on first use and kept for the whole run, so the returned reference stays valid. A new
// record family needs only a new row here; the test below does not change.
const std::vector<PeerRecord>& Cases() {
    static const std::vector<PeerRecord> cases = {
        // App
        {"account state", "OtherScene", Answer("onQueryUserAccountState", {{"_beQueryID", 2147483647}}, 1020012), "OnQueryUserAccountState(1020012)",
         As<Response::App::UserAccountState>([](const auto& r) { EXPECT_EQ(r.UserID, 2147483647); })},
        {"sensitive word outside ASCII", "OtherScene", Answer("onCheckSensitiveWord", {{"_checkStr", "h\xC3\xA9llo \xE4\xBD\xA0\xE5\xA5\xBD"}}),
         "OnCheckSensitiveWord(0)", As<Response::App::SensitiveWordInfo>([](const auto& r) { EXPECT_EQ(r.CheckStr, "h\xC3\xA9llo \xE4\xBD\xA0\xE5\xA5\xBD"); })},
        {"outfit list", Character,
         Answer("onGetCharacterOutfitList", {{"_list", Json::array({{{"_outfitType", 0}, {"_outfitPart", 1}, {"_outfitID", 2}},
                                                                     {{"_outfitType", 1}, {"_outfitPart", 3}, {"_outfitID", 30012}}})}}),
         "OnGetCharacterOutfitList(0)", As<Response::Character::OutfitInfoList>([](const auto& r) {
             ASSERT_TRUE(r.List);
             ASSERT_EQ(r.List->size(), 2U);
             // The second row is checked because its values differ from the first: a decoder that
             // repeated the first element would give part 1 and outfit 2 instead of 3 and 30012.
             EXPECT_EQ((*r.List)[1].OutfitPart, 3);
             EXPECT_EQ((*r.List)[1].OutfitID, 30012);
         })},
        {"couple", Farm, Answer("onQueryCouple", {{"_beQueryID", 5}, {"_coupleID", 9000000000}, {"_privilegeID", 2}, {"_cpFertilizer", 3}, {"_peerID", 6}}),
         "OnQueryCouple(0)", As<Response::Couple::CoupleInfo>([](const auto& r) {
             EXPECT_EQ(r.BeQueryID, 5);
             // 9000000000 lies above 2147483647, the largest signed 32-bit value, so a narrower
             // field would lose it.
             EXPECT_EQ(r.CoupleID, 9000000000);
             EXPECT_EQ(r.CPFertilizer, 3);
             EXPECT_EQ(r.PeerID, 6);
         })},
        {"photo picker", Ball, Operation("onSelectedImageFromPhotoPicker", {{"file_path", "/data/pick/1.jpg"}}), "OnSelectedImageFromPhotoPicker(0)",
         As<Response::PhotoPickerInfo>([](const auto& r) { EXPECT_EQ(r.FilePath, "/data/pick/1.jpg"); })},
        // Host operations
        {"user card", "OtherScene",
         Operation("onSyncUserCard", {{"user_id", 7}, {"remark", "old friend"}, {"user_name", "Mei"}, {"gender", 1}, {"avatar_filename", "a/7.png"},
                                      {"character_filename", "c/7.png"}}),
         "OnSyncUserCard(0)", As<FromNative::User::UserCard>([](const auto& r) {
             // The keys of these operations have no leading underscore, unlike most of the answers
             // above, so the two styles cannot be swapped.
             EXPECT_EQ(r.UserID, 7);
             EXPECT_EQ(r.Remark, "old friend");
             EXPECT_EQ(r.UserName, "Mei");
             EXPECT_EQ(r.CharacterFilename, "c/7.png");
         })},
        {"user honour", "OtherScene",
         Operation("onSyncUserHonor", {{"user_id", 7}, {"wealth", 5000000000}, {"online_minutes", 9223372036854775807}, {"noble_expire_dt", 1700000000000}}),
         "OnSyncUserHonor(0)", As<FromNative::User::UserHonor>([](const auto& r) {
             EXPECT_EQ(r.Wealth, 5000000000);
             // This is the largest signed 64-bit value. A detour through a double would round it
             // to 9223372036854775808 and the comparison would fail.
             EXPECT_EQ(r.OnlineMinutes, 9223372036854775807);
             EXPECT_EQ(r.NobleExpireDt, 1700000000000);
         })},
        {"pet unread messages", Farm, Operation("onSyncPetUnreadMsgState", {{"pet_id", 11}, {"pet_type", 2}, {"_sendDT", 1700000000}, {"has_unread", 1}, {"go_home", 1}}),
         "OnSyncPetUnreadMsgState(0)", As<FromNative::Pet::PetUnreadMsgState>([](const auto& r) {
             EXPECT_EQ(r.PetID, 11);
             // The sending time is the one key with a leading underscore in this record.
             EXPECT_EQ(r.SendDt, 1700000000);
             // The peer sends plain numbers, and the record exposes them as enum members: 1
             // becomes Unread here and Home in the next field.
             EXPECT_EQ(r.HasUnread, FromNative::Pet::PetUnreadMsgState::UnreadType::Unread);
             EXPECT_EQ(r.GoHome, FromNative::Pet::PetUnreadMsgState::HomeType::Home);
         })},
        {"farm event badge", Farm, Operation("onSyncFarmEventRedBadgeState", {{"has_unread", 1}}), "OnSyncFarmEventRedBadgeState(0)",
         As<FromNative::Farm::EventBadgeState>([](const auto& r) { EXPECT_EQ(r.HasUnread, FromNative::Farm::EventBadgeState::UnreadType::Unread); })},
        // Farm
        {"farm state", Farm, Answer("onGetFarmInfo", {{"_curExp", 5000000000}, {"_curLevel", 12}, {"_star", -7000000000}, {"_userID", 1001}, {"_fertilizer", 5}}),
         "OnGetFarmInfo", As<Response::Farm::FarmInfo>([](const auto& r) {
             EXPECT_EQ(r.CurrentExp, 5000000000);
             EXPECT_EQ(r.CurrentLevel, 12);
             // Negative and beyond 32 bits at once, so both the sign and the width must survive.
             // The expected call text for this record carries no result code, as the manager's
             // entry is just the name.
             EXPECT_EQ(r.Star, -7000000000);
             EXPECT_EQ(r.UserID, 1001);
             EXPECT_EQ(r.FertilizerCount, 5);
         })},
        {"harvest", Farm,
         Answer("onHarvestVegetables", {{"_farmID", 1001}, {"_rewardStar", 5000000000}, {"_harvestType", 2}, {"_landList", Json::array({{{"_landID", 5}}})}}, 3),
         "OnHarvestVegetables(3)", As<Response::Farm::FarmHarvestVegetableInfo>([](const auto& r) {
             // The key is _farmID but the field is UserID: the farm is identified by its owner.
             // The send also uses result 3, which must show up in the call text.
             EXPECT_EQ(r.UserID, 1001);
             EXPECT_EQ(r.RewardStar, 5000000000);
             // The number 2 on the wire is the Helper member.
             EXPECT_EQ(r.HarvestType, Response::Farm::FarmHarvestVegetableInfo::FarmHarvestType::Helper);
             ASSERT_TRUE(r.LandItems);
             EXPECT_EQ((*r.LandItems)[0].LandID, 5);
         })},
        {"friends' farms", Farm,
         Answer("onGetFriendFarmList", {{"_list", Json::array({{{"_userID", 7}, {"_farmLevel", 3}, {"_status", 3}, {"_matureLeftDT", 120}, {"_moleState", 1}}})}}),
         "OnGetFriendFarmList(0)", As<Response::Farm::FarmListInfo<Response::Farm::FarmFriendItem>>([](const auto& r) {
             ASSERT_TRUE(r.List);
             EXPECT_EQ((*r.List)[0].UserID, 7);
             // Status 3 and mole state 1 are sent as numbers and must come out as these members.
             EXPECT_EQ((*r.List)[0].Status, Response::Farm::FarmFriendItem::FriendStatus::HasEmptyLand);
             EXPECT_EQ((*r.List)[0].MoleState, Response::Farm::FarmFriendItem::FriendMoleState::Appear);
         })},
        // Masked-ball games
        {"dice game state", Ball,
         Answer("onNotifyDiceGameState",
                {{"_seatList", Json::array({{{"userID", 5}, {"seatID", 2}, {"orderID", 10000000000000000000ULL}, {"isJoin", 1}}})}, {"_diceGameStep", 3}}),
         "OnNotifyDiceGameState(0)", As<Response::MaskedBall::DiceGameSyncState>([](const auto& r) {
             ASSERT_TRUE(r.List);
             // Ten quintillion is above the signed 64-bit maximum of 9223372036854775807, so the
             // field and the parser both have to be unsigned here. The keys inside a seat row lack
             // the underscore that the outer keys have.
             EXPECT_EQ((*r.List)[0].OrderID, 10000000000000000000ULL);
             EXPECT_EQ((*r.List)[0].SeatID, 2);
             // The step number arrives under _diceGameStep and is stored as State.
             EXPECT_EQ(r.State, QuenFramework::Modules::MaskedBall::DiceGameState::Finish);
         })},
        {"action invitation", Ball, Answer("onMemberMaskedBallActionInvite", {{"_userID", 1}, {"_peerID", 2}, {"_actionID", 2}, {"_duration", 15}, {"_opType", 2}}),
         "OnMemberMaskedBallActionInvite(0)", As<Response::MaskedBall::ActionInviteInfo>([](const auto& r) {
             EXPECT_EQ(r.PeerID, 2);
             EXPECT_EQ(r.Duration, 15);
             // Operation type 2 is the Timeout member.
             EXPECT_EQ(r.OpType, QuenFramework::Modules::MaskedBall::SendActionInviteOpType::Timeout);
         })},
        // Masked-ball room
        {"joining the room", Ball,
         Answer("onJoinMaskedBall", {{"_roomID", 5},
                                     {"_seat", 7},
                                     {"_list", Json::array({{{"masked_id", 31}, {"_maskedName", "Fox"}, {"wine_id", 9}}})},
                                     {"_grsPort", 9100},
                                     {"_grsIP", "127.0.0.1"},
                                     {"_grsChannelID", 12345678901234567890ULL}}),
         "OnJoinMaskedBall(0)", As<Response::MaskedBallInitJoinInfo>([](const auto& r) {
             EXPECT_EQ(r.RoomID, 5);
             EXPECT_EQ(r.SeatID, 7);
             ASSERT_TRUE(r.MemberInfos);
             // A member row mixes key styles: _maskedName beside masked_id and wine_id. The field
             // name is spelled MakedBallName, and code using it must follow that spelling.
             EXPECT_EQ((*r.MemberInfos)[0].MakedBallName, "Fox");
             EXPECT_EQ((*r.MemberInfos)[0].WineID, 9);
             EXPECT_EQ(r.GrsIP, "127.0.0.1");
             // Also above the signed 64-bit maximum, so the channel needs an unsigned field.
             EXPECT_EQ(r.GrsChannelID, 12345678901234567890ULL);
         })},
        {"a member under the second key set", Ball,
         Answer("onMemberMaskedBallJoin", {{"_maskedID", 31}, {"seat_num", 6}, {"masked_name", "Fox"}, {"outfit", Json::array({{{"_outfitID", 4001}}})}}),
         "OnMemberMaskedBallJoin(0)", As<Response::MaskedBallMemberInfo>([](const auto& r) {
             // The same record type as the rows in the joining list, but reached through other
             // keys: _maskedID instead of masked_id and masked_name instead of _maskedName.
             // Dropping either spelling from the decoder would break one of these two cases.
             EXPECT_EQ(r.MaskedID, 31);
             EXPECT_EQ(r.SeatID, 6);
             EXPECT_EQ(r.MakedBallName, "Fox");
             ASSERT_TRUE(r.OutfitInfos);
             EXPECT_EQ((*r.OutfitInfos)[0].OutfitID, 4001);
         })},
        {"chat message", Ball,
         Answer("onMemberMaskedBallSms", {{"_sendID", 1}, {"_peerID", 2}, {"_content", "hi \xE4\xBD\xA0\xE5\xA5\xBD"}, {"_seqID", 18000000000000000000ULL}}),
         "OnMemberMaskedBallSms(0)", As<Response::MaskedBallSmsInfo>([](const auto& r) {
             EXPECT_EQ(r.SenderID, 1);
             EXPECT_EQ(r.Content, "hi \xE4\xBD\xA0\xE5\xA5\xBD");
             // Close to the unsigned 64-bit maximum of 18446744073709551615, and far outside the
             // signed range.
             EXPECT_EQ(r.SeqID, 18000000000000000000ULL);
         })},
        // Pet
        {"pet", Farm,
         Answer("onQueryPetInfo", {{"_petID", 9000000001}, {"_petName", "Bao"}, {"_cpID", 9000000003}, {"_vitalityMax", 100}, {"_tripMinVitality", 30},
                                   {"_vitalityCur", 29}}),
         "OnGetPetInfo", As<Response::Pet::PetInfo>([](const auto& r) {
             // The answer is named onQueryPetInfo, while the manager's call is recorded as
             // OnGetPetInfo, so the two names cannot be derived from each other.
             EXPECT_EQ(r.PetID, 9000000001);
             EXPECT_EQ(r.PetName, "Bao");
             EXPECT_EQ(r.CpID, 9000000003);
             // The wire speaks of vitality and the record of energy: the maximum of 100, the trip
             // minimum of 30 and the current 29 go to three separate fields. Three different
             // numbers reveal a mix-up.
             EXPECT_EQ(r.PetMaxEnergy, 100);
             EXPECT_EQ(r.LowerEnergy, 30);
             EXPECT_EQ(r.PetEnergy, 29);
         })},
        {"pet feeding", Farm, Answer("onFeedPet", {{"_vitalityCur", 80}}, 1), "OnFeedPet(1)",
         As<QuenFramework::PetFeedInfo>([](const auto& r) { EXPECT_EQ(r.CurrentEnergy, 80); })},
    };
    return cases;
}

} // namespace

// Walks the table through one started game: load the scene, clear the recorder, send, wait, then
// compare the call and the model.
TEST_F(HostHandlerTest, RecordsTheHostPeerWritesReachTheirManagerWhole) {
    StartFully();
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The scene must be in place before the record is sent, because its manager is the
        // receiver.
        LoadScene(c.scene);
        features.calls.clear();
        // Both resets matter: without them a record that never arrived could be judged by the
        // model the previous row left behind.
        features.lastModel.reset();
        c.send(peer);
        // Delivery is not finished when the send returns, so the recorder may be read only after
        // this succeeds.
        ASSERT_TRUE(Settle());
        // The list must hold exactly one entry, which also rules out a record delivered twice.
        EXPECT_EQ(features.calls, std::vector<std::string>{c.call});
        // An ASSERT inside a check leaves only that check, so the remaining rows still run.
        c.check(features.lastModel);
    }
}

// A large record travels gzipped; the module inflates it and decodes it like any other.
TEST_F(HostHandlerTest, RecordsLargeEnoughToTravelGzippedDecodeAlike) {
    StartFully();
    LoadScene(Character);
    Json list = Json::array();
    // Each row takes at least 51 characters, so 400 rows come to more than 20,000, well past the
    // size demanded below.
    for (int i = 0; i < 400; ++i) list.push_back({{"_outfitType", i % 3}, {"_outfitPart", i % 11}, {"_outfitID", 30000 + i}});
    const Json answer{{"_list", list}};
    // Guards the test's own premise: if the list were shortened, this would fail instead of
    // letting a small record pass unnoticed.
    ASSERT_GT(QuenTools::Host::PayloadText(answer).size(), 8192U);
    // Compression is named explicitly here, whereas the table's answers leave that argument at its
    // default.
    peer.SendCppResponse("onGetCharacterOutfitList", 0, answer, QuenTools::Host::TextCompression::Auto);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(features.calls, std::vector<std::string>{"OnGetCharacterOutfitList(0)"});
    const auto* outfits = std::any_cast<Response::Character::OutfitInfoList>(&features.lastModel);
    ASSERT_NE(outfits, nullptr);
    ASSERT_TRUE(outfits->List);
    ASSERT_EQ(outfits->List->size(), 400U);
    // The last row has index 399, hence 30000 + 399 = 30399, and part 399 % 11 = 3. Checking the
    // end shows that the text was not cut short on the way.
    EXPECT_EQ(outfits->List->back().OutfitID, 30399);
    EXPECT_EQ(outfits->List->back().OutfitPart, 399 % 11);
}
