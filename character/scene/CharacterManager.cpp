/*
 * Keeps the state of the dress-up scene as three sets: the outfits the user owns, those worn
 * according to the server, and those selected on screen. Worn and selected entries share a
 * "type_part" key, one per slot, and comparing them slot by slot tells what must be saved or
 * bought. Choices on screen change only the selection; the On... answer methods update the worn
 * and owned sets, then post an event for the rest of the scene. Buy and set results are also
 * passed to CharacterUploadManager.
 */
#include "character/scene/CharacterManager.h"

#include "character/avatar/CharacterUploadManager.h"
#include "character/scene/CharacterCreatureManager.h"
#include "character/scene/CharacterDataPreloader.h"
#include "character/scene/CharacterSceneController.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "engine/Engine.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/Format.h"

#include <algorithm>

namespace Modules::Character {

using QuenFramework::API::Handlers::CharacterManagerHandlers;
using QuenFramework::API::Handlers::FeatureRegistry;
using Events = QuenFramework::Modules::EventMsgTypes::Character;

namespace {

// The shown user: set before the scene exists, so it lives with the engine rather than the manager.
struct CharacterCurUser final {
    int32_t UserID = 0;
    // Also serves as the character id, see GetCurCharacterID.
    int32_t Gender = 0;
};

CharacterCurUser& CurUser() { return TesselEngine::Engine::Current().Service<CharacterCurUser>(); }

// Without an event bus the message is dropped silently.
void Post(int32_t type, std::any data) {
    if (auto* bus = QuenFramework::App::Current().EventBus()) bus->Post(QuenFramework::Core::EventMessage(type, std::move(data)));
}

// An absent list counts as an empty one, so callers can loop without a check.
std::vector<OutfitInfo> Entries(const OutfitInfoList& list) { return list.List.value_or(std::vector<OutfitInfo>{}); }

bool Contains(const std::vector<int32_t>& parts, int32_t part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); }

} // namespace

CharacterManager& CharacterManager::Get() { return CharacterSceneManager<CharacterManager>(); }

// The slot key shared by the worn and selected sets: type 1, part 2 gives "1_2". Both sets must
// build it here, or the lookups between them would miss.
std::string CharacterManager::GetKey(int32_t type, int32_t part) { return QuenFramework::Utils::Format("{0}_{1}", type, part); }

void CharacterManager::OnStart() {
    SceneBusinessManager::OnStart();
    FeatureRegistry<CharacterManagerHandlers>::Register(this);
}

// Unregisters before the base class stops, the reverse of OnStart.
void CharacterManager::OnStop() {
    FeatureRegistry<CharacterManagerHandlers>::Unregister(this);
    SceneBusinessManager::OnStop();
}

void CharacterManager::OnDestroy() {
    _curList.clear();
    _suitList.clear();
    _ownedOutfits.clear();
    _curUsedOutfits.clear();
    _selectedOutfits.Clear();
    // The shown user is held by the engine and would outlive this manager, so it is reset by hand;
    // the next scene must call SetCurUser again.
    CurUser() = {};
    SceneBusinessManager::OnDestroy();
}

void CharacterManager::SetCurUser(const QuenFramework::API::FromNative::Model::User::UserCard& card) {
    CurUser().UserID = card.UserID;
    CurUser().Gender = card.Gender;
}

int32_t CharacterManager::GetCurUserID() { return CurUser().UserID; }
int32_t CharacterManager::GetCurCharacterID() { return CurUser().Gender; }

bool CharacterManager::FindSuit(int32_t suitID, OutfitFaceSuitConfig& suit) { return CharacterConfigManager::Get().TryGetSuitConfig(suitID, suit); }

// A face suit has no slot of its own: it is spread over the slots of its members, each updated as
// if chosen singly. An unknown suit id changes nothing.
void CharacterManager::UpdateWearOutfitSelectedData(const Modules::Character::OutfitConfig& config, bool cancel) {
    if (config.SuitID > 0) {
        OutfitFaceSuitConfig suit;
        if (!FindSuit(config.SuitID, suit)) return;
        for (const auto& member : suit.SuitOutfitList.value_or(std::vector<Modules::Character::OutfitConfig>{})) {
            UpdateWearOutfitSelectedData(static_cast<int32_t>(member.Type), member.OutfitPart, member.OutfitID, cancel);
        }
        return;
    }
    UpdateWearOutfitSelectedData(static_cast<int32_t>(config.Type), config.OutfitPart, config.OutfitID, cancel);
}

