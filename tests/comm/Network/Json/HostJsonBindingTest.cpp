// The JSON rules every host record follows: widths, types, null, absent values, aliases, UTF-8.
#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "comm/API/CppResponse/Model/Farm/FarmLandModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/Network/Json/HostJson.h"
#include "comm/Network/Json/Utf8.h"
#include "tests/comm/support/RecordTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Json = QuenFramework::Network::Json;
using namespace QuenFramework::API::CppResponse::Model;
using QuenFramework::API::FromNative::Model::Init::InitDeviceInfo;
using QuenTest::DecodeOrFail;
using ::testing::HasSubstr;

namespace {

// The error text of a refused decode, or "accepted".
template <class T>
std::string Refusal(const std::string& json) {
    // The error is read only when the decode failed, so an accepted text yields a fixed word that
    // none of the expected fragments match.
    auto result = Json::Decode<T>(json);
    return result ? std::string("accepted") : result.Error();
}

} // namespace

// The integer rows sit one step outside their field's range, for example 65536 for a 16-bit port
// or 2147483648 for an int32. Large floats count as range errors too: 3e9 is a whole number but
// lies above 2147483647.
TEST(HostJsonBinding, RejectsIntegersThatOverflowTheirField) {
    // Each row decodes into its own record type, so the call is wrapped in a function that returns
    // plain text and one table can hold them all.
    struct Case { const char* name; std::function<std::string()> decode; const char* key; };
    const Case cases[] = {
        {"int32 above", [] { return Refusal<Farm::FarmInfo>(R"({"_curLevel":2147483648})"); }, "\"_curLevel\""},
        {"int32 below", [] { return Refusal<Farm::FarmInfo>(R"({"_curLevel":-2147483649})"); }, "\"_curLevel\""},
        {"int64 above", [] { return Refusal<Farm::FarmInfo>(R"({"_curExp":9223372036854775808})"); }, "\"_curExp\""},
        {"int64 below", [] { return Refusal<Farm::FarmInfo>(R"({"_curExp":-9223372036854775809})"); }, "\"_curExp\""},
        {"uint16 above", [] { return Refusal<MaskedBallInitJoinInfo>(R"({"_grsPort":65536})"); }, "\"_grsPort\""},
        {"uint16 negative", [] { return Refusal<MaskedBallInitJoinInfo>(R"({"_grsPort":-1})"); }, "\"_grsPort\""},
        {"uint32 above", [] { return Refusal<MaskedBallPeerInfo>(R"({"_duration":4294967296})"); }, "\"_duration\""},
        {"uint32 negative", [] { return Refusal<MaskedBallPeerInfo>(R"({"_duration":-1})"); }, "\"_duration\""},
        {"uint64 above", [] { return Refusal<MaskedBallInitJoinInfo>(R"({"_grsChannelID":18446744073709551616})"); }, "\"_grsChannelID\""},
        {"uint64 negative", [] { return Refusal<MaskedBallInitJoinInfo>(R"({"_grsChannelID":-1})"); }, "\"_grsChannelID\""},
        {"enumeration", [] { return Refusal<Farm::FarmLandInfo>(R"({"_leaseState":2147483648})"); }, "\"_leaseState\""},
        {"float beyond int32", [] { return Refusal<Farm::FarmInfo>(R"({"_curLevel":3e9})"); }, "\"_curLevel\""},
        {"float beyond 64 bits", [] { return Refusal<Farm::FarmInfo>(R"({"_curExp":1e300})"); }, "\"_curExp\""},
        {"nested in a list", [] { return Refusal<Farm::FarmLandInfo>(R"({"_list":[{},{"_landID":2147483648}]})"); },
         "\"_list[1]._landID\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = c.decode();
        // The message has to carry the quoted key as well as the reason. For a nested record the
        // key is the full path, with list positions counted from zero, so the second element
        // appears as [1].
        EXPECT_THAT(error, HasSubstr(c.key));
        EXPECT_THAT(error, HasSubstr("does not fit"));
    }
}

// Counterpart to the overflow test: the exact minimum and maximum are accepted, so an off-by-one
// in a range check fails here or there. The 64-bit limits also show that values do not pass
// through a double, which cannot hold 9223372036854775807 exactly.
TEST(HostJsonBinding, AcceptsEveryWidthUpToItsLimits) {
    auto farm = DecodeOrFail<Farm::FarmInfo>(
        R"({"_curLevel":-2147483648,"_totalCoin":2147483647,"_curExp":-9223372036854775808,"_star":9223372036854775807})");
    // This check is fatal because the lines after it dereference the result.
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->CurrentLevel, INT32_MIN);
    EXPECT_EQ(farm->TotalCoin, INT32_MAX);
    EXPECT_EQ(farm->CurrentExp, INT64_MIN);
    EXPECT_EQ(farm->Star, INT64_MAX);

    auto join = DecodeOrFail<MaskedBallInitJoinInfo>(R"({"_grsPort":65535,"_grsChannelID":18446744073709551615})");
    ASSERT_TRUE(join);
    EXPECT_EQ(join->GrsPort, 65535);
    EXPECT_EQ(join->GrsChannelID, UINT64_MAX);

    auto peer = DecodeOrFail<MaskedBallPeerInfo>(R"({"_duration":4294967295})");
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->Duration, UINT32_MAX);
}

