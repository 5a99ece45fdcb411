// The answers that act in every scene on the signed-in user and the shops: balances, the login
// session, shop purchases, and the current outfit the splash waits for.
#include "tests/comm/support/HostTestSupport.h"

#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"
#include "comm/API/Handlers/CharacterHandlers.h"
#include "framework/Modules/EventMsgTypes.h"

using namespace QuenTest;
using QuenFramework::Modules::EventMsgTypes;

namespace {

// Feeds host answers through the handlers and checks what they change in the master data and which
// events they announce. Each test starts the application fully, listens with an EventLog, sends an
// answer with a result code, and then reads the state or the logged messages. The cases pair
// successful answers with failed or unreadable ones, which must leave the state alone. Where an
// answer counts in every scene, the test loads a scene that is not its own or runs through
// several.
struct Balances {
    int64_t gold, bind, stamp;
    int32_t shard;
    bool operator==(const Balances&) const = default;
};

Balances Read(const QuenFramework::Modules::Foundation::MasterManager& master) {
    return {master.GoldCoinCount(), master.BindCoinCount(), master.FarmStamp(), master.GiftSharedCount()};
}

// The inner object is embedded as a text, so a case can break it while the outer payload stays
// valid: with "{coin" only the second decoding step fails.
std::string Currency(const std::string& inner) { return QuenFramework::Bridge::WriteJson(QuenFramework::Bridge::Json{{"_currencyInfo", inner}}); }

} // namespace

TEST_F(HostHandlerTest, CurrencyAnswersUpdateTheBalancesTheyCarry) {
    struct Case {
        const char* name;
        const char* func;
        std::string payload;
        int result;
        Balances after;
        bool announced;
    };
    const Balances start{50, 7, 3, 2};
    // A change keeps the counts it does not name, so 50, 7, 3, 2 with coin 60 becomes 60, 7, 3, 2;
    // the full info sets them to zero. Counts may come as texts or floats, "61" giving 61 and 2.5
    // giving 2, and the unknown key bean is ignored. The last row is all or nothing: 4294967296 is
    // 2^32 and out of range, so the valid bind_coin beside it is not applied either.
    const Case cases[] = {
        {"change of the gold only", "onCurrencyChg", Currency(R"({"coin":60})"), 0, {60, 7, 3, 2}, true},
        {"change of every count", "onCurrencyChg", Currency(R"({"coin":1,"bind_coin":2,"farm_stamp":3,"gift_shard":4,"bean":9})"), 0, {1, 2, 3, 4}, true},
        {"change in texts and floats", "onCurrencyChg", Currency(R"({"coin":"61","bind_coin":2.5})"), 0, {61, 2, 3, 2}, true},
        {"full info, missing keys zero", "onGetCurrencyInfo", Currency(R"({"coin":9,"gift_shard":1})"), 0, {9, 0, 0, 1}, true},
        {"failed change", "onCurrencyChg", Currency(R"({"coin":0})"), 5, start, false},
        {"failed full info", "onGetCurrencyInfo", Currency("{}"), 1040006, start, false},
        {"no currency text", "onGetCurrencyInfo", "{}", 0, start, false},
        {"currency text is no object", "onCurrencyChg", Currency("[1]"), 0, start, false},
        {"currency text is no JSON", "onGetCurrencyInfo", Currency("{coin"), 0, start, false},
        {"a count out of range", "onCurrencyChg", Currency(R"({"bind_coin":1,"coin":4294967296})"), 0, start, false},
    };
    StartFully();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the balances back to start, since each row is judged from there; without it the
        // 60 of the first row would carry over into the next.
        MasterData();
        // Made after the reset and anew for each row, so it counts only what this one answer
        // announces.
        EventLog events{EventMsgTypes::Currency::CurrencyChg};
        Answer(c.func, c.payload, c.result);
        EXPECT_EQ(Read(Master()), c.after);
        EXPECT_EQ(events.messages.size(), c.announced ? 1U : 0U);
    }
}

TEST_F(HostHandlerTest, OnlyASuccessfulLoginReplacesTheSession) {
    StartFully();
    // Stores whatever session it is handed and does not look at the result. The failed login below
    // therefore leaves "s-1" in place only if it is stopped before it gets here.
    struct Login final : QuenFramework::API::Handlers::AppManagerHandlers {
        void OnKickOff(int32_t, const std::optional<std::string>&) override {}
        void OnLogout(int32_t) override {}
        void OnLogin(int32_t, const QuenFramework::API::CppResponse::Model::App::LoginInfo& info) override {
            QuenFramework::GlobalManagerCenter::Get<MasterManager>().SetSessionID(info.SessionID);
        }
    } login;
    QuenTest::TakeOver<QuenFramework::API::Handlers::AppManagerHandlers>(&login);

    Answer("onLogin", R"({"_session":"bad"})", 1020010);
    // An EXPECT and not an ASSERT, because the test must reach its last line: login lives on this
    // stack, and the features have to be put back before it is gone.
    EXPECT_EQ(Master().SessionID(), "s-1");
    Answer("onLogin", R"({"_session":"s-2"})");
    EXPECT_EQ(Master().SessionID(), "s-2");
    QuenTest::TakeOver<QuenFramework::API::Handlers::AppManagerHandlers>(&features);
}

