// The host's answers and notices reaching the feature managers: each family forwards to its
// manager only while its scene is loaded; names without a handler, payloads that do not decode
// and absent payloads reach no one.
#include "tests/comm/support/HostTestSupport.h"

#include "comm/API/CppResponse/Model/Farm/FarmInfoModels.h"

using namespace QuenTest;

namespace {

// Sends envelopes through the receive path and checks which manager calls come out, using a
// recorder that notes each call as a text. A table covers the handlers with the scene each one
// needs, and further tests look at the model passed on, absent models, unknown names and broken
// payloads. Those failing cases must reach no manager, and where something has to be logged the
// test looks for the line. Each check clears the recorder or starts with it empty, so a leftover
// call would be taken for a new one.
struct Case {
    const char* name;  // the handler
    int type;          // 2 answer, 3 operation
    std::string payload;
    const char* scene;  // the scene it needs, or null for any
    std::string call;   // what the manager hears, empty for nothing
};

// Every type other than 2 is built as an operation, so a row with a wrong type number would travel
// under the wrong group of names.
std::string Envelope(const Case& c, int result) {
    return c.type == 2 ? AnswerText(c.name, c.payload, result) : OpText(c.name, c.payload, result);
}

// Rows must use these constants and not spell the scene name again: the scene test compares the
// pointers, not the characters, and an equal literal may have another address.
const char* const Farm = "FarmScene";
const char* const Character = "CharacterScene";
const char* const Ball = "MaskedBallScene";

// One row per family at least, plus the handlers that pass part of the model or another handler.
const std::vector<Case>& Cases() {
    // The number in brackets is the result the manager was given, always 4 here; a call without it
    // was not given the result. An empty call marks a handler that exists but tells no manager.
    // Some operations accept payloads that are no JSON, such as "ignored" or an empty text, while
    // the logout answer needs a JSON text, hence the quoted empty one. The calls are compared
    // letter by letter, including odd capitals.
    static const std::vector<Case> cases = {
        {"onSyncUserCard", 3, R"({"user_id":5})", nullptr, "OnSyncUserCard(4)"},
        {"onSyncUserHonor", 3, R"({})", nullptr, "OnSyncUserHonor(4)"},
        {"onSyncPetUnreadMsgState", 3, R"({})", Farm, "OnSyncPetUnreadMsgState(4)"},
        {"onSyncFarmEventRedBadgeState", 3, R"({})", Farm, "OnSyncFarmEventRedBadgeState(4)"},
        {"onMergePNGsToVideoAnimate", 3, "ignored", Character, "OnUploadCharacterVideo(4)"},
        {"onSyncProfileCharacterBg", 3, "", Character, "OnSyncProfileCharacterBg(4)"},
        {"onMaskedBallStartMedia", 3, "text", Ball, "OnMaskedBallStartMedia(4)"},
        {"onSelectedImageFromPhotoPicker", 3, R"({})", Ball, "OnSelectedImageFromPhotoPicker(4)"},
        {"onOpenHitMouse", 3, "", Farm, "OnOpenHitMouse"},
        {"onKickOff", 2, R"({"_reason":3,"_message":"bye"})", nullptr, "OnKickOff"},
        {"onLogout", 2, R"("")", nullptr, "OnLogout(4)"},
        {"onCheckSensitiveWord", 2, R"({})", nullptr, "OnCheckSensitiveWord(4)"},
        {"onQueryUserAccountState", 2, R"({})", nullptr, "OnQueryUserAccountState(4)"},
        {"onBuyCharacterOutfit", 2, R"({})", Character, "OnBuyCharacterOutfit(4)"},
        {"onSetCharacterOutfit", 2, R"({})", Character, "OnSetCharacterOutfit(4)"},
        {"onQueryCouple", 2, R"({})", Farm, "OnQueryCouple(4)"},
        {"onEnterDiceGame", 2, R"({})", Ball, "OnEnterDiceGame(4)"},
        {"onExitDiceGame", 2, R"("")", Ball, "OnExitDiceGame(4)"},
        {"onNotifyDiceGameKickout", 2, R"({})", Ball, "OnNotifyDiceGameKickout(4)"},
        {"onCrossDiceGameBounds", 2, R"({})", Ball, ""},
        {"onShakeDiceGame", 2, R"({})", Ball, ""},
        {"onOpenDiceGame", 2, R"({})", Ball, ""},
        {"onGetFarmInfo", 2, R"({"_farmID":7})", Farm, "OnGetFarmInfo"},
        {"onGetFarmlandList", 2, R"({})", Farm, "OnGetFarmLandList(4)"},
        {"onUnlockVegetables", 2, R"({})", Farm, "onUnlockVegetables(4)"},
        {"onBuyFertilizer", 2, R"({})", Farm, "OnBuyFertilizer(4)"},
        {"onGetFarmTaskList", 2, R"({"_list":[]})", Farm, "OnGetTaskList"},
        {"onGetFarmLotteryDrawCfg", 2, R"({})", Farm, "OnFarmLotteryModel"},
        {"onFarmLotteryDraw", 2, R"({})", Farm, "OnFarmlotteryResultList(4)"},
        {"onGiveGift", 2, R"({})", Ball, ""},
        {"onMaskedBallShutDown", 2, R"({"_reason":2})", Ball, "OnMaskedBallShutDown(4)"},
        {"onExitMaskedBall", 2, R"({"_reason":1001})", Ball, "OnExitMaskedBall(4)"},
        {"onMaskedBallDislike", 2, R"({"_peerID":77})", Ball, "OnMaskedBallDislike(4)"},
        {"onMaskedBallLike", 2, R"({})", Ball, "OnMaskedBallLike(4)"},
        {"onMemberMaskedBallSms", 2, R"({})", Ball, "OnMemberMaskedBallSms(4)"},
        {"onMaskedBallReportSms", 2, R"({})", Ball, "OnMaskedBallReportSms(4)"},
        {"onGetMaskedBallUserCard", 2, R"({})", Ball, "OnQueryMaskedBallUserCard(4)"},
        {"onMemberMaskedBallListenList", 2, R"({})", Ball, "OnMemberMaskedBallListenList(4)"},
        {"onMaskedBallAction", 2, R"("x")", Ball, ""},
        {"onMemberMaskedBallDealActionInvite", 2, R"({})", Ball, "OnMemberMaskedBallDealActionInvite(4)"},
        {"onQueryPetInfo", 2, R"({})", Farm, "OnGetPetInfo"},
        {"onFeedPet", 2, R"({})", Farm, "OnFeedPet(4)"},
    };
    return cases;
}

} // namespace

