/*
 * Sends the signed-in member's room and private messages and turns the answers, other members'
 * messages and room happenings into events for the chat views. Each send files its text under a
 * fresh sequence id, and the matching answer handler takes it out again and posts it on success.
 * Incoming messages and system lines first look their members up in the room and are dropped with
 * a log entry when one is missing. Member text is escaped before it enters the markup, and system
 * lines then go through PostSystemLine. The pending maps and their counters belong together and
 * are reset together.
 */
#include "ball/world/room/MaskedBallSmsManager.h"

#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/DateTime.h"
#include "framework/Utils/DateUtils.h"
#include "framework/Utils/Format.h"
#include "framework/Utils/TextUtils.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace Modules::MaskedBall {

using QuenFramework::LocalizedString;
using QuenFramework::API::CppRequest::MaskedBallCppRequest;
using QuenFramework::API::Handlers::MaskedBallSmsManagerHandlers;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Utils::TextUtils;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using MemberInfo = QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo;

namespace {

// U+200B in UTF-8. Put between two characters, it stops them being read as one markup token, while
// the reader sees no difference.
constexpr const char* ZeroWidthSpace = "\xE2\x80\x8B";

// The event is dropped silently when the app has no event bus. Listeners must cast the payload to
// the exact type stored in it.
void Post(int32_t type, std::any data = {}) {
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

int64_t UtcNowSeconds() {
    using QuenFramework::Utils::DateTime;
    return QuenFramework::Utils::DateUtils::ToUnixTimeStamp(DateTime::UtcNow());
}

// Gives 0 when there is no MasterManager, so callers need no null check of their own.
int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

// A name members choose, safe inside the split markup: no tags, no sprite codes, and no "//"
// that would cut its line into other segments.
std::string EscapeName(const std::string& name) {
    // Escaping comes first, so the slash scan below also covers any slashes the escaping itself
    // writes.
    const std::string escaped = TextUtils::EscapeRichText(name);
    std::string safe;
    safe.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        safe += escaped[i];
        // Looks one character ahead and splits each adjacent pair, so runs are covered too:
        // "a///b" gets a space after the first and second slash, none after the third, and no "//"
        // is left.
        if (escaped[i] == '/' && i + 1 < escaped.size() && escaped[i + 1] == '/') safe += ZeroWidthSpace;
    }
    return safe;
}

// A member's typed text keeps its emoji keys ("[smile]"), which the chat views turn into
// sprites, but cannot open a tag.
std::string EscapeTypedText(const std::string& text) {
    std::string safe;
    safe.reserve(text.size());
    for (char c : text) {
        safe += c;
        // "<b>" becomes "<", the zero-width space, "b>". Square brackets pass through untouched,
        // unlike in EscapeName.
        if (c == '<') safe += ZeroWidthSpace;
    }
    return safe;
}

// A sprite code: the name between square brackets.
std::string Bracketed(std::string_view name) {
    std::string code;
    code.reserve(name.size() + 2);
    code.append(1, '[').append(name).append(1, ']');
    return code;
}

std::string MaskedName(const MemberInfo& member) { return EscapeName(member.GetName()); }
std::string Avatar(const MemberInfo& member) { return Bracketed(EscapeName(member.GetAvatar())); }
// The name is escaped before it is coloured; the other way round, the escaping would also hit the
// colour markup.
std::string Coloured(const MemberInfo& member) { return TextUtils::SetNameColor(member.Gender, MaskedName(member)); }

std::string Segments(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const auto& part : parts) {
        // The separator depends on position as well as on text, so an empty first part still
        // counts as a segment: {"", "a"} gives "//a". Without the second test the later segments
        // would move up one place in the split layouts.
        if (!joined.empty() || &part != parts.begin()) joined += SmsSegmentSeparator;
        joined += part;
    }
    return joined;
}

// The result is borrowed from the player's controller, so use it at once and don't keep it. It is
// null when no controller has this id or the controller holds no info.
const MemberInfo* MemberByMaskedID(int32_t maskedID) {
    PlayerController* controller = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, controller) || controller == nullptr) return nullptr;
    return controller->Info().get();
}

const MemberInfo* MemberBySeatID(int32_t seatID) {
    PlayerController* controller = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithSeatID(seatID, controller) || controller == nullptr) return nullptr;
    return controller->Info().get();
}