TEST_F(HostHandlerTest, SuccessfulPurchasesAreAnnouncedInEveryScene) {
    using BuyType = QuenFramework::API::CppResponse::Model::Farm::FarmBuyProductInfo::Type;
    struct Case {
        const char* func;
        int result;
        std::optional<BuyType> announced;
    };
    // The payload is the same in every row and names no kind of purchase, so the announced type
    // must come from the answer's name. Any result other than 0, negative ones included, announces
    // nothing.
    const Case cases[] = {
        {"onBuyOrnament", 0, BuyType::Ornament},
        {"onBuyMsgBubble", 0, BuyType::Bubble},
        {"onBuyBackpackProduct", 0, BuyType::Gift},
        {"onBuyOrnament", 1020047, std::nullopt},
        {"onBuyBackpackProduct", -1, std::nullopt},
    };
    StartFully();
    LoadScene("CharacterScene");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.func) + " " + std::to_string(c.result));
        EventLog events{EventMsgTypes::Farm::OnShopBuySuccess};
        Answer(c.func, R"({"_productID":12,"_payType":2})", c.result);
        if (!c.announced) {
            EXPECT_TRUE(events.messages.empty());
            continue;
        }
        ASSERT_EQ(events.messages.size(), 1U);
        // The pointer form of any_cast gives null when the message holds another type, so a wrong
        // payload fails the next check instead of throwing.
        const auto* info = std::any_cast<QuenFramework::API::CppResponse::Model::Farm::FarmBuyProductInfo>(&events.messages[0].Data);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->BuyType, *c.announced);
        EXPECT_EQ(info->ProductID, 12);
    }
}

// The splash's preloaders wait for this answer; its result travels with it so a failure is not
// taken for an empty wardrobe. In the character scene the outfit manager hears it first.
TEST_F(HostHandlerTest, CurrentOutfitIsAnnouncedWithItsResultInEveryScene) {
    using QuenFramework::API::Handlers::CurCharacterOutfitAnswer;
    StartFully();
    for (const char* scene : {"FarmScene", "CharacterScene"}) {
        SCOPED_TRACE(scene);
        LoadScene(scene);
        features.calls.clear();
        EventLog events{EventMsgTypes::Character::OnQueryCharacterCurOutfit};
        Answer("onQueryCurCharacterOutfit", R"({"_list":[{"outfitID":4}]})", 0);
        // A failed answer without a list is still announced. Only its result is checked, as the
        // list is meaningful for the successful answer alone.
        Answer("onQueryCurCharacterOutfit", R"({})", 1020001);
        ASSERT_EQ(events.messages.size(), 2U);
        const auto* ok = std::any_cast<CurCharacterOutfitAnswer>(&events.messages[0].Data);
        const auto* failed = std::any_cast<CurCharacterOutfitAnswer>(&events.messages[1].Data);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(failed, nullptr);
        EXPECT_EQ(ok->Result, 0);
        // Guards the dereference below: the list is optional in the model and may be absent.
        ASSERT_TRUE(ok->List.List);
        EXPECT_EQ(ok->List.List->size(), 1U);
        EXPECT_EQ(failed->Result, 1020001);
        const bool inCharacter = std::string(scene) == "CharacterScene";
        // Only the character scene forwards to the manager, and it does so for the failed answer
        // too; the farm scene announces both and calls no manager.
        EXPECT_EQ(features.calls, inCharacter ? (std::vector<std::string>{"OnQueryCurCharacterOutfit(0)", "OnQueryCurCharacterOutfit(1020001)"})
                                              : std::vector<std::string>{});
    }
}

TEST_F(HostHandlerTest, SpeakingAndPetActivationAreAnnouncedInEveryScene) {
    StartFully();
    LoadScene("FarmScene");
    EventLog events{EventMsgTypes::MaskedBall::OnMemberMaskedBallSpeaking, EventMsgTypes::Pet::OnNotifyPetActivate};
    Answer("onMemberMaskedBallSpeaking", R"({})");
    // The unknown key does not keep the notice from being announced.
    Answer("onNotifyPetActivate", R"({"any":1})");
    EXPECT_EQ(events.Ids(), (std::vector<int>{EventMsgTypes::MaskedBall::OnMemberMaskedBallSpeaking, EventMsgTypes::Pet::OnNotifyPetActivate}));
    EXPECT_FALSE(log.Contains("onMemberMaskedBallSpeaking")) << "speaking notices are not logged";
}