TEST_F(HostHandlerTest, AnswersReachTheirManagerOnlyInTheirScene) {
    StartFully();
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Farm rows are first tried in the ball scene and all others in the farm scene, so the
        // first scene is never the one the row needs. Rows without a scene run in one that belongs
        // to no family.
        const char* otherScene = c.scene == Farm ? Ball : Farm;
        LoadScene(c.scene != nullptr ? otherScene : "OtherScene");
        features.calls.clear();
        // True even when the answer is then dropped, so it shows only that the envelope was taken
        // in; whether a manager heard it is read from the recorder.
        EXPECT_TRUE(Receive(c.type, Envelope(c, 4)));
        if (c.scene != nullptr) {
            EXPECT_TRUE(features.calls.empty()) << "dropped outside " << c.scene;
            LoadScene(c.scene);
            EXPECT_TRUE(Receive(c.type, Envelope(c, 4)));
        }
        // The recorder is not cleared between the two deliveries, so exactly one entry also proves
        // that the first delivery added none.
        EXPECT_EQ(features.calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
    }
}

TEST_F(HostHandlerTest, ManagersReceiveTheModelOrThePartTheyAskFor) {
    StartFully();
    LoadScene(Farm);
    Answer("onGetFarmInfo", R"({"_userID":7,"_curLevel":3})");
    // The whole model arrives here, with _curLevel decoded into CurrentLevel.
    const auto* info = std::any_cast<QuenFramework::API::CppResponse::Model::Farm::FarmInfo>(&features.lastModel);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->UserID, 7);
    EXPECT_EQ(info->CurrentLevel, 3);

    LoadScene(Ball);
    Answer("onMaskedBallDislike", R"({"_peerID":77})", 1110004);
    // This manager gets only the peer id and not the model, and gets it even though the result
    // 1110004 is not 0. The cast by value throws if anything but an int32_t was passed.
    EXPECT_EQ(std::any_cast<int32_t>(features.lastModel), 77);
    Answer("onExitMaskedBall", R"({"_reason":1001})");
    EXPECT_EQ(std::any_cast<int32_t>(features.lastModel), 1001);
}

TEST_F(HostHandlerTest, AbsentModelsReachNoManager) {
    StartFully();
    LoadScene(Ball);
    for (const char* name : {"onExitMaskedBall", "onMaskedBallShutDown", "onMemberMaskedBallJoin"}) {
        SCOPED_TRACE(name);
        features.calls.clear();
        // The text null is valid JSON that decodes to no model at all, which is a different path
        // from an object with missing keys: those keys would take defaults and the manager would
        // be called.
        Answer(name, "null");
        EXPECT_TRUE(features.calls.empty());
    }
}