// A number written with a point or an exponent is judged by its value: 3.0 becomes 3 and -2e3
// becomes -2000. 3.5 is refused, not rounded or cut to 3.
TEST(HostJsonBinding, TakesWholeFloatsForIntegersAndRefusesFractions) {
    auto whole = DecodeOrFail<Farm::FarmInfo>(R"({"_curLevel":3.0,"_curExp":-2e3})");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->CurrentLevel, 3);
    EXPECT_EQ(whole->CurrentExp, -2000);

    const auto error = Refusal<Farm::FarmInfo>(R"({"_curLevel":3.5})");
    EXPECT_THAT(error, HasSubstr("\"_curLevel\""));
    EXPECT_THAT(error, HasSubstr("not a whole number"));
}

// An integer literal such as 10 is fine for a float field. 1e300 fits a double but lies far above
// the float maximum of about 3.4e38, so it is refused rather than turned into infinity.
TEST(HostJsonBinding, ReadsFloat32FieldsFromAnyNumberInRange) {
    auto result = DecodeOrFail<MaskedBall::DiceGameResultInfo>(R"({"_duration":1.5,"_totalDuration":10})");
    ASSERT_TRUE(result);
    EXPECT_FLOAT_EQ(result->Duration, 1.5f);
    EXPECT_FLOAT_EQ(result->TotalDuration, 10.0f);
    EXPECT_THAT(Refusal<MaskedBall::DiceGameResultInfo>(R"({"_duration":1e300})"), HasSubstr("\"_duration\""));
}

// No value is converted between JSON types: "3" is not read as 3, and true is not read as 1. Each
// message holds the path to the offending value and the word "expected", which sets it apart from
// the range errors.
TEST(HostJsonBinding, RejectsWrongTypesNamingTheKey) {
    struct Case { const char* name; std::function<std::string()> decode; const char* key; };
    const Case cases[] = {
        {"text for integer", [] { return Refusal<Farm::FarmInfo>(R"({"_curLevel":"3"})"); }, "\"_curLevel\""},
        {"boolean for integer", [] { return Refusal<Farm::FarmInfo>(R"({"_curLevel":true})"); }, "\"_curLevel\""},
        {"number for boolean", [] {
             // A boolean field takes only true or false, so 1 does not count as true.
             return Refusal<QuenFramework::API::FromNative::Model::Init::OpenSceneParams>(R"({"is_friend":1})");
         }, "\"is_friend\""},
        {"number for text", [] { return Refusal<InitDeviceInfo>(R"({"machine":5})"); }, "\"machine\""},
        {"object for list", [] { return Refusal<Character::OutfitInfoList>(R"({"_list":{}})"); }, "\"_list\""},
        {"number in a list of records", [] { return Refusal<Character::OutfitInfoList>(R"({"_list":[{},7]})"); },
         "\"_list[1]\""},
        {"text in a list of numbers", [] { return Refusal<MaskedBall::DiceGameStartInfo>(R"({"_diceList":[1,"2"]})"); },
         "\"_diceList[1]\""},
        {"text for enumeration", [] { return Refusal<Farm::FarmLandInfo>(R"({"_leaseState":"None"})"); },
         "\"_leaseState\""},
        {"deep in nested lists", [] {
             // Two list levels are crossed here, and each adds its own index to the path.
             return Refusal<MaskedBallInitJoinInfo>(R"({"_list":[{"_curOutfitList":[{"_outfitID":[]}]}]})");
         }, "\"_list[0]._curOutfitList[0]._outfitID\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = c.decode();
        EXPECT_THAT(error, HasSubstr(c.key));
        EXPECT_THAT(error, HasSubstr("expected"));
    }
}

// The root must be exactly one complete object. The rows cover empty text, other root types, an
// object cut off after a colon, and a second object after the first. A null root is refused,
// although null as a field value is accepted.
TEST(HostJsonBinding, RefusesTextThatIsNotOneObject) {
    const char* texts[] = {"", "[]", "5", "\"x\"", "null", "{\"_curLevel\":", "{} {}"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Json::Decode<Farm::FarmInfo>(text).Succeeded());
    }
}