// Keeps a full wear suit and separate tops or pants from being selected together, then updates the
// slot itself. With suit 50 selected, choosing tops 31 first sets the suit slot to 0 and then the
// tops slot to 31.
void CharacterManager::UpdateWearOutfitSelectedData(int32_t type, int32_t part, int32_t id, bool cancel) {
    constexpr auto Wear = static_cast<int32_t>(OutfitType::Wear);
    if (type == Wear) {
        const auto wearPart = static_cast<WearPartType>(part);
        // Only a real outfit pushes the suit out; emptying the tops or pants slot with id 0 leaves
        // the suit slot alone.
        if ((wearPart == WearPartType::Tops || wearPart == WearPartType::Pants) && id > 0) {
            ChangeWearOutfitSelectedData(Wear, static_cast<int32_t>(WearPartType::Suit), 0, cancel);
        } else if (wearPart == WearPartType::Suit) {
            ChangeWearOutfitSelectedData(Wear, static_cast<int32_t>(WearPartType::Tops), 0, cancel);
            ChangeWearOutfitSelectedData(Wear, static_cast<int32_t>(WearPartType::Pants), 0, cancel);
        }
    }
    ChangeWearOutfitSelectedData(type, part, id, cancel);
}

// Writes one slot, starting from its existing entry so that only the id changes. Adding also moves
// the key to the end of the order, which GetShoppingBagData relies on to list recent choices
// first.
void CharacterManager::ChangeWearOutfitSelectedData(int32_t type, int32_t part, int32_t id, bool cancel) {
    const std::string key = GetKey(type, part);
    OutfitInfo info{type, part, 0};
    (void)_selectedOutfits.TryGetValue(key, info);
    info.OutfitID = id;
    if (cancel) info.OutfitID = 0;
    _selectedOutfits.Add(key, info);
    // A cancelled slot stays with id 0 only if the worn set has an entry for it, because the
    // removal then still has to be saved. With 40 worn, cancelling leaves 0, which differs from 40
    // and counts as a change; with no worn entry the key is simply removed.
    if (cancel && Worn(key) == nullptr) _selectedOutfits.Remove(key);
}

// Resets the selection of one outfit type and leaves the other types as they are. Without
// isLastSave the type's slots stay but hold id 0, meaning nothing is worn there; with it they
// return to what the worn set holds.
void CharacterManager::ResetCurSelceted(OutfitType type, bool isLastSave) {
    const auto typeValue = static_cast<int32_t>(type);
    if (!isLastSave) {
        // Rebuilt in the same key order: rewriting an entry in place would move its key last.
        SortDictionary<std::string, OutfitInfo> reset;
        for (const auto& key : _selectedOutfits.OrderKeys()) {
            OutfitInfo info = _selectedOutfits[key];
            if (info.OutfitType == typeValue) info.OutfitID = 0;
            reset.Add(key, info);
        }
        _selectedOutfits = std::move(reset);
        return;
    }
    // Entries of this type are dropped and not overwritten, so slots that were selected but have
    // no worn entry disappear too. The worn entries then go in after those of the other types.
    SortDictionary<std::string, OutfitInfo> selected;
    for (const auto& key : _selectedOutfits.OrderKeys()) {
        const OutfitInfo& info = _selectedOutfits[key];
        if (info.OutfitType != typeValue) selected.Add(key, info);
    }
    for (const auto& [key, info] : _curUsedOutfits) {
        if (info.OutfitType == typeValue) selected.Add(key, info);
    }
    _selectedOutfits = std::move(selected);
}

// The pointer leads into _curUsedOutfits, so it must not be kept past a change to that set. Null
// means the slot has no worn entry, which differs from an entry with id 0.
const OutfitInfo* CharacterManager::Worn(const std::string& key) const {
    const auto found = _curUsedOutfits.find(key);
    return found != _curUsedOutfits.end() ? &found->second : nullptr;
}

