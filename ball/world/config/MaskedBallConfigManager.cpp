/*
 * Serves the room's settings from two sources: XML tables in the config bundle, read at start, and
 * a wine list fetched over HTTP that arrives later. The getters find rows in the parser's nodes
 * and give an empty answer, such as null or zero, when the config or the row is absent. Pointers
 * they return lead into the stored tables and must not be kept once those are replaced. The wine
 * list has an index from wine id to list position, which has to change together with the list.
 */
#include "ball/world/config/MaskedBallConfigManager.h"

#include "ball/world/MaskedBallBundles.h"
#include "ball/world/MaskedBallSceneManager.h"
#include "ball/world/actions/ActionManager.h"
#include "comm/API/Http/MaskedBallHttpAPI.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"

namespace Modules::MaskedBall {

using QuenFramework::Log::QuenLogger;

namespace {

// The index stores positions, not pointers: with key 7 mapped to 2, the answer is the address of
// list[2]. The position is not range-checked, so an index must belong to the very list it is
// passed with.
template <class Record, class Key>
const Record* Indexed(const std::vector<Record>& list, const std::unordered_map<Key, size_t>& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &list[found->second];
}

// Returns the address of the table's own value; unlike operator[], a missing key adds no entry.
template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

MaskedBallConfigManager& MaskedBallConfigManager::Get() { return MaskedBallSceneManager<MaskedBallConfigManager>(); }

void MaskedBallConfigManager::OnCreate() {
    SceneBusinessManager::OnCreate();
    // An empty list is what makes LoadWineConfigList send a request, so clearing it here gets a
    // new list for a new room.
    _winInfos.clear();
    _wineDictionary.clear();
}

void MaskedBallConfigManager::OnStart() {
    SceneBusinessManager::OnStart();
    // The parser gets its text through this function, so LoadConfig itself does not depend on the
    // bundle. Null stands for a bundle that is not loaded.
    LoadConfig([](const std::string& path) -> std::shared_ptr<const TesselEngine::TextAsset> {
        const auto bundle = LoadedBundle(MaskedBallConfigBundle);
        return bundle != nullptr ? bundle->LoadAsset<TesselEngine::TextAsset>(path) : nullptr;
    });
    LoadWineConfigList();
}

// Each node type a getter asks Table for needs its entry in this list. A repeated call replaces
// the parser, and row pointers taken from the old one must then be dropped.
void MaskedBallConfigManager::LoadConfig(Modules::Foundation::XmlConfigParser::AssetSource source) {
    std::vector<std::unique_ptr<Modules::Foundation::XmlConfigNode>> nodes;
    nodes.push_back(std::make_unique<XmlAudioNode>());
    nodes.push_back(std::make_unique<XmlActionNode>());
    nodes.push_back(std::make_unique<XmlFlowerNode>());
    nodes.push_back(std::make_unique<XmlPositionNode>());
    nodes.push_back(std::make_unique<XmlSeatNode>());
    nodes.push_back(std::make_unique<XmlWineNode>());
    nodes.push_back(std::make_unique<XmlWineTimeNode>());
    nodes.push_back(std::make_unique<XmlDiceSeatNode>());
    nodes.push_back(std::make_unique<XmlDiceDotNode>());
    nodes.push_back(std::make_unique<XmlInteractActionNode>());
    _parser = std::make_unique<Modules::Foundation::XmlConfigParser>(QuenGame::PathUtils::MaskedBallXml(), std::move(source), std::move(nodes));
    // The scene framework does not catch a manager's start: a broken file must not keep the
    // room from loading, so it ends here with what was read before the fault.
    try {
        _parser->Start();
    } catch (const std::exception& error) {
        QuenLogger::Error("MaskedBall config load error: {0}", error.what());
    }
}

// Null until LoadConfig has created the parser. After a failed load the parser is still there, and
// the getters see the rows read up to the fault.
template <class Node>
const Node* MaskedBallConfigManager::Table() const {
    return _parser != nullptr ? &_parser->Get<Node>() : nullptr;
}

std::vector<AudioInfo> MaskedBallConfigManager::GetAudios() const {
    const auto* table = Table<XmlAudioNode>();
    return table != nullptr ? table->AudioInfos : std::vector<AudioInfo>{};
}

const ActionInfo* MaskedBallConfigManager::TryGetAction(uint16_t actionID) const {
    const auto* table = Table<XmlActionNode>();
    return table != nullptr ? Indexed(table->ActionConfigs, table->ActionDicConfigs, actionID) : nullptr;
}

std::vector<ActionInfo> MaskedBallConfigManager::GetAcitons() const {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    if (master == nullptr) return {};
    // Seat id 0 means the own user is not seated. ActionManager::Get throws outside the room, so
    // this overload works only inside it.
    return GetAcitons(static_cast<int32_t>(master->Gender()), ActionManager::Get().GetSitObjID(master->UserID()) != 0);
}

// Offers rows in table order, as copies. Gender 0 suits everyone, a row without an image is left
// out, and ShowInSit matters only when seated. For gender 1 and seated, a row of gender 2 is
// dropped, while a gender 0 row with an image and ShowInSit stays.
std::vector<ActionInfo> MaskedBallConfigManager::GetAcitons(int32_t gender, bool seated) const {
    std::vector<ActionInfo> offered;
    const auto* table = Table<XmlActionNode>();
    if (table == nullptr) return offered;
    for (const auto& action : table->ActionConfigs) {
        if (action.Gender != 0 && action.Gender != gender) continue;
        if (action.Image.empty()) continue;
        if (seated && !action.ShowInSit) continue;
        offered.push_back(action);
    }
    return offered;
}

const std::vector<FlowerInfo>& MaskedBallConfigManager::GetFlowers() const {
    // Static, so the reference returned without a table stays valid after the call.
    static const std::vector<FlowerInfo> none;
    const auto* table = Table<XmlFlowerNode>();
    return table != nullptr ? table->FlowerConfigs : none;
}

const FlowerInfo* MaskedBallConfigManager::GetFlower(int32_t productID) const {
    const auto* table = Table<XmlFlowerNode>();
    const auto* flower = table != nullptr ? Indexed(table->FlowerConfigs, table->FlowerDicConfigs, productID) : nullptr;
    if (flower == nullptr) QuenLogger::Warn("MaskedBall config has no gift {0}", productID);
    return flower;
}

// Goes from name to id and from id to row; a name whose id has no row gives null too.
const SeatInfo* MaskedBallConfigManager::TryGetSeatInfo(const std::string& name) const {
    const auto* table = Table<XmlSeatNode>();
    if (table == nullptr) return nullptr;
    const auto* id = Find(table->SeatNameToInfoConfigs, name);
    return id != nullptr ? Find(table->SeatIDToInfoConfigs, *id) : nullptr;
}

const SeatInfo* MaskedBallConfigManager::TryGetSeatInfo(uint32_t id) const {
    const auto* table = Table<XmlSeatNode>();
    return table != nullptr ? Find(table->SeatIDToInfoConfigs, id) : nullptr;
}

const DiceSeatInfo* MaskedBallConfigManager::TryGetDiceSeatInfo(int32_t id) const {
    const auto* table = Table<XmlDiceSeatNode>();
    return table != nullptr ? Indexed(table->DiceSeatInfos, table->DiceSeatIndex, id) : nullptr;
}

// Scans the list because the index goes by the dice seat's own id, not by SeatID; the first match
// wins.
const DiceSeatInfo* MaskedBallConfigManager::TryGetDiceSeatWithSeatID(int32_t seatID) const {
    const auto* table = Table<XmlDiceSeatNode>();
    if (table == nullptr) return nullptr;
    for (const auto& seat : table->DiceSeatInfos) {
        if (seat.SeatID == seatID) return &seat;
    }
    return nullptr;
}

const XmlDiceDotNode::DicDot* MaskedBallConfigManager::TryGetDiceDotXmlConfig(int32_t dot) const {
    const auto* table = Table<XmlDiceDotNode>();
    return table != nullptr ? Find(table->DiceDots, dot) : nullptr;
}

const XmlWineNode::WineInfo* MaskedBallConfigManager::TryGetWineXmlConfig(int32_t wineID) const {
    const auto* table = Table<XmlWineNode>();
    return table != nullptr ? Find(table->WineInfos, wineID) : nullptr;
}

bool MaskedBallConfigManager::IsSupportWine(int32_t wineID) const {
    const auto* wine = TryGetWineXmlConfig(wineID);
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    // A version equal to MinVersion is enough. A wine without an XML row, or no signed-in user,
    // counts as unsupported.
    return wine != nullptr && master != nullptr && master->Version() >= wine->MinVersion;
}

// Descends from gender to wine to animation. A gap at any level gives 0, which a caller cannot
// tell from a configured time of 0.
float MaskedBallConfigManager::GetWineTimeValue(int32_t gender, int32_t wineId, int32_t animId) const {
    const auto* table = Table<XmlWineTimeNode>();
    if (table == nullptr) return 0;
    const auto* byGender = Find(table->WineInfos, gender);
    if (byGender == nullptr) return 0;
    const auto* byWine = Find(byGender->WineTimeInfos, wineId);
    if (byWine == nullptr) return 0;
    const auto* time = Find(byWine->ActionDictionary, animId);
    return time != nullptr ? static_cast<float>(time->WineTime) : 0.0f;
}

// A seat without a row gets a default vector, which looks the same as a configured position of
// that value.
TesselEngine::Vector3 MaskedBallConfigManager::GetPosition(int32_t seatID) const {
    const auto* table = Table<XmlPositionNode>();
    const auto* position = table != nullptr ? Find(table->PositionConfigs, seatID) : nullptr;
    return position != nullptr ? position->Position : TesselEngine::Vector3{};
}

TesselEngine::Vector3 MaskedBallConfigManager::GetRotation(int32_t seatID) const {
    const auto* table = Table<XmlPositionNode>();
    const auto* position = table != nullptr ? Find(table->PositionConfigs, seatID) : nullptr;
    return position != nullptr ? position->Rotation : TesselEngine::Vector3{};
}

const InteractActionInfo* MaskedBallConfigManager::TryGetInteractAction(uint16_t actionID) const {
    const auto* table = Table<XmlInteractActionNode>();
    return table != nullptr ? Indexed(table->InteractActionConfigs, table->InteractActionDicConfigs, actionID) : nullptr;
}

// Uses a second index over the same list as TryGetInteractAction, so both lookups can return the
// same row.
const InteractActionInfo* MaskedBallConfigManager::TryGetHashInteractAction(int32_t actionID) const {
    const auto* table = Table<XmlInteractActionNode>();
    return table != nullptr ? Indexed(table->InteractActionConfigs, table->HashActionDicConfigs, actionID) : nullptr;
}

// A list already held is passed to callback at once, within this call; otherwise callback waits
// for the response and is not run if the request fails. An empty list is not treated as held, so
// the next call asks again.
void MaskedBallConfigManager::LoadWineConfigList(WineListCallback callback) {
    if (!_winInfos.empty()) {
        if (callback) callback(_winInfos);
        return;
    }
    std::weak_ptr<int> alive = _alive;
    QuenFramework::API::Http::MaskedBallHttpAPI::WineConfigList(
        [this, alive, callback = std::move(callback)](bool successful, const QuenFramework::HttpResponseHeaders&,
                                                      std::optional<QuenFramework::API::Http::MaskedBallHttpAPI::WinInfo> result,
                                                      std::optional<std::string>) {
            // The response can come after the manager is gone. This test must stay ahead of any
            // use of this; callback is then dropped as well.
            if (alive.expired()) return;
            if (!successful || !result || result->Code != 0) {
                QuenLogger::Error("WineListViewController：Pull failure");
                return;
            }
            // A successful answer without a list is taken as an empty one, and callback still
            // runs.
            ApplyWineList(result->ListDrinkInfos.value_or(std::vector<DrinkData>{}));
            if (callback) callback(_winInfos);
        });
}

// Replaces the list and rebuilds its index, which ends earlier row pointers. When a wine id
// repeats, the later row wins: ids 4, 9, 4 give 4 at position 2 and 9 at position 1.
void MaskedBallConfigManager::ApplyWineList(std::vector<DrinkData> list) {
    _winInfos = std::move(list);
    _wineDictionary.clear();
    for (size_t i = 0; i < _winInfos.size(); ++i) _wineDictionary.insert_or_assign(_winInfos[i].WineId, i);
}

// Null for every id until the wine list has arrived.
const MaskedBallConfigManager::DrinkData* MaskedBallConfigManager::TryGetWineWebConfig(int32_t windID) const {
    return Indexed(_winInfos, _wineDictionary, windID);
}

} // namespace Modules::MaskedBall