// Null leaves a field as if its key were missing: numbers stay 0, optional fields stay empty and
// the enumeration keeps its default.
TEST(HostJsonBinding, ReadsNullAsAbsent) {
    auto land = DecodeOrFail<Farm::FarmLandInfo>(R"({"_farmID":null,"_list":null,"_leaseState":null})");
    ASSERT_TRUE(land);
    EXPECT_EQ(land->FarmID, 0);
    EXPECT_FALSE(land->LandItems.has_value());
    EXPECT_EQ(land->LeaseState, Farm::FarmLeaseState::None);

    auto device = DecodeOrFail<InitDeviceInfo>(R"({"machine":null})");
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->Machine.has_value());

    // A null element is not dropped from the list. It becomes a default record, so the list has
    // two entries and land 4 stays at index 1.
    auto lands = DecodeOrFail<Farm::FarmLandInfo>(R"({"_list":[null,{"_landID":4}]})");
    ASSERT_TRUE(lands && lands->LandItems);
    ASSERT_EQ(lands->LandItems->size(), 2u);
    EXPECT_EQ((*lands->LandItems)[0].LandID, 0);
    EXPECT_EQ((*lands->LandItems)[1].LandID, 4);
}

// Optional fields keep "not sent" apart from "sent but empty", and code that reads them can rely
// on the difference.
TEST(HostJsonBinding, LeavesAbsentKeysAtTheirDefaults) {
    auto device = DecodeOrFail<InitDeviceInfo>("{}");
    ASSERT_TRUE(device);
    EXPECT_EQ(device->StatusBarHeight, 0);
    EXPECT_FALSE(device->Machine.has_value());

    auto empty = DecodeOrFail<InitDeviceInfo>(R"({"machine":""})");
    ASSERT_TRUE(empty);
    // An empty optional never equals a string, so this also proves that the value is present.
    EXPECT_EQ(empty->Machine, std::string());

    auto sync = DecodeOrFail<MaskedBall::DiceGameSyncState>(R"({"_diceGameStep":2})");
    ASSERT_TRUE(sync);
    EXPECT_FALSE(sync->List.has_value());
    EXPECT_EQ(sync->State, QuenFramework::Modules::MaskedBall::DiceGameState::Start);

    // An empty array gives a list that is present with no elements, unlike the missing key above.
    auto emptyList = DecodeOrFail<MaskedBall::DiceGameSyncState>(R"({"_seatList":[]})");
    ASSERT_TRUE(emptyList);
    ASSERT_TRUE(emptyList->List.has_value());
    EXPECT_TRUE(emptyList->List->empty());
}

// Keys match by exact spelling and case, so the three near misses of _landID leave LandID at 0.
// Unknown keys are skipped along with their nested content, and the keys after them are still
// read.
TEST(HostJsonBinding, ReadsOnlyExactKeysAndIgnoresOthers) {
    auto land = DecodeOrFail<Farm::FarmLandItem>(
        R"({"_LandID":1,"landID":2,"_landid":3,"_landStatus":3,"extra":{"deep":[1,2]},"_vegID":9})");
    ASSERT_TRUE(land);
    EXPECT_EQ(land->LandID, 0);
    EXPECT_EQ(land->LandStatus, Farm::FarmLandItem::Status::Planting);
    EXPECT_EQ(land->VegID, 9);
}