// Sorts each changed slot into what can be saved now and what must be bought first. With 5 worn,
// selecting 5 adds nothing, 0 or an owned 7 goes to save, and an unowned 7 goes to buy.
void CharacterManager::GetCurSelectedOutfitStatus(const StatusCallback& callback) const {
    std::vector<OutfitInfo> save;
    std::vector<int32_t> buy;
    for (const auto& key : _selectedOutfits.OrderKeys()) {
        const OutfitInfo& info = _selectedOutfits[key];
        if (const OutfitInfo* worn = Worn(key)) {
            if (worn->OutfitID == info.OutfitID) continue;
            if (info.OutfitID == 0 || IsOutfitOwned(info.OutfitID)) save.push_back(info);
            else buy.push_back(info.OutfitID);
            continue;
        }
        // With no worn entry, an unowned id 0 is no change at all, so the buy list takes only ids
        // from 1 up.
        if (IsOutfitOwned(info.OutfitID)) save.push_back(info);
        else if (info.OutfitID >= 1) buy.push_back(info.OutfitID);
    }
    // Buying takes precedence: one unowned outfit gives NeedBuy even when others could be saved.
    // The callback gets both lists in either case.
    const auto status = !buy.empty() ? CurOutfitStatus::NeedBuy : (!save.empty() ? CurOutfitStatus::NeedSave : CurOutfitStatus::Same);
    if (callback) callback(status, save, buy);
}

bool CharacterManager::HasNeedBuyOutfit() const {
    for (const auto& key : _selectedOutfits.OrderKeys()) {
        const OutfitInfo& info = _selectedOutfits[key];
        if (info.OutfitID > 0 && !IsOutfitOwned(info.OutfitID)) return true;
    }
    return false;
}

bool CharacterManager::HasNeedSaveOutfit() const {
    for (const auto& key : _selectedOutfits.OrderKeys()) {
        const OutfitInfo* worn = Worn(key);
        if (worn != nullptr && worn->OutfitID != _selectedOutfits[key].OutfitID) return true;
    }
    return false;
}

std::vector<OutfitInfo> CharacterManager::GetSelectedOutfits() const { return _selectedOutfits.OrderValues(); }

bool CharacterManager::TryGetSelectedOutfit(int32_t type, int32_t part, OutfitInfo& info) const {
    return _selectedOutfits.TryGetValue(GetKey(type, part), info);
}

// Backgrounds use the single slot with part 0; 0 is returned when none is selected.
int32_t CharacterManager::GetSelectedBackground() const {
    OutfitInfo info;
    return TryGetSelectedOutfit(static_cast<int32_t>(OutfitType::Background), 0, info) ? info.OutfitID : 0;
}

std::vector<OutfitInfo> CharacterManager::GetUsedOutfit() const {
    std::vector<OutfitInfo> used;
    for (const auto& [key, info] : _curUsedOutfits) used.push_back(info);
    return used;
}

void CharacterManager::GetShoppingBagData(const ShoppingBagCallback& callback) const {
    std::vector<Modules::Character::OutfitConfig> buy;
    std::vector<OutfitInfo> save;
    const auto& order = _selectedOutfits.OrderKeys();
    // Walked backwards, so the slot changed last comes first in both lists.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const OutfitInfo& info = _selectedOutfits[*it];
        if (info.OutfitID == 0 || IsOutfitOwned(info.OutfitID)) {
            const OutfitInfo* worn = Worn(*it);
            if (worn == nullptr || worn->OutfitID != info.OutfitID) save.push_back(info);
            continue;
        }
        Modules::Character::OutfitConfig config;
        // An unowned outfit without a config is left out, as there is nothing to show or price it
        // by.
        if (CharacterConfigManager::Get().TryGetOutfitConfig(info.OutfitID, config)) buy.push_back(config);
    }
    if (callback) callback(buy, save);
}