// The content must already be escaped and, for a split layout, joined by Segments. The time is
// this device's UTC clock, whereas members' messages carry the send time they arrived with.
// Callers pass no ids for lines in the None layout.
void PostSystemLine(ChatType chatType, std::string content, std::optional<std::vector<int32_t>> ids) {
    SmsMessage message;
    message.Type = SmsType::System;
    message.SenderID = 0;
    message.SendDt = UtcNowSeconds();
    message.Content = std::move(content);
    message.ChatType = chatType;
    message.Ids = std::move(ids);
    Post(Events::OnRecvMessage, std::move(message));
}

void LogUserInvalid(const char* operation) { QuenLogger::Info(std::string("MaskedBall ") + operation + " User Invalid"); }

// The host's sequence ids are 64-bit; the module numbers its messages in the low 32 bits.
int32_t PendingKey(uint64_t seqID) { return static_cast<int32_t>(static_cast<uint32_t>(seqID)); }

} // namespace

MaskedBallSmsManager& MaskedBallSmsManager::Get() { return MaskedBallSceneManager<MaskedBallSmsManager>(); }

// Host calls reach this object from here until OnStop, so the two must stay paired.
void MaskedBallSmsManager::OnStart() { QuenFramework::API::Handlers::FeatureRegistry<MaskedBallSmsManagerHandlers>::Register(this); }

void MaskedBallSmsManager::OnStop() { QuenFramework::API::Handlers::FeatureRegistry<MaskedBallSmsManagerHandlers>::Unregister(this); }

void MaskedBallSmsManager::SendMaskedBallSms(const std::string& content) {
    const int32_t seqID = ++seqIDSendMaskedBallSms;
    // Filed before the request goes out, so the answer finds its text however soon it comes. The
    // counter is raised first, which makes the first id 1.
    _sendMaskedBallSmsDic[seqID] = content;
    MaskedBallCppRequest::SendMaskedBallSms(content, seqID);
}

void MaskedBallSmsManager::SendMaskedBallSingleSms(MaskedBallSmsInfo info) {
    const int32_t seqID = ++seqSendMaskedBallSingleSms;
    // Going through uint32_t keeps a negative id from being sign-extended into the high 32 bits.
    // The id is written before the copy below is stored, so the kept message carries it too.
    info.SeqID = static_cast<uint64_t>(static_cast<uint32_t>(seqID));
    _sendMaskedBallSingleSmsDic[seqID] = info;
    MaskedBallCppRequest::SendMaskedBallSingleSms(info);
}

void MaskedBallSmsManager::OnSendMaskedBallSms(int32_t result, const MaskedBallSmsInfo& info) {
    // The entry is taken out before the result is looked at, so refused and failed messages don't
    // pile up in the map. With an unknown id the text stays empty, and a success is still posted,
    // with an empty payload.
    const auto pending = _sendMaskedBallSmsDic.find(PendingKey(info.SeqID));
    std::any text;
    if (pending != _sendMaskedBallSmsDic.end()) {
        text = pending->second;
        _sendMaskedBallSmsDic.erase(pending);
    }
    if (result == ContentViolation) {
        TesselEngine::Kits::Toast::Show(LocalizedString::Get("content_violation_unable_send"));
        return;
    }
    // Moving one std::any into another hands over its content without nesting, so listeners find a
    // std::string inside. Results other than 0 and ContentViolation end here without toast or
    // event.
    if (result == 0) Post(Events::OnSendMessage, std::move(text));
}

// Same steps as for room messages, but with its own map and counter, since both kinds may have the
// same number in flight. The payload is the whole MaskedBallSmsInfo as it was sent.
void MaskedBallSmsManager::OnSendMaskedBallSingleSms(int32_t result, const MaskedBallSmsInfo& info) {
    const auto pending = _sendMaskedBallSingleSmsDic.find(PendingKey(info.SeqID));
    std::any kept;
    if (pending != _sendMaskedBallSingleSmsDic.end()) {
        kept = pending->second;
        _sendMaskedBallSingleSmsDic.erase(pending);
    }
    if (result == ContentViolation) {
        TesselEngine::Kits::Toast::Show(LocalizedString::Get("content_violation_unable_send"));
        return;
    }
    if (result == 0) Post(Events::OnSendMaskedBallSingleSms, std::move(kept));
}

