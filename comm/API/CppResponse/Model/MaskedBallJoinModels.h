// Joining and leaving the masked-ball room, and the members in it (ids are masked ids).
#pragma once

#include "comm/API/CppResponse/Model/Character/OutfitModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/MaskedBallEnums.h"
#include "comm/Network/Json/FieldKeys.h"
#include "comm/UI/RecyclerView/ItemData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuenFramework::API::CppResponse::Model {

// The host sends a member under either of two key sets; both fill the same fields.
struct MaskedBallMemberInfo final : UI::RecyclerView::ItemData {
    // Describe covers only part of this record. Position, Rotation, the three flags, OrderID and
    // OrderIndex are not in it, so the visitor never touches them and the room's own code has to
    // set them. Replacing a member with a newly read record puts these fields back to their
    // defaults unless they are carried over.
    int32_t MaskedID = 0;
    int32_t RoleID = 0;
    int32_t Gender = 0;
    int32_t SeatID = 0;
    std::array<float, 3> Position{};  // where the member stands
    std::array<float, 3> Rotation{};
    bool IsShield = false;
    bool IsInSofaArea = false;
    bool IsInDiceGame = false;
    std::optional<std::vector<Character::OutfitInfo>> OutfitInfos;
    std::optional<std::string> MakedBallName;  // the masked name
    std::optional<std::string> MaskedAvatar;
    int32_t WineID = 0;
    int32_t WineCnt = 0;
    uint64_t OrderID = 0;  // the member's order in the dice game
    int32_t OrderIndex = 0;

    // Returns a copy, and an empty string when the name is absent, so a caller can't tell a
    // missing name from an empty one. Code that needs the difference has to look at MakedBallName
    // itself. GetAvatar works the same way.
    [[nodiscard]] std::string GetName() const { return MakedBallName.value_or(std::string()); }
    [[nodiscard]] std::string GetAvatar() const { return MaskedAvatar.value_or(std::string()); }

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        // Keys joins the two spellings of one field: a seat sent as "_seat" or as "seat_num" ends
        // up in SeatID either way. A field added for both key sets needs both spellings here.
        v("MaskedID", Network::Json::Keys("masked_id", "_maskedID"), r.MaskedID);
        v("RoleID", Network::Json::Keys("_roleID", "role_id"), r.RoleID);
        v("Gender", Network::Json::Keys("_gender", "gender"), r.Gender);
        v("SeatID", Network::Json::Keys("_seat", "seat_num"), r.SeatID);
        v("OutfitInfos", Network::Json::Keys("_curOutfitList", "outfit"), r.OutfitInfos);
        v("MakedBallName", Network::Json::Keys("_maskedName", "masked_name"), r.MakedBallName);
        v("MaskedAvatar", Network::Json::Keys("_maskedAvatar", "masked_avatar"), r.MaskedAvatar);
        // The two wine fields have a single spelling each, and the count comes from
        // "cur_action_cnt", not from a key that mentions wine.
        v("WineID", "wine_id", r.WineID);
        v("WineCnt", "cur_action_cnt", r.WineCnt);
    }
};

// Has the user's own role, seat and gender beside the member list, so these can be read without
// searching the list for the user.
struct MaskedBallInitJoinInfo final {
    int32_t DurationAdmin = 0;
    int32_t RoomID = 0;
    int32_t SceneID = 0;
    int32_t PlanetID = 0;
    int32_t RoleID = 0;
    int32_t SeatID = 0;
    int32_t Gender = 0;
    std::optional<std::vector<MaskedBallMemberInfo>> MemberInfos;  // everyone in the room
    // Sixteen unsigned bits hold every port from 0 to 65535. Port 0 and an absent GrsIP are the
    // unfilled state, so check both before connecting.
    uint16_t GrsPort = 0;                                          // the room server to connect to
    std::optional<std::string> GrsIP;
    uint64_t GrsChannelID = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("DurationAdmin", "_durationAdmin", r.DurationAdmin);
        v("RoomID", "_roomID", r.RoomID);
        v("SceneID", "_sceneID", r.SceneID);
        v("PlanetID", "_planetID", r.PlanetID);
        v("RoleID", "_roleID", r.RoleID);
        v("SeatID", "_seat", r.SeatID);
        v("Gender", "_gender", r.Gender);
        v("MemberInfos", "_list", r.MemberInfos);
        v("GrsPort", "_grsPort", r.GrsPort);
        v("GrsIP", "_grsIP", r.GrsIP);
        v("GrsChannelID", "_grsChannelID", r.GrsChannelID);
    }
};

// The reasons of MemberLeaveReason start at 1, so the initial 0 matches none of them and a switch
// needs a default branch.
struct MaskedBallMemberLeaveInfo final {
    int32_t MaskedID = 0;
    Modules::MaskedBall::MemberLeaveReason Reason{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("MaskedID", "_maskedID", r.MaskedID);
        v("Reason", "_reason", r.Reason);
    }
};

// Here 0 is a real reason, Normal, so an unfilled record reads as an ordinary exit. The enum has
// no name for 3, yet its fixed int32_t type can hold it, so a switch can't rely on the named
// values alone.
struct MaskedBallExitInfo final {
    Modules::MaskedBall::ExitReason Reason{};

    template <class V, class Self>
    static void Describe(V& v, Self& r) {
        v("Reason", "_reason", r.Reason);
    }
};

} // namespace QuenFramework::API::CppResponse::Model