TEST_F(HostHandlerTest, NamesWithoutHandlerAreLogged) {
    StartFully();
    Answer("onNoSuchAnswer", R"({})");
    Op("noSuchOperation", "1");
    // Requests without an answer handler: the host's answers to them are not handled either.
    Answer("pauseMic", R"({})");
    EXPECT_TRUE(log.Contains("Unregistered api response handler: onNoSuchAnswer"));
    EXPECT_TRUE(log.Contains("Unregistered from native op handler: noSuchOperation"));
    EXPECT_TRUE(log.Contains("Unregistered api response handler: pauseMic"));
    // A host-operation name is not an answer name: the two groups are separate.
    Answer("initMasterData", R"({})");
    // Proves the separation because initMasterData does exist as an operation; sent as an answer,
    // it must be reported as unknown.
    EXPECT_TRUE(log.Contains("Unregistered api response handler: initMasterData"));
}

TEST_F(HostHandlerTest, PayloadsThatDoNotDecodeReachNoHandler) {
    struct Bad {
        const char* name;
        int type;
        std::string payload;
    };
    // The payloads fail for different reasons: 2147483648 is one more than an int32_t can hold,
    // [1,2] is valid JSON of the wrong shape, and {not json does not parse. The logout answer
    // expects a text, so even an empty object is refused there.
    const Bad cases[] = {
        {"onGetFarmInfo", 2, R"({"_userID":"seven"})"},
        {"onGetFarmInfo", 2, R"({"_userID":2147483648})"},
        {"onGetFarmInfo", 2, R"([1,2])"},
        {"onGetFarmInfo", 2, R"({not json)"},
        {"onLogout", 2, R"({})"},
        {"onCurrencyChg", 2, R"(5)"},
        {"initMasterData", 3, R"({"master_id":"1001"})"},
        {"onSyncUserCard", 3, "no json"},
    };
    StartFully();
    // Needed for the farm rows: in any other scene their answers would be dropped anyway, and the
    // silence would say nothing about decoding.
    LoadScene(Farm);
    // Kept because initMasterData acts on the master data and not on a recorded manager; the
    // comparison after the loop shows that its bad payload changed nothing.
    const auto before = Master().UserID();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        features.calls.clear();
        // Marks the end of the log before this row, so an error left by an earlier row cannot
        // stand in for this one.
        const auto errors = log.Lines().size();
        EXPECT_TRUE(Receive(c.type, c.type == 2 ? AnswerText(c.name, c.payload) : OpText(c.name, c.payload)));
        EXPECT_TRUE(features.calls.empty());
        const auto lines = log.Lines();
        const bool errorLogged = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(errors), lines.end(),
                                             [](const auto& line) { return line.level == QuenFramework::Log::LogLevel::Error; });
        EXPECT_TRUE(errorLogged);
    }
    EXPECT_EQ(Master().UserID(), before);
}

// Texts that are no envelope fail on the codec thread: the codec loop logs why, no handler is
// called, and the link goes on to the next envelope.
TEST_F(HostHandlerTest, TextsThatAreNoEnvelopeAreLoggedAndTheLinkGoesOn) {
    struct Bad {
        int type;
        const char* text;
        std::string error;  // what the line says
    };
    // Each row stops at a later step than plain parsing. "not json" fails at column 2 because the
    // n could still begin null; null and [1] parse but are no objects; an object without its name
    // key fails on the missing key; and a number as op_name is refused instead of being turned
    // into a text.
    const Bad cases[] = {
        {2, "not json", "[json.exception.parse_error.101] parse error at line 1, column 2"},
        {2, "null", "QuenFramework::InvalidDataException: Envelope is not a JSON object: null"},
        {3, "[1]", "QuenFramework::InvalidDataException: Envelope is not a JSON object: array"},
        {2, R"({"result":0,"json":"{}"})", "QuenFramework::ArgumentNullException: Value cannot be null. (Parameter 'key')"},
        {3, R"({"result":0,"data":"1"})", "QuenFramework::ArgumentNullException: Value cannot be null. (Parameter 'key')"},
        {3, R"({"op_name":7,"data":"1"})", R"(QuenFramework::FormatException: Envelope key "op_name" is not a text)"},
    };
    StartFully();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        features.calls.clear();
        const auto from = log.Lines().size();
        // The text counts as received even though no envelope can be read from it; the failure
        // shows only in the log.
        EXPECT_TRUE(Receive(c.type, c.text));
        EXPECT_TRUE(features.calls.empty());
        const auto lines = log.Lines();
        std::vector<std::string> errors;
        for (auto it = lines.begin() + static_cast<std::ptrdiff_t>(from); it != lines.end(); ++it) {
            if (it->level == QuenFramework::Log::LogLevel::Error) errors.push_back(it->message);
        }
        // Exactly one line is required, so a failure reported twice is caught as well, and
        // errors[0] below is known to exist.
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    // A good envelope after all the bad ones shows that the codec loop is still running. This
    // handler needs no scene, so none is loaded, and the recorder is still empty from the last
    // row.
    Op("onSyncUserCard", R"({"user_id":5})", 4);
    EXPECT_EQ(features.calls, std::vector<std::string>{"OnSyncUserCard(4)"});
}