// Collects the outfits for one tab. The result refers to _curList, which the next call clears and
// refills, so a caller that needs it longer must copy it.
const std::vector<Modules::Character::OutfitConfig>& CharacterManager::FilterOutfitData(OutfitType type, const OutfitPartInfo& partInfo,
                                                                                        const OutfitStyleInfo& styleInfo) {
    _curList.clear();
    const auto all = CharacterConfigManager::Get().GetAllOutfitConfigs();
    // When either the part or the style is "all", the style is not compared: the parts given by
    // GetSupportTypes alone decide.
    if (partInfo.OutfitPart == OutfitPartInfo::OutfitPartAll || styleInfo.OutfitStyleType == OutfitStyleInfo::OutfitStyleTypeAll) {
        const auto parts = CharacterConfigManager::GetSupportTypes(partInfo.OutfitPart);
        for (const auto& config : all) {
            if (config.Type == type && Contains(parts, config.OutfitPart)) _curList.push_back(config);
        }
        return _curList;
    }
    // Suit placeholders go in first, so on the face suit tab they stand ahead of single outfits.
    if (type == OutfitType::Face && partInfo.OutfitPart == OutfitPartInfo::FaceSuitPartID) {
        const auto& suits = GetSuitData();
        _curList.insert(_curList.end(), suits.begin(), suits.end());
    }
    for (const auto& config : all) {
        if (config.Type != type) continue;
        // A style that names a part selects by that part alone; otherwise both the part and the
        // style must match.
        if (styleInfo.OutfitPartType > 0) {
            if (config.OutfitPart == styleInfo.OutfitPartType) _curList.push_back(config);
        } else if (config.OutfitPart == partInfo.OutfitPart && config.OutfitStyle == styleInfo.OutfitStyleType) {
            _curList.push_back(config);
        }
    }
    return _curList;
}

// Builds the list on first use and keeps it until OnDestroy. An empty list doubles as the "not
// built" mark, so with no suits configured the lookup is repeated on each call.
const std::vector<Modules::Character::OutfitConfig>& CharacterManager::GetSuitData() {
    if (!_suitList.empty()) return _suitList;
    for (const auto& suit : CharacterConfigManager::Get().GetAllFaceSuitConfigs()) {
        // The placeholder carries just the suit id. Methods such as IsOutfitOwned and
        // IsOutfitSelected see SuitID above 0 and look up the members themselves.
        Modules::Character::OutfitConfig placeholder;
        placeholder.SuitID = suit.SuitID;
        _suitList.push_back(placeholder);
    }
    return _suitList;
}

std::vector<Modules::Character::OutfitConfig> CharacterManager::FilterBackgroundData() const {
    std::vector<Modules::Character::OutfitConfig> backgrounds;
    for (const auto& config : CharacterConfigManager::Get().GetAllOutfitConfigs()) {
        if (config.Type == OutfitType::Background) backgrounds.push_back(config);
    }
    return backgrounds;
}

// A face suit counts as selected only while each member sits in its own slot; replacing one member
// is enough to make it false. An unknown suit or one without members is never selected.
bool CharacterManager::IsOutfitSelected(const Modules::Character::OutfitConfig& config) const {
    OutfitInfo info;
    if (config.SuitID <= 0) {
        return TryGetSelectedOutfit(static_cast<int32_t>(config.Type), config.OutfitPart, info) && info.OutfitID == config.OutfitID;
    }
    OutfitFaceSuitConfig suit;
    if (!FindSuit(config.SuitID, suit) || !suit.SuitOutfitList || suit.SuitOutfitList->empty()) return false;
    for (const auto& member : *suit.SuitOutfitList) {
        if (!TryGetSelectedOutfit(static_cast<int32_t>(member.Type), member.OutfitPart, info) || info.OutfitID != member.OutfitID) return false;
    }
    return true;
}

bool CharacterManager::IsOutfitOwned(const Modules::Character::OutfitConfig& config) const {
    if (config.SuitID > 0) return IsFaceSuitOwned(config.SuitID);
    return IsOutfitOwned(config.OutfitID);
}

// Ownership is derived from the members, so buying them singly also makes the suit owned. An
// unknown suit is not owned; a known one without members passes the loop and is.
bool CharacterManager::IsFaceSuitOwned(int32_t suitID) const {
    OutfitFaceSuitConfig suit;
    if (!FindSuit(suitID, suit)) return false;
    for (const auto& member : suit.SuitOutfitList.value_or(std::vector<Modules::Character::OutfitConfig>{})) {
        if (!IsOutfitOwned(member.OutfitID)) return false;
    }
    return true;
}

// The price covers only members still missing: with members at 30, 50 and 20 and the 50 already
// owned, the result is 50. An unknown suit gives 0.
int32_t CharacterManager::GetSuitPrice(int32_t suitID) const {
    OutfitFaceSuitConfig suit;
    if (!FindSuit(suitID, suit)) return 0;
    int32_t price = 0;
    for (const auto& member : suit.SuitOutfitList.value_or(std::vector<Modules::Character::OutfitConfig>{})) {
        if (!IsOutfitOwned(member.OutfitID)) price += member.OutfitPrice;
    }
    return price;
}

