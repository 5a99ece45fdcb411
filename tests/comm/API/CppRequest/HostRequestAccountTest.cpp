// The account requests of every scene: sensitive words, account state, couple, currency, gift
// and pet, as their parameter texts.
#include "comm/API/CppRequest/CommonCppRequest.h"
#include "comm/API/CppRequest/CoupleCppRequest.h"
#include "comm/API/CppRequest/CurrencyCppRequest.h"
#include "comm/API/CppRequest/GiftCppRequest.h"
#include "comm/API/CppRequest/PetCppRequest.h"
#include "engine/Engine.h"
#include "tests/comm/support/HostCallTestSupport.h"

#include <gtest/gtest.h>

using namespace QuenFramework::API::CppRequest;
using namespace HostCallTest;

// The signed-in user's own id, 1001, is filled in by the builder: getCurrencyInfo takes no
// argument and sends it twice. The two UTF-8 bytes of the accented letter must come out unchanged
// while the quotes are escaped. The pet id is 2^53 + 1, which a double would round to
// 9007199254740992, so the text shows it stays a 64-bit integer.
TEST(HostRequestAccount, EachRequestCarriesItsKeysInOrder) {
    SignedIn user;
    ExpectCalls({
        {"checkSensitiveWord", CommonCppRequest::BuildCheckSensitiveWord("caf\xC3\xA9 \"x\""), "{\"_checkStr\":\"caf\xC3\xA9 \\\"x\\\"\"}"},
        {"queryUserAccountState", CommonCppRequest::BuildQueryUserAccountState(42), R"({"_beQueryID":42})"},
        {"queryCouple", CoupleCppRequest::BuildQueryCouple(42), R"({"_module":0,"_beQueryID":42})"},
        {"getCurrencyInfo", CurrencyCppRequest::BuildGetCurrencyInfo(), R"({"_userID":1001,"_queryUserID":1001})"},
        {"queryPetState", PetCppRequest::BuildQueryPetState(42), R"({"_peerID":42})"},
        {"queryPetInfo", PetCppRequest::BuildQueryPetInfo(9007199254740993LL), R"({"_petID":9007199254740993})"},
    });
}

// The sender's name comes from the cache alone; no lookup is made for it.
TEST(HostRequestAccount, GiftCarriesTheCachedNameOrAnEmptyOne) {
    SignedIn user;
    TesselEngine::Engine engine;  // the registry's places live with it
    UserLookupStandIn users;
    // The tail that the first two gifts share, so their comparisons differ in the sender's name
    // alone.
    const std::string rest = R"("_recverID":42,"_productID":300,"_productCnt":1,"_giveModule":25,"_recverName":"","_exInfo":""})";

    // With nothing cached the gift is still built, with an empty name, rather than held back.
    EXPECT_EQ(ParamsText(GiftCppRequest::BuildSendGift(300, 42, "", GiftGiveModule::DiceMatchGamePub)), R"({"_userName":"",)" + rest);
    users.CacheCard(Card(Self, "Mia"));
    const auto call = GiftCppRequest::BuildSendGift(300, 42, "", GiftGiveModule::DiceMatchGamePub);
    EXPECT_EQ(call.Name, "giveGift");
    EXPECT_EQ(ParamsText(call), R"({"_userName":"Mia",)" + rest);
    // The receiver's name is the caller's argument, while the sender's is still the cached one.
    EXPECT_EQ(ParamsText(GiftCppRequest::BuildSendGift(1, 2, "Leo", GiftGiveModule::MatchGamePub)),
              R"({"_userName":"Mia","_recverID":2,"_productID":1,"_productCnt":1,"_giveModule":24,"_recverName":"Leo","_exInfo":""})");
    // Covers the first gift too, built while the cache was empty.
    EXPECT_TRUE(users.lookups.empty());
}
