// The ten tables of the room's configuration file, one node a table. Each node reads the rows
// of its element in file order; a missing attribute, a bad number or a duplicate key where the
// table forbids one raises and stops the reading there, leaving the rows read so far.
#pragma once

#include "ball/world/config/MaskedBallConfigRecords.h"
#include "comm/Modules/Foundation/XmlConfigNode.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Modules::MaskedBall {

class XmlAudioNode final : public Modules::Foundation::XmlConfigNode {
public:
    [[nodiscard]] std::string Name() const override { return "audios"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::vector<AudioInfo> AudioInfos;               // file order
    std::unordered_map<int32_t, size_t> AudioIndex;  // id -> index in AudioInfos
};

class XmlActionNode final : public Modules::Foundation::XmlConfigNode {
public:
    [[nodiscard]] std::string Name() const override { return "actions"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::vector<ActionInfo> ActionConfigs;                  // file order
    std::unordered_map<uint16_t, size_t> ActionDicConfigs;  // id -> index in ActionConfigs
};

class XmlFlowerNode final : public Modules::Foundation::XmlConfigNode {
public:
    [[nodiscard]] std::string Name() const override { return "gifts"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::vector<FlowerInfo> FlowerConfigs;
    std::unordered_map<int32_t, size_t> FlowerDicConfigs;
};

class XmlPositionNode final : public Modules::Foundation::XmlConfigNode {
public:
    [[nodiscard]] std::string Name() const override { return "positions"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::unordered_map<int32_t, PositionInfo> PositionConfigs;  // by seat number
};

class XmlSeatNode final : public Modules::Foundation::XmlConfigNode {
public:
    [[nodiscard]] std::string Name() const override { return "seats"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::unordered_map<uint32_t, SeatInfo> SeatIDToInfoConfigs;
    std::unordered_map<std::string, uint32_t> SeatNameToInfoConfigs;  // name -> id
};

class XmlWineNode final : public Modules::Foundation::XmlConfigNode {
public:
    struct WineActionInfo final {
        int32_t ID = 0;
        std::string Name;
        std::string Animaiton;
        int32_t Cd = 0;  // cool-down
    };
    struct WineInfo final {
        int32_t ID = 0;
        std::string Image;
        std::string DrinkImage;
        std::string Prefab;    // glass template
        std::string AnimName;  // played while the glass is held
        int32_t MinVersion = 0;
        std::vector<WineActionInfo> ActionList;                // file order
        std::unordered_map<int32_t, size_t> ActionDictionary;  // id -> index in ActionList, the later wins
    };

    [[nodiscard]] std::string Name() const override { return "wines"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::unordered_map<int32_t, WineInfo> WineInfos;  // a later row replaces an earlier one
};

class XmlWineTimeNode final : public Modules::Foundation::XmlConfigNode {
public:
    struct WineTimeInfo final {
        int32_t ID = 0;  // wine action id
        double WineTime = 0;
    };
    struct WineActionInfo final {
        int32_t WineID = 0;
        std::unordered_map<int32_t, WineTimeInfo> ActionDictionary;
    };
    struct WineInfo final {
        int32_t Gender = 0;
        std::unordered_map<int32_t, WineActionInfo> WineTimeInfos;  // by wine id
    };

    [[nodiscard]] std::string Name() const override { return "Wines_time"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::unordered_map<int32_t, WineInfo> WineInfos;  // by gender; later rows replace at every level
};

class XmlDiceSeatNode final : public Modules::Foundation::XmlConfigNode {
public:
    [[nodiscard]] std::string Name() const override { return "dice-seat"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::vector<DiceSeatInfo> DiceSeatInfos;            // file order
    std::unordered_map<int32_t, size_t> DiceSeatIndex;  // id -> index in DiceSeatInfos
};

class XmlDiceDotNode final : public Modules::Foundation::XmlConfigNode {
public:
    class DicDot final {
    public:
        int32_t Dot = 0;
        TesselEngine::Vector3 StoredRotation;

        // The stored x and z with a fresh random whole number of degrees (0..359) for y: a die
        // never lands showing the same turn twice.
        [[nodiscard]] TesselEngine::Vector3 Rotation() const;
    };

    [[nodiscard]] std::string Name() const override { return "dice_dot"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::unordered_map<int32_t, DicDot> DiceDots;  // a later row replaces an earlier one
};

class XmlInteractActionNode final : public Modules::Foundation::XmlConfigNode {
public:
    [[nodiscard]] std::string Name() const override { return "interact_actions"; }
    void OnInitData(const pugi::xml_node& node) override;

    std::vector<InteractActionInfo> InteractActionConfigs;
    std::unordered_map<uint16_t, size_t> InteractActionDicConfigs;
    std::unordered_map<int32_t, size_t> HashActionDicConfigs;  // animator hash of AnimName
};

} // namespace Modules::MaskedBall
