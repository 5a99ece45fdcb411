/*
 * Turns requests to open host screens into named calls and hands them to the host link. An
 * operation has two halves: a Build method that forms the HostCall without sending it, and an Open
 * or Join method that builds the same call and passes it to Send. Some of the sending methods do
 * more around that step: they leave state in the farm manager, obey its level limit or record a
 * usage tag. The farm manager and the tag recorder are looked up in FeatureRegistry at each use,
 * and the code carries on when either is absent.
 */
#include "comm/API/ToNative/RouteOpToNative.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/IFarmManager.h"
#include "comm/API/HostLink.h"
#include "comm/API/ToNative/IUsageTagRecorder.h"
#include "comm/Network/Http/UrlEscape.h"
#include "framework/App.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Server.h"

namespace QuenFramework::API::ToNative {

using Bridge::Json;
using CppResponse::Model::MaskedBallMemberInfo;
using Log::QuenLogger;
using Handlers::IFarmManager;

namespace {

// LogType tags of the host pages opened from the farm.
constexpr int32_t MagicBoxTag = 212;
constexpr int32_t TradingTag = 213;

// With no recorder registered the tag is dropped silently, so opening a page never depends on
// usage logging being present.
void RecordUsageTag(int32_t tagID) {
    auto* recorder = Handlers::FeatureRegistry<IUsageTagRecorder>::Get();
    if (recorder == nullptr) return;
    recorder->TempWithTagID(tagID);
}

// The masked avatar's address at the extra-small size. The file name comes from the host's member
// record: it is escaped, and one that is not a plain path segment (it could point the address
// elsewhere on the CDN) is left out, as a missing one is.
std::string MaskedAvatarUrl(const std::optional<std::string>& fileName) {
    // Stays empty unless the name passes the check below; the rest of the address is built either
    // way.
    std::string segment;
    if (fileName.has_value() && UrlEscape::IsPlainPathComponent(*fileName)) {
        segment = UrlEscape::EscapePathSegment(*fileName, "fileName");
    } else if (fileName.has_value() && !fileName->empty()) {
        // Reached only by a non-empty name that fails the check. An absent or empty name is not
        // logged, and the message leaves out the rejected name itself.
        QuenLogger::Error("OpenMaskedBallCall masked avatar is not a file name, left out of its address");
    }
    return App::Current().Server()->UwdsCdn() + "/tessel_user_avatar/user/1/" + segment + "/xs/jpeg";
}

// Forms one side of the call. The avatar goes out twice, as the bare file name and as a full
// address, and user_id takes the id passed in, not one from member.
Json CallParty(int32_t trueUserID, const MaskedBallMemberInfo& member) {
    return Json{{"user_id", trueUserID},
                {"role_id", member.RoleID},
                {"role_name", ""},
                {"role_avatar", Text(member.MaskedAvatar)},
                {"role_avatar_url", MaskedAvatarUrl(member.MaskedAvatar)}};
}

void Send(HostCall call) { HostLink::SendToNativeOp(std::move(call)); }

} // namespace

// The double braces matter: Json{{"url", url}} is an object with one entry, while Json{"url", url}
// would be an array of two strings.
HostCall RouteOpToNative::BuildOpenBrowser(const std::string& url) { return {"openBrowser", Json{{"url", url}}}; }
HostCall RouteOpToNative::BuildOpenUserProfile(int32_t userID) { return {"openUserProfile", Json{{"user_id", userID}}}; }
HostCall RouteOpToNative::BuildOpenMagicBox() { return {"openMagicBox", nullptr}; }
HostCall RouteOpToNative::BuildOpenGoldDetail() { return {"openGoldDetail", nullptr}; }
HostCall RouteOpToNative::BuildOpenTradeLine() { return {"openTradeLine", nullptr}; }
// Some operation names start with a capital and others do not. They are sent exactly as spelled
// here, so evening out their case changes what the host receives.
HostCall RouteOpToNative::BuildOpenBuyGolds() { return {"OpenBuyGolds", nullptr}; }
HostCall RouteOpToNative::BuildOpenPetDaily(int64_t petID, int64_t cpID) { return {"OpenPetDaily", Json{{"pet_id", petID}, {"cp_id", cpID}}}; }
HostCall RouteOpToNative::BuildOpenPetStore() { return {"OpenPetStore", nullptr}; }
HostCall RouteOpToNative::BuildOpenHitMouse(int32_t userID) { return {"OpenHitMouse", Json{{"user_id", userID}}}; }
HostCall RouteOpToNative::BuildOpenMyOrnament() { return {"OpenMyOrnament", nullptr}; }

HostCall RouteOpToNative::BuildJoinChatRoom(int32_t roomID, int32_t joinType, int32_t followUserID, const std::string& followUserName) {
    return {"JoinChatRoom",
            Json{{"room_id", roomID}, {"join_type", joinType}, {"follow_user_id", followUserID}, {"follow_user_name", followUserName}}};
}

// The masked id travels under user_id, the same key that carries a true id in the call operation
// below.
HostCall RouteOpToNative::BuildOpenMaskedBallReport(int32_t roomID, int32_t reportID) {
    return {"OpenMaskedBallReport", Json{{"room_id", roomID}, {"user_id", reportID}}};
}

std::optional<HostCall> RouteOpToNative::BuildOpenMaskedBallCall(const MaskedBallCallInfo& info) {
    // Both records are dereferenced when the parties are built, so one missing record is enough to
    // refuse the whole call.
    if (!info.UserInfo || !info.PeerInfo) {
        QuenLogger::Warn("OpenMaskedBallCall not sent, member infos missing, userID={0}, peerID={1}", info.UserID, info.PeerID);
        return std::nullopt;
    }
    return HostCall{"OpenMaskedBallCall",
                    Json{{"caller", CallParty(info.TrueUserID, *info.UserInfo)}, {"callee", CallParty(info.TruePeerID, *info.PeerInfo)}}};
}

HostCall RouteOpToNative::BuildOpenPhotoPicker() { return {"OpenPhotoPicker", nullptr}; }

void RouteOpToNative::OpenBrowser(const std::string& url) { Send(BuildOpenBrowser(url)); }

void RouteOpToNative::OpenUserProfile(int32_t userID) {
    // Stored before the send, so the id is already in place when the host begins to act on the
    // request.
    if (auto* farm = Handlers::FeatureRegistry<IFarmManager>::Get()) farm->SetToProfileUserID(userID);
    Send(BuildOpenUserProfile(userID));
}

void RouteOpToNative::OpenMagicBox() {
    // The limit applies only when a farm manager is registered; without one the page opens. A
    // limited user causes neither the send nor the tag.
    if (const auto* farm = Handlers::FeatureRegistry<IFarmManager>::Get(); farm != nullptr && farm->IsLowLevelLimit()) return;
    Send(BuildOpenMagicBox());
    RecordUsageTag(MagicBoxTag);
}

void RouteOpToNative::OpenGoldDetail() { Send(BuildOpenGoldDetail()); }

void RouteOpToNative::OpenTradeLine() {
    Send(BuildOpenTradeLine());
    RecordUsageTag(TradingTag);
}

void RouteOpToNative::OpenBuyGolds() { Send(BuildOpenBuyGolds()); }
void RouteOpToNative::OpenPetDaily(int64_t petID, int64_t cpID) { Send(BuildOpenPetDaily(petID, cpID)); }
void RouteOpToNative::OpenPetStore() { Send(BuildOpenPetStore()); }
void RouteOpToNative::OpenHitMouse(int32_t userID) { Send(BuildOpenHitMouse(userID)); }
void RouteOpToNative::OpenMyOrnament() { Send(BuildOpenMyOrnament()); }
void RouteOpToNative::JoinChatRoom(int32_t roomID, int32_t joinType, int32_t followUserID, const std::string& followUserName) {
    Send(BuildJoinChatRoom(roomID, joinType, followUserID, followUserName));
}
void RouteOpToNative::OpenMaskedBallReport(int32_t roomID, int32_t reportID) { Send(BuildOpenMaskedBallReport(roomID, reportID)); }

void RouteOpToNative::OpenMaskedBallCall(const MaskedBallCallInfo& info) {
    auto call = BuildOpenMaskedBallCall(info);
    // The builder has already logged why there is no call, so nothing is added here.
    if (!call) return;
    Send(std::move(*call));
}

void RouteOpToNative::OpenPhotoPicker() { Send(BuildOpenPhotoPicker()); }

} // namespace QuenFramework::API::ToNative