void MaskedBallSmsManager::OnMemberMaskedBallSms(int32_t, const MaskedBallSmsInfo& info) {
    const auto* sender = MemberByMaskedID(info.SenderID);
    if (sender == nullptr) {
        LogUserInvalid("OnMemberMaskedBallSms");
        return;
    }
    // A message without content still gives a line, with empty text.
    Post(Events::OnRecvMessage, BuildUserMessage(info.SenderID, info.Content.value_or(""), info.SendDT, *sender));
}

void MaskedBallSmsManager::OnMemberMaskedBallSingleSms(int32_t, const MaskedBallSmsInfo& info) {
    const auto* sender = MemberByMaskedID(info.SenderID);
    if (sender == nullptr) {
        LogUserInvalid("OnMemberMaskedBallSingleSms");
        return;
    }
    auto message = BuildUserMessage(info.SenderID, info.Content.value_or(""), info.SendDT, *sender);
    // BuildUserMessage leaves the layout at None, so the private layout and the peer must be set
    // afterwards. The line goes out under its own event, apart from the room's messages.
    message.ChatType = ChatType::PrivateChat;
    message.PeerID = SignedInUserID();
    Post(Events::OnSendPrivateChatMessage, std::move(message));
}

void MaskedBallSmsManager::OnMaskedBallSmsForbidNotify(int32_t, const MaskedBallSmsForbidInfo& info) {
    // Both fields are set before the event, so a listener can already read the new ban from them.
    // With ForbidTime 1000 and ForbidDuration 600 the ban runs until 1600.
    ForbidTime = UtcNowSeconds();
    ForbidDuration = static_cast<int32_t>(info.LeftForbidDur);
    Post(Events::OnMaskedBallSmsForbidNotify, info);
}

void MaskedBallSmsManager::OnMaskedBallReportSms(int32_t result) {
    if (result == 0) TesselEngine::Kits::Toast::Show(LocalizedString::Get("masked_ball_report_tips"));
}

SmsMessage MaskedBallSmsManager::BuildUserMessage(int32_t senderID, const std::string& content, int64_t sendDT,
                                                  const MaskedBallMemberInfo& sender) {
    SmsMessage message;
    message.Type = SmsType::Text;
    message.SenderID = senderID;
    message.Content = EscapeTypedText(content);
    message.SendDt = sendDT;
    message.RoleName = sender.GetName();
    message.AvatarImageName = sender.GetAvatar();
    message.Gender = sender.Gender;
    message.ChatType = ChatType::None;
    return message;
}

// Numbering starts over, so the maps must be emptied with the counters; an old entry left under id
// 1 would otherwise be mistaken for the next first message.
void MaskedBallSmsManager::ClearSend() {
    _sendMaskedBallSmsDic.clear();
    _sendMaskedBallSingleSmsDic.clear();
    seqIDSendMaskedBallSms = 0;
    seqSendMaskedBallSingleSms = 0;
}

void MaskedBallSmsManager::InsertMemberJoinMessage(int32_t maskedID) {
    const auto* member = MemberByMaskedID(maskedID);
    if (member == nullptr) {
        LogUserInvalid("InsertMemberJoinMessage");
        return;
    }
    PostSystemLine(ChatType::Greet,
                   Segments({LocalizedString::Get("masked_ball_chat_welcome"), Bracketed(MaskedName(*member)), Coloured(*member), "~"}),
                   std::vector<int32_t>{maskedID});
}

namespace {

// The two-member lines of the elope layout: first avatar, name and text, then the second's.
void PostPairLine(const char* operation, int32_t first, const char* firstText, int32_t second, const char* secondText) {
    const auto* a = MemberByMaskedID(first);
    const auto* b = MemberByMaskedID(second);
    if (a == nullptr || b == nullptr) {
        LogUserInvalid(operation);
        return;
    }
    PostSystemLine(ChatType::Elope,
                   Segments({Avatar(*a), Coloured(*a), LocalizedString::Get(firstText), Avatar(*b), Coloured(*b), LocalizedString::Get(secondText)}),
                   std::vector<int32_t>{first, second});
}

// Three segments: avatar, name, text. Cancelled likes and dice games share this layout, although
// its name speaks only of the former.
void PostSingleLine(const char* operation, int32_t maskedID, const char* text) {
    const auto* member = MemberByMaskedID(maskedID);
    if (member == nullptr) {
        LogUserInvalid(operation);
        return;
    }
    PostSystemLine(ChatType::CallOffElope, Segments({Avatar(*member), Coloured(*member), LocalizedString::Get(text)}),
                   std::vector<int32_t>{maskedID});
}

} // namespace

