// Operations that open the host's own screens: browser, profile, coin shop, pet pages, chat
// room, report and call screens, photo picker, the mole game. The host does not answer them,
// except where a later host operation is named.
//
//   RouteOpToNative::OpenPetDaily(petID, 0);   // "OpenPetDaily" {"pet_id","cp_id"}
#pragma once

#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/API/HostCall.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::API::ToNative {

class RouteOpToNative final {
public:
    using MaskedBallCallInfo = CppResponse::Model::MaskedBallCallInfo;

    RouteOpToNative() = delete;

    [[nodiscard]] static HostCall BuildOpenBrowser(const std::string& url);
    [[nodiscard]] static HostCall BuildOpenUserProfile(int32_t userID);
    [[nodiscard]] static HostCall BuildOpenMagicBox();
    [[nodiscard]] static HostCall BuildOpenGoldDetail();
    [[nodiscard]] static HostCall BuildOpenTradeLine();
    [[nodiscard]] static HostCall BuildOpenBuyGolds();
    // cpID is the couple's id for a couple's pet, else 0.
    [[nodiscard]] static HostCall BuildOpenPetDaily(int64_t petID, int64_t cpID);
    [[nodiscard]] static HostCall BuildOpenPetStore();
    [[nodiscard]] static HostCall BuildOpenHitMouse(int32_t userID);
    [[nodiscard]] static HostCall BuildOpenMyOrnament();
    [[nodiscard]] static HostCall BuildJoinChatRoom(int32_t roomID, int32_t joinType, int32_t followUserID, const std::string& followUserName);
    // reportID is the reported member's masked id.
    [[nodiscard]] static HostCall BuildOpenMaskedBallReport(int32_t roomID, int32_t reportID);
    // Nothing while the elope manager has not filled both members' records.
    [[nodiscard]] static std::optional<HostCall> BuildOpenMaskedBallCall(const MaskedBallCallInfo& info);
    [[nodiscard]] static HostCall BuildOpenPhotoPicker();

    static void OpenBrowser(const std::string& url);
    // Leaves userID in the farm manager's ToProfileUserID first, also while the link is down.
    static void OpenUserProfile(int32_t userID);
    // Nothing while the farm's low-level limit applies; otherwise also records usage tag 212.
    static void OpenMagicBox();
    static void OpenGoldDetail();
    // Also records usage tag 213.
    static void OpenTradeLine();
    static void OpenBuyGolds();
    static void OpenPetDaily(int64_t petID, int64_t cpID);
    static void OpenPetStore();
    static void OpenHitMouse(int32_t userID);
    static void OpenMyOrnament();
    static void JoinChatRoom(int32_t roomID, int32_t joinType, int32_t followUserID, const std::string& followUserName);
    static void OpenMaskedBallReport(int32_t roomID, int32_t reportID);
    static void OpenMaskedBallCall(const MaskedBallCallInfo& info);
    static void OpenPhotoPicker();
    // The engine's editor has no host screens to open.
    [[nodiscard]] static bool DisplayEditorUnsupportedDialog() { return false; }
};

} // namespace QuenFramework::API::ToNative
