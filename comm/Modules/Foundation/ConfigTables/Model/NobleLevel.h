// One noble level of the "noble-levels" table: its value range and the privileges it grants.
#pragma once

#include <cstdint>
#include <string>

namespace Modules::Foundation::ConfigTables::Model {

class NobleLevel final {
public:
    // Bit numbers in Privilege().
    enum class PrivilegeIndex : int32_t {
        Stealth = 0,
        Nameplate = 1,
        ExclusiveGift = 2,
        IncrSignInCoins = 3,
        RoomProfileSkin = 4,
        RoomNobleEmoji = 5,
        RoomSeatRipple = 6,
        CustomerService = 7,
        FullServiceBroadcast = 8,
        RoomSeatChgAnim = 9,
        RoomNobleMount = 10,
        BirthdayPackage = 11,
        FarmInfoSkin = 12,
        MsgUserInfoSkin = 13,
        RoomLikeCrit = 14,
        RoomListSkin = 15,
    };

    [[nodiscard]] int32_t Level() const { return _level; }
    void SetLevel(int32_t value) { _level = value; }
    [[nodiscard]] const std::string& Title() const { return _title; }
    void SetTitle(std::string value) { _title = std::move(value); }
    // Lowest noble value of the level, inclusive.
    [[nodiscard]] int32_t StartInclude() const { return _startInclude; }
    void SetStartInclude(int32_t value) { _startInclude = value; }
    // First noble value above the level, exclusive.
    [[nodiscard]] int32_t EndInclude() const { return _endInclude; }
    void SetEndInclude(int32_t value) { _endInclude = value; }
    [[nodiscard]] int32_t Guaranteed() const { return _guaranteed; }
    void SetGuaranteed(int32_t value) { _guaranteed = value; }
    [[nodiscard]] int32_t Privilege() const { return _privilege; }
    void SetPrivilege(int32_t value) { _privilege = value; }

    // Whether bit privilegeIndex (0 to 31) of Privilege() is set; false for any other index.
    [[nodiscard]] bool HasPrivilege(PrivilegeIndex privilegeIndex) const;

private:
    int32_t _level = 0;
    std::string _title;
    int32_t _startInclude = 0;
    int32_t _endInclude = 0;
    int32_t _guaranteed = 0;
    int32_t _privilege = 0;
};

} // namespace Modules::Foundation::ConfigTables::Model
