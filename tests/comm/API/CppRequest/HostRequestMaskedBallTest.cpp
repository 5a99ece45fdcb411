// The masked ball's host requests as their parameter texts: enumerations and flags as numbers,
// the user-card property as JSON text inside the text.
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "tests/comm/support/HostCallTestSupport.h"

#include <gtest/gtest.h>

using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using namespace QuenFramework::Modules::MaskedBall;
using namespace HostCallTest;

// Compares the masked ball builders' parameter texts with literals, covering plain ids,
// enumerations, flags and whole message objects. Flags are tried in both states and must come out
// as 1 or 0, not as true or false. The message objects are filled first, because their builders
// read the fields straight from them. Key spelling is part of the contract: most keys start with
// an underscore, but isPause and the opType of maskedBallSpeaker do not.
TEST(HostRequestMaskedBall, EachRequestCarriesItsKeysInOrder) {
    SmsMessage line;
    line.SenderID = 17;
    line.Content = "hi";
    line.SeqID = 3;
    // Too large for 32 bits, so the row fails if the send time is narrowed anywhere on its way
    // into the text.
    line.SendDt = 1700000000123LL;
    // Left at its defaults to pin what an unfilled message looks like: the numbers are 0, but the
    // content is null and not an empty text.
    SmsMessage emptyLine;
    QuenFramework::API::CppResponse::Model::MaskedBallSmsInfo single;
    // The largest unsigned 64-bit value. Read as signed it would print as -1, and as a double it
    // would round up to 18446744073709551616, so the row passes only if the id stays an unsigned
    // integer throughout.
    single.SeqID = 18446744073709551615ULL;
    single.PeerID = 17;
    single.Content = "psst";
    // The user-card row shows the double encoding: the name Fox "1" is escaped once inside the
    // property object and again when that object becomes a text value, so each inner quote ends up
    // behind three backslashes. The angle brackets of the sms row stay unescaped. Keys again need
    // not follow the arguments: BuildShieldMaskedBallSpeaker(5, true) writes _opType first, and
    // BuildMaskedBallAction takes the type first but writes the id first.
    ExpectCalls({
        {"exitMaskedBall", MaskedBallCppRequest::BuildExitMaskedBall(0), R"({"_reason":0})"},
        {"maskedBallDislike", MaskedBallCppRequest::BuildMaskedBallDislike(17), R"({"_peerID":17})"},
        {"maskedBallLike", MaskedBallCppRequest::BuildMaskedBallLike(17, LikeOpType::Cancel), R"({"_peerID":17,"_opType":2})"},
        {"sendMaskedBallSms", MaskedBallCppRequest::BuildSendMaskedBallSms("<b>hi</b>", 5),
         R"({"_content":"<b>hi</b>","_mediaType":0,"_seqID":5,"_exInfo":""})"},
        {"maskedBallReportSms", MaskedBallCppRequest::BuildMaskedBallReportSms(line),
         R"({"_senderID":17,"_content":"hi","_seqID":3,"_sendDT":1700000000123})"},
        {"maskedBallReportSms", MaskedBallCppRequest::BuildMaskedBallReportSms(emptyLine),
         R"({"_senderID":0,"_content":null,"_seqID":0,"_sendDT":0})"},
        {"queryMaskedBallUserCard", MaskedBallCppRequest::BuildQueryMaskedBallUserCard(), "{}"},
        {"updMaskedBallUserCard", MaskedBallCppRequest::BuildUpdMaskedBallUserCard("Fox \"1\"", "a.png"),
         R"({"_property":"{\"avatar\":\"a.png\",\"name\":\"Fox \\\"1\\\"\"}"})"},
        {"shieldMaskedBallSpeaker", MaskedBallCppRequest::BuildShieldMaskedBallSpeaker(5, true), R"({"_opType":1,"_userID":5})"},
        {"shieldMaskedBallSpeaker", MaskedBallCppRequest::BuildShieldMaskedBallSpeaker(5, false), R"({"_opType":0,"_userID":5})"},
        {"sendMaskedBallSingleSms", MaskedBallCppRequest::BuildSendMaskedBallSingleSms(single),
         R"({"_seqID":18446744073709551615,"_peerID":17,"_mediaType":0,"_content":"psst","_exInfo":""})"},
        {"buyMaskedBallWine", MaskedBallCppRequest::BuildBuyMaskedBallWine(4, 17, 2), R"({"_wineID":4,"_peerID":17,"_module":2})"},
        {"drinkMaskedBallWine", MaskedBallCppRequest::BuildDrinkMaskedBallWine(4, 3), R"({"_wineID":4,"_actionType":3})"},
        {"maskedBallActionInvite", MaskedBallCppRequest::BuildMaskedBallActionInvite(ActionInviteID::Embrace, 17, SendActionInviteOpType::Timeout),
         R"({"_actionID":2,"_peerID":17,"_opType":2})"},
        {"maskedBallDealActionInvite",
         MaskedBallCppRequest::BuildMaskedBallDealActionInvite(ActionInviteID::Hands, 17, ActionInviteDealOpType::Accept),
         R"({"_actionID":1,"_opType":1,"_peerID":17})"},
        {"maskedBallAction", MaskedBallCppRequest::BuildMaskedBallAction(ActionType::InterAction, 1, 0),
         R"({"_actionID":1,"_actionType":1,"_peerID":0})"},
        {"maskedBallAction", MaskedBallCppRequest::BuildMaskedBallAction(ActionType::Normal, 12, 17),
         R"({"_actionID":12,"_actionType":0,"_peerID":17})"},
        {"pauseMic", MaskedBallCppRequest::BuildPauseMic(true), R"({"isPause":1})"},
        {"pauseMic", MaskedBallCppRequest::BuildPauseMic(false), R"({"isPause":0})"},
        {"speaker", MaskedBallCppRequest::BuildSpeaker(false), R"({"_opType":0})"},
        {"speaker", MaskedBallCppRequest::BuildSpeaker(true), R"({"_opType":1})"},
        {"maskedBallSpeaker", MaskedBallCppRequest::BuildMaskedBallSpeaker(true), R"({"opType":1})"},
        {"maskedBallSpeaker", MaskedBallCppRequest::BuildMaskedBallSpeaker(false), R"({"opType":0})"},
    });
}
