// The tip texts of one pet type on the pet profile page ("pet-page-profile-tips").
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Modules::Foundation::ConfigTables::Model {

// Holds one pet type's tip texts as a plain value, filled through the setters or in place through
// the mutable Tips() map.
class PetTipsConfig final {
public:
    // Values from 0 up are positions: the table loader casts a tip element's index to this type,
    // so renumbering them changes which text a kind gets.
    enum class TipsType : int32_t {
        None = -1,
        Obtain = 0,
        FosterCare = 1,
        Travelling = 2,
        Hungry = 3,
        NotUnreadMsg = 4,
        UnreadMsg6Hours = 5,
        UnreadMsg24Hours = 6,
        UnreadMsg1Day = 7,
    };

    // The pet type.
    [[nodiscard]] int32_t Type() const { return _type; }
    void SetType(int32_t value) { _type = value; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    [[nodiscard]] const std::map<TipsType, std::string>& Tips() const { return _tips; }
    // Using [] here inserts an empty text for a missing kind.
    [[nodiscard]] std::map<TipsType, std::string>& Tips() { return _tips; }
    void SetTips(std::map<TipsType, std::string> value) { _tips = std::move(value); }

private:
    int32_t _type = 0;
    std::string _name;
    std::map<TipsType, std::string> _tips;
};

} // namespace Modules::Foundation::ConfigTables::Model