// An enumeration field accepts numbers that no member names and writes them back unchanged, so 7
// survives a round trip. Code that switches on such a field must expect values outside the named
// ones.
TEST(HostJsonBinding, KeepsEnumerationValuesWithoutAMember) {
    auto land = DecodeOrFail<Farm::FarmLandInfo>(R"({"_leaseState":7})");
    ASSERT_TRUE(land);
    EXPECT_EQ(static_cast<int32_t>(land->LeaseState), 7);
    EXPECT_EQ(Json::ToJson(*land)["_leaseState"], 7);

    auto leave = DecodeOrFail<MaskedBallMemberLeaveInfo>(R"({"_reason":-3})");
    ASSERT_TRUE(leave);
    EXPECT_EQ(static_cast<int32_t>(leave->Reason), -3);
}

// When both names of a field appear, their order in the text decides, not the order in which the
// names are bound. Null counts as absent, so the 2 read earlier stays in the last row.
TEST(HostJsonBinding, LetsTheLaterOfTwoAliasKeysWin) {
    struct Case { const char* name; const char* json; int32_t maskedID; };
    const Case cases[] = {
        {"first set later", R"({"_maskedID":1,"masked_id":2})", 2},
        {"second set later", R"({"masked_id":2,"_maskedID":1})", 1},
        {"null does not override", R"({"masked_id":2,"_maskedID":null})", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto member = DecodeOrFail<MaskedBallMemberInfo>(c.json);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->MaskedID, c.maskedID);
    }
}

// Broken bytes become U+FFFD, written EF BF BD, and the record is still accepted. A sequence that
// is valid so far but cut short gives one replacement: E2 82 becomes a single mark. Bytes that
// cannot form a valid sequence are replaced one by one, so C0 AF gives two marks, ED A0 80 three
// and F4 90 80 80 four.
TEST(HostJsonBinding, ReplacesInvalidUtf8InsteadOfRefusing) {
    // A hex escape in a C++ literal takes in every hex digit that follows it, so the plain
    // characters placed after the bytes must not be hex digits; z and x are not.
    struct Case { const char* name; std::string bytes; std::string want; };
    const Case cases[] = {
        {"stray continuation", "a\x80z", "a\xEF\xBF\xBDz"},
        {"invalid lead", "\xFF", "\xEF\xBF\xBD"},
        {"truncated three-byte", "\xE2\x82", "\xEF\xBF\xBD"},
        {"truncated then ascii", "\xE2\x82x", "\xEF\xBF\xBDx"},
        {"overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"valid kept", "\xE2\x82\xAC \xF0\x9F\x98\x80 \xC3\xA9", "\xE2\x82\xAC \xF0\x9F\x98\x80 \xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Json::SanitizeUtf8(c.bytes), c.want);
        // The same bytes now go through the decoder, placed right before the closing quote. A
        // cut-off sequence must not swallow that quote, and the height after it shows that parsing
        // went on correctly.
        auto device = DecodeOrFail<InitDeviceInfo>("{\"machine\":\"" + c.bytes + "\",\"status_bar_height\":3}");
        ASSERT_TRUE(device);
        EXPECT_EQ(device->Machine, c.want);
        EXPECT_EQ(device->StatusBarHeight, 3);
    }
}

