// The room's chat against the host peer: the own lines go out numbered from 1 and come back
// as accepted texts, a line the host's content check refuses only shows its toast, other
// members' lines and chat bans arrive as the chat views need them, and an accepted report
// shows its toast.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/room/MaskedBallManager.h"
#include "ball/world/room/MaskedBallSmsManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppRequest/SmsMessage.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/Core/EventMessageHandler.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using SmsInfo = QuenFramework::API::CppResponse::Model::MaskedBallSmsInfo;
using ForbidInfo = QuenFramework::API::CppResponse::Model::MaskedBallSmsForbidInfo;

constexpr int32_t Rose = 20001;  // a member of the scenario's room

// Every message of the ids it listens to, in delivery order.
class Heard final : public QuenFramework::Core::EventMessageHandler {
public:
    // Registration happens while the object is built, so a test creates it before it triggers
    // anything; messages delivered earlier are not in the record.
    Heard(std::initializer_list<int> ids) {
        for (int id : ids) RegisterEventMessage(id);
    }
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.emplace_back(message.Type, message.Data); }
    // Picks the payloads of one id out of the shared record and keeps their order. They are
    // returned as copies in a new vector, so a caller that takes a pointer with any_cast has to
    // hold that vector in a local for as long as it uses the pointer.
    [[nodiscard]] std::vector<std::any> Of(int id) const {
        std::vector<std::any> data;
        for (const auto& [type, value] : messages) {
            if (type == id) data.push_back(value);
        }
        return data;
    }
    std::vector<std::pair<int, std::any>> messages;
};

class BallChatTest : public BallSceneTest {
protected:
    // Stops at a failed OpenRoom, otherwise waits for the third member, so the room is filled
    // before a test sends or receives lines.
    bool Joined() {
        return OpenRoom() && StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; });
    }
};

TEST_F(BallChatTest, OwnLinesAreNumberedAndComeBackAccepted) {
    ASSERT_TRUE(Joined());
    // Set before the first line goes out, since the second one below contains this word and has to
    // be refused by the host.
    host.Ball()->SetForbiddenWords({"badword"});
    Heard heard{Events::OnSendMessage, Events::OnSendMaskedBallSingleSms};
    auto& chat = MaskedBallSmsManager::Get();
    auto& toast = TesselEngine::Kits::Toast::Current();
    // Earlier toasts stay in the list, so the test compares with this starting size instead of
    // expecting exactly one entry.
    const size_t toasts = toast.Shown().size();
    chat.SendMaskedBallSms("hello");
    chat.SendMaskedBallSms("a badword here");
    // SeqID is left unset here; the 1 found in the request and in the accepted copy is given by
    // the manager while sending.
    SmsInfo whisper;
    whisper.SenderID = Master;
    whisper.PeerID = Rose;
    whisper.Content = "psst";
    chat.SendMaskedBallSingleSms(whisper);
    ASSERT_TRUE(WaitForRequests("sendMaskedBallSms", 2));
    ASSERT_TRUE(WaitForRequests("sendMaskedBallSingleSms", 1));
    const auto sent = Requests("sendMaskedBallSms");
    // Compares the whole record, so an additional or missing field fails too, not only a wrong
    // value.
    EXPECT_EQ(sent[0], (Json{{"_content", "hello"}, {"_mediaType", 0}, {"_seqID", 1}, {"_exInfo", ""}}));
    EXPECT_EQ(sent[1].at("_seqID"), 2);
    const auto single = Requests("sendMaskedBallSingleSms")[0];
    EXPECT_EQ(single.at("_seqID"), 1);  // private lines count on their own
    EXPECT_EQ(single.at("_peerID"), Rose);
    EXPECT_EQ(single.at("_content"), "psst");

    // The refused line has to leave the pending count as well, otherwise this wait fails. Once
    // both counts are zero, every answer has been handled and the exact event counts below are
    // final.
    ASSERT_TRUE(StepUntil([&] { return chat.PendingRoomMessages() == 0 && chat.PendingPrivateMessages() == 0; }));
    const auto accepted = heard.Of(Events::OnSendMessage);
    ASSERT_EQ(accepted.size(), 1u);  // the refused line only shows its toast
    // The pointer form of any_cast gives null for another payload type instead of throwing, so a
    // wrong type shows up as a failed check.
    ASSERT_NE(std::any_cast<std::string>(&accepted[0]), nullptr);
    EXPECT_EQ(*std::any_cast<std::string>(&accepted[0]), "hello");
    const auto privates = heard.Of(Events::OnSendMaskedBallSingleSms);
    ASSERT_EQ(privates.size(), 1u);
    const auto* kept = std::any_cast<SmsInfo>(&privates[0]);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Content, "psst");
    EXPECT_EQ(kept->SeqID, 1u);
    ASSERT_EQ(toast.Shown().size(), toasts + 1);
    EXPECT_EQ(toast.Shown().back(), QuenFramework::LocalizedString::Get("content_violation_unable_send"));

    // After an exit answer the numbering starts again.
    chat.ClearSend();
    chat.SendMaskedBallSms("again");
    // Requests are counted over the whole test: two room lines went out before, so the new one is
    // the third and stands at index 2.
    ASSERT_TRUE(WaitForRequests("sendMaskedBallSms", 3));
    EXPECT_EQ(Requests("sendMaskedBallSms")[2].at("_seqID"), 1);
}

TEST_F(BallChatTest, OtherMembersLinesAndBansReachTheChat) {
    ASSERT_TRUE(Joined());
    Heard heard{Events::OnRecvMessage, Events::OnMaskedBallSmsForbidNotify};
    for (const auto& notice : host.Ball()->MemberSays(Rose, "good evening", 1700000000)) host.SendEnvelope(notice);
    for (const auto& notice : host.Ball()->ForbidChat(1700000600, 600)) host.SendEnvelope(notice);
    // The ban is sent after Rose's line, so waiting for the ban is enough for the line to be in as
    // well.
    ASSERT_TRUE(StepUntil([&] { return !heard.Of(Events::OnMaskedBallSmsForbidNotify).empty(); }));
    const auto lines = heard.Of(Events::OnRecvMessage);
    ASSERT_EQ(lines.size(), 1u);
    const auto* line = std::any_cast<SmsMessage>(&lines[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->SenderID, Rose);
    EXPECT_EQ(line->Content, "good evening");
    EXPECT_EQ(line->SendDt, 1700000000);
    EXPECT_EQ(line->Type, SmsType::Text);
    // The manager keeps the duration, the second argument of ForbidChat, and not the first.
    EXPECT_EQ(MaskedBallSmsManager::Get().ForbidDuration, 600);
}

TEST_F(BallChatTest, AnAcceptedReportShowsItsToast) {
    ASSERT_TRUE(Joined());
    auto& toast = TesselEngine::Kits::Toast::Current();
    const size_t toasts = toast.Shown().size();
    QuenFramework::Modules::MaskedBall::SmsMessage reported;
    reported.SenderID = Rose;
    reported.Content = "good evening";
    QuenFramework::API::CppRequest::MaskedBallCppRequest::MaskedBallReportSms(reported);
    // Waits for exactly one more toast than before, so the report must not show two at once.
    ASSERT_TRUE(StepUntil([&] { return toast.Shown().size() == toasts + 1; }));
    EXPECT_EQ(toast.Shown().back(), QuenFramework::LocalizedString::Get("masked_ball_report_tips"));
}

} // namespace
} // namespace QuenBallTest