void MaskedBallSmsManager::InsertLikeSelectedMessage(const MaskedBallSelectedInfo& info) {
    PostPairLine("InsertLikeSelectedMessage", info.UserID, "masked_ball_chat_initiator", info.ChooseUserID, "masked_ball_chat_Like_Bird");
}

void MaskedBallSmsManager::InsertCallMessage(const MaskedBallCallInfo& info) {
    PostPairLine("InsertCallMessage", info.UserID, "masked_ball_chat_agree", info.PeerID, "masked_ball_chat_eloping_request");
}

void MaskedBallSmsManager::InsertRefuseLikeMessage(const MaskedBallRefuseLikeInfo& info) {
    // The member who refuses is shown first, so ChooseUserID leads here, whereas in
    // InsertLikeSelectedMessage it comes second.
    PostPairLine("InsertRefuseLikeMessage", info.ChooseUserID, "masked_ball_chat_refuse", info.MaskedID, "masked_ball_chat_eloping_request");
}

void MaskedBallSmsManager::InsertCancelLikeMessage(const MaskedBallCancelLikeInfo& info) {
    PostSingleLine("InsertCancelLikeMessage", info.MaskedID, "masked_ball_cancel_like_msg");
}

void MaskedBallSmsManager::InsertStartDiceGame(int32_t maskedID) {
    PostSingleLine("InsertStartDiceGame", maskedID, "masked_ball_start_game_sms");
}

void MaskedBallSmsManager::InsertActionMessage(const MemberActionPacket& packet) {
    // Action packets name seats, not masked ids, so this lookup differs from the other lines'.
    const auto* actor = MemberBySeatID(packet.SeatID);
    const auto* partner = MemberBySeatID(packet.PeerSeatID);
    if (actor == nullptr || partner == nullptr) {
        LogUserInvalid("InsertActionMessage");
        return;
    }
    const auto* action = MaskedBallConfigManager::Get().TryGetAction(packet.ActionID);
    if (action == nullptr) {
        QuenLogger::Error("MaskedBall InsertActionMessage no action {0}", packet.ActionID);
        return;
    }
    std::string content;
    try {
        // The action's own text decides where the names go: the actor is argument 0, the partner
        // argument 1.
        content = QuenFramework::Utils::Format(action->Sms, Coloured(*actor), Coloured(*partner));
    } catch (const QuenFramework::FormatException& e) {
        // A row whose format wants more than the two names loses its line, not the room.
        QuenLogger::Error("MaskedBall InsertActionMessage bad format of action {0}: {1}", packet.ActionID, std::string(e.what()));
        return;
    }
    PostSystemLine(ChatType::None, std::move(content), std::nullopt);
}

void MaskedBallSmsManager::InsertGiftMessage(const MaskedBallMemberInfo& sender, const MaskedBallMemberInfo& receiver,
                                             const MaskedBallGiftInfo& info) {
    const auto* gift = MaskedBallConfigManager::Get().GetFlower(info.ProductID);
    if (gift == nullptr) return;  // the table has logged the unknown product
    // Plain concatenation, as this layout isn't split at "//". The gift's image name ends the line
    // as a sprite code, such as "[rose]" for an image "rose".
    PostSystemLine(ChatType::None, Coloured(sender) + LocalizedString::Get("masked_ball_give") + Coloured(receiver) + Bracketed(gift->Image),
                   std::nullopt);
}

void MaskedBallSmsManager::InsertWineMessage(const MaskedBallBuyWineInfo& info) {
    // Wine bought for oneself is not announced.
    if (info.UserID == info.PeerID) return;
    const auto* wine = MaskedBallConfigManager::Get().TryGetWineWebConfig(info.ProductID);
    if (wine == nullptr) return;
    const auto* buyer = MemberByMaskedID(info.UserID);
    const auto* receiver = MemberByMaskedID(info.PeerID);
    if (buyer == nullptr || receiver == nullptr) {
        LogUserInvalid("InsertWineMessage");
        return;
    }
    PostSystemLine(ChatType::None,
                   QuenFramework::Utils::Format(LocalizedString::Get("masked_ball_invite_wine_sms"), Coloured(*buyer), Coloured(*receiver),
                                                wine->WineName.value_or("")),
                   std::nullopt);
}

} // namespace Modules::MaskedBall
