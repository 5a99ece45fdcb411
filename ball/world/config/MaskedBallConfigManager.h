// The room's static tables from its configuration file (bundle 27) and the wine offers of the
// web wine list. The first manager the room registers, so every other room manager may read the
// tables from its own start on. Main thread only. Lookups return null for an absent key; the
// records live as long as the manager (until the room unloads).
//
//   if (const auto* seat = MaskedBallConfigManager::Get().TryGetSeatInfo(objectName)) Sit(seat->ID);
#pragma once

#include "ball/world/config/MaskedBallConfigNodes.h"
#include "comm/API/Http/Model/DrinkData.h"
#include "comm/Modules/Foundation/XmlConfigParser.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Modules::MaskedBall {

class MaskedBallConfigManager final : public QuenFramework::Scenes::SceneBusinessManager {
public:
    using DrinkData = QuenFramework::Scenes::MaskedBall::WineList::DrinkData;
    using WineListCallback = std::function<void(const std::vector<DrinkData>&)>;

    // The masked-ball scene's instance (InvalidOperationException outside the room).
    [[nodiscard]] static MaskedBallConfigManager& Get();

    void OnCreate() override;
    // Reads the configuration file of the room's bundle, then starts the first wine-list fetch.
    void OnStart() override;

    // Reads the ten tables through the source (the room's bundle, or a test's text). A broken
    // file is logged and leaves the rows read before the fault; it never throws, so the room
    // still finishes loading.
    void LoadConfig(Modules::Foundation::XmlConfigParser::AssetSource source);

    [[nodiscard]] std::vector<AudioInfo> GetAudios() const;
    [[nodiscard]] const ActionInfo* TryGetAction(uint16_t actionID) const;
    // The actions offered to the own user: for the own gender, with an icon, and while seated
    // only those shown in a seat.
    [[nodiscard]] std::vector<ActionInfo> GetAcitons() const;
    // The same filter for a given gender and seat state.
    [[nodiscard]] std::vector<ActionInfo> GetAcitons(int32_t gender, bool seated) const;
    [[nodiscard]] const std::vector<FlowerInfo>& GetFlowers() const;
    // Product ids come from other members' gifts: an id the table lacks is logged and answers null.
    [[nodiscard]] const FlowerInfo* GetFlower(int32_t productID) const;
    [[nodiscard]] const SeatInfo* TryGetSeatInfo(const std::string& name) const;
    [[nodiscard]] const SeatInfo* TryGetSeatInfo(uint32_t id) const;
    [[nodiscard]] const DiceSeatInfo* TryGetDiceSeatInfo(int32_t id) const;
    // The first dice-seat row, in file order, for that dice-game seat number.
    [[nodiscard]] const DiceSeatInfo* TryGetDiceSeatWithSeatID(int32_t seatID) const;
    [[nodiscard]] const XmlDiceDotNode::DicDot* TryGetDiceDotXmlConfig(int32_t dot) const;
    [[nodiscard]] const XmlWineNode::WineInfo* TryGetWineXmlConfig(int32_t wineID) const;
    // The wine is configured and the signed-in client's version reaches its lowest version.
    [[nodiscard]] bool IsSupportWine(int32_t wineID) const;
    // Seconds; 0 when the gender, the wine or the action is not configured.
    [[nodiscard]] float GetWineTimeValue(int32_t gender, int32_t wineId, int32_t animId) const;
    // The spawn pose of a seat number; the zero vector when not configured.
    [[nodiscard]] TesselEngine::Vector3 GetPosition(int32_t seatID) const;
    [[nodiscard]] TesselEngine::Vector3 GetRotation(int32_t seatID) const;
    [[nodiscard]] const InteractActionInfo* TryGetInteractAction(uint16_t actionID) const;
    // By the animator hash of the action's animation name.
    [[nodiscard]] const InteractActionInfo* TryGetHashInteractAction(int32_t actionID) const;

    // A cached non-empty list answers at once; otherwise a fetch, answered on success only.
    // Calls while a fetch is under way each start their own.
    void LoadWineConfigList(WineListCallback callback = {});
    [[nodiscard]] const DrinkData* TryGetWineWebConfig(int32_t windID) const;

private:
    template <class Node>
    [[nodiscard]] const Node* Table() const;
    void ApplyWineList(std::vector<DrinkData> list);

    std::unique_ptr<Modules::Foundation::XmlConfigParser> _parser;  // owns the ten nodes
    std::vector<DrinkData> _winInfos;                              // reply order
    std::unordered_map<int32_t, size_t> _wineDictionary;           // WineId -> index in _winInfos
    std::shared_ptr<int> _alive = std::make_shared<int>(0);        // replies after the room are dropped
};

} // namespace Modules::MaskedBall