// One member paid in gold is enough for the whole suit. If the suit id is not found, the config's
// own pay type decides.
bool CharacterManager::IsPayCoin(const Modules::Character::OutfitConfig& config) const {
    using PayType = Modules::Character::OutfitConfig::OutfitPayType;
    OutfitFaceSuitConfig suit;
    if (config.SuitID > 0 && FindSuit(config.SuitID, suit)) {
        const auto members = suit.SuitOutfitList.value_or(std::vector<Modules::Character::OutfitConfig>{});
        return std::any_of(members.begin(), members.end(), [](const auto& member) { return member.PayType == PayType::Gold; });
    }
    return config.PayType == PayType::Gold;
}

bool CharacterManager::IsMasterSaveVideoBg() const {
    if (CharacterUploadManager::Get().HasSaved) return true;
    using QuenFramework::GlobalManagerCenter;
    using QuenFramework::Modules::Foundation::MasterManager;
    using QuenFramework::Modules::Foundation::UserManager;
    const auto card = GlobalManagerCenter::Get<UserManager>().TryGetUserCard(GlobalManagerCenter::Get<MasterManager>().UserID());
    // When no card is available the answer is true, the same as for a saved one; only a card with
    // a missing or empty file name gives false.
    if (!card) return true;
    return card->CharacterFilename.has_value() && !card->CharacterFilename->empty();
}

// Feeds the preloaded list through the same path as a live answer, with result 0, so the avatar is
// dressed and listeners are told in the same way.
void CharacterManager::UpdatePreloadData(const CharacterDataPreloader& preloader) {
    OnQueryCurCharacterOutfit(0, preloader.CurOutfitinfo.value_or(OutfitInfoList{}));
}

// Merges the entries into the worn set, leaving slots not named as they were, and selects each one
// too, so that a saved slot no longer differs from its selection.
void CharacterManager::UpdateCurUsedData(const std::vector<OutfitInfo>& entries) {
    for (const auto& entry : entries) {
        _curUsedOutfits[GetKey(entry.OutfitType, entry.OutfitPart)] = entry;
        UpdateWearOutfitSelectedData(entry.OutfitType, entry.OutfitPart, entry.OutfitID, false);
    }
}

void CharacterManager::OnQueryCurCharacterOutfit(int32_t result, const OutfitInfoList& list) {
    // This answer describes the complete outfit, so old worn entries go first; the merge below
    // would otherwise keep slots the list no longer names.
    _curUsedOutfits.clear();
    const auto dressed = CharacterCreatureManager::Get().ChangeOutfits(Entries(list), false);
    // Uses the order returned by ChangeOutfits and not that of the answer, so the selection's key
    // order follows the order of dressing.
    UpdateCurUsedData(dressed);
    Post(Events::OnQueryCharacterCurOutfit, QuenFramework::API::Handlers::CurCharacterOutfitAnswer{result, list});
}

// On success the bought outfits join the owned set before the event goes out, so a listener that
// asks IsOutfitOwned already gets the new state. The upload manager is told of failures as well.
void CharacterManager::OnBuyCharacterOutfit(int32_t result, const OutfitInfoList& list) {
    if (result == 0) {
        for (const auto& entry : Entries(list)) _ownedOutfits[entry.OutfitID] = entry;
        Post(Events::OnBuyCharacterOutfit, list);
    }
    CharacterUploadManager::Get().OnBuyCharacterOutfit(result, list);
}

// The worn set changes only when the server accepted the save; after a failure the selection still
// differs from it and can be saved again.
void CharacterManager::OnSetCharacterOutfit(int32_t result, const OutfitInfoList& list) {
    if (result == 0) {
        UpdateCurUsedData(Entries(list));
        Post(Events::OnSetCharacterOutfit, list);
    }
    CharacterUploadManager::Get().OnSetCharacterOutfit(result, list);
}

// Replaces the owned set as a whole, unlike a purchase, which adds to it. Entries are keyed by
// outfit id, so a repeated id keeps the last one.
void CharacterManager::OnGetCharacterOutfitList(int32_t, const OutfitInfoList& list) {
    _ownedOutfits.clear();
    for (const auto& entry : Entries(list)) _ownedOutfits[entry.OutfitID] = entry;
    Post(Events::OnGetCharacterOutfitList, list);
}

} // namespace Modules::Character