// The exact text pins key order and shows that plain numbers are written even when they are 0, as
// in the second outfit.
TEST(HostJsonBinding, WritesRecordsBackUnderTheirKeys) {
    Character::OutfitInfoList list;
    list.List = std::vector<Character::OutfitInfo>(2);
    (*list.List)[0].OutfitType = 1;
    (*list.List)[0].OutfitPart = 2;
    (*list.List)[0].OutfitID = 3001;
    (*list.List)[1].OutfitID = 3002;

    EXPECT_EQ(Json::ToJsonText(list),
              R"({"_list":[{"_outfitType":1,"_outfitPart":2,"_outfitID":3001},)"
              R"({"_outfitType":0,"_outfitPart":0,"_outfitID":3002}]})");
    auto back = DecodeOrFail<Character::OutfitInfoList>(Json::ToJsonText(list));
    ASSERT_TRUE(back && back->List);
    // Comparing the JSON trees covers every written field without needing an equality operator on
    // the records.
    EXPECT_EQ(Json::ToJson(*back), Json::ToJson(list));

    // An absent list leaves its key out altogether; it is not written as null or as an empty
    // array.
    EXPECT_EQ(Json::ToJsonText(Character::OutfitInfoList{}), "{}");

    Character::OutfitInfo one;
    one.OutfitType = 0;
    one.OutfitPart = 4;
    one.OutfitID = -1;
    auto oneBack = DecodeOrFail<Character::OutfitInfo>(Json::ToJsonText(one));
    ASSERT_TRUE(oneBack);
    EXPECT_EQ(oneBack->OutfitPart, 4);
    EXPECT_EQ(oneBack->OutfitID, -1);
}

// Reading accepts either alias, but writing always uses the first bound one. Here _maskedID,
// seat_num and masked_name come in, and masked_id, _seat and _maskedName go out.
TEST(HostJsonBinding, WritesTheFirstKeyOfAnAliasedField) {
    auto member = DecodeOrFail<MaskedBallMemberInfo>(R"({"_maskedID":5,"seat_num":2,"masked_name":"Fox"})");
    ASSERT_TRUE(member);
    EXPECT_EQ(Json::ToJsonText(*member),
              R"({"masked_id":5,"_roleID":0,"_gender":0,"_seat":2,"_maskedName":"Fox","wine_id":0,"cur_action_cnt":0})");
}

// The text is set directly on the record and never passes through the decoder, so the writer has
// to replace invalid bytes itself.
TEST(HostJsonBinding, ReplacesInvalidUtf8WhenWriting) {
    InitDeviceInfo device;
    device.Machine = std::string("pixel\xFF");
    EXPECT_EQ(Json::ToJsonText(device), "{\"status_bar_height\":0,\"machine\":\"pixel\xEF\xBF\xBD\",\"andriod_sdk_version\":0}");
}

// The printed form is separate from the JSON: it uses member names and a fixed order. _userID
// comes first in the input, yet FarmID is printed first.
TEST(HostJsonBinding, PrintsFieldsInDeclarationOrder) {
    auto land = DecodeOrFail<Farm::FarmLandInfo>(
        R"({"_userID":7,"_farmID":3,"_list":[{"_landID":1,"_thiefList":[{"_thiefID":9}]}],"_leaseState":-1})");
    ASSERT_TRUE(land);
    const auto text = Json::ToString(*land);
    // Only the start, the thief list and the end are pinned, which leaves the land fields between
    // them open.
    EXPECT_THAT(text, ::testing::StartsWith("{FarmID=3, UserID=7, SpeedStatus=0, SpeedLeftDT=0, LandItems=[{LandID=1, "));
    EXPECT_THAT(text, HasSubstr("ThiefList=[{ThiefID=9, ThiefStar=0, ThiefCoin=0}]"));
    EXPECT_THAT(text, ::testing::EndsWith("}], LeaseState=-1}"));

    auto device = DecodeOrFail<InitDeviceInfo>(R"({"status_bar_height":24})");
    ASSERT_TRUE(device);
    // An absent optional is printed as null here, so it remains visible in the output.
    EXPECT_EQ(Json::ToString(*device), "{StatusBarHeight=24, Machine=null, AndriodSdkVersion=0}");

    auto result = DecodeOrFail<MaskedBall::DiceGameResultInfo>(R"({"_diceList":[{"list":[1,6]}],"_duration":2.5})");
    ASSERT_TRUE(result);
    // Floats print in short form: 2.5 stays 2.5, and zero appears as 0 without a decimal point.
    EXPECT_EQ(Json::ToString(*result),
              "{List=[{UserID=0, List=[1, 6], OrderID=0}], Duration=2.5, TotalDuration=0, OpenUserID=0}");
}
