/*
 * Fetches the vegetable configuration over HTTP and caches the vegetable lists the host sends, one
 * list per farm kind and sort order. A host answer gets a placeholder row appended, goes into the
 * cache and is then posted as an event; GetVegetables later reads the same cache entry. The sort
 * order and the last vegetable ids live in the user's preferences rather than in members, so they
 * outlast the scene. A successful unlock empties the cache and asks for the current list again.
 */
#include "farm/Modules/Farm/FarmVegetableManager.h"

#include "comm/API/CppRequest/FarmCppRequest.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Http/FarmHttpAPI.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Storage/UserSpacePrefKey.h"
#include "framework/Storage/UserSpacePrefs.h"

#include <algorithm>

namespace Modules::Farm {

using QuenFramework::App;
using QuenFramework::Core::EventMessage;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::EventMsgTypes;
using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::FarmVegetableManagerHandlers;
using QuenFramework::Storage::UserSpacePrefKey;
using QuenFramework::Storage::UserSpacePrefs;
using VegStatus = FarmVegetableManager::FarmVegetableItem::FarmVegatableStatus;

namespace {

int32_t ReadPref(UserSpacePrefKey key) { return UserSpacePrefs::Get().GetInt(QuenFramework::Storage::ToString(key)); }

void WritePref(UserSpacePrefKey key, int32_t value) { UserSpacePrefs::Get().SetInt(QuenFramework::Storage::ToString(key), value); }

const char* KeyName(FarmVegetableManager::VegetableType type) { return type == FarmVegetableManager::VegetableType::Owner ? "Owner" : "Other"; }

// Any value other than Speed counts as Default, so an unexpected number in the preferences still
// yields a usable cache key.
const char* KeyName(FarmVegetableManager::FarmVegetableOrderType order) {
    return order == FarmVegetableManager::FarmVegetableOrderType::Speed ? "Speed" : "Default";
}

bool ShownFarmIsOwn() { return QuenGame::Farm::FarmManager::Get().IsOwner(); }

} // namespace

// The shared cell holds this manager's address; HTTP callbacks keep only a weak reference to it,
// and the destructor sets it to null.
FarmVegetableManager::FarmVegetableManager() : _lifetime(std::make_shared<FarmVegetableManager*>(this)) {}

FarmVegetableManager::~FarmVegetableManager() {
    FeatureRegistry<FarmVegetableManagerHandlers>::Unregister(this);
    *_lifetime = nullptr;
}

FarmVegetableManager& FarmVegetableManager::Get() { return QuenGame::Farm::FarmSceneManager<FarmVegetableManager>(); }

void FarmVegetableManager::OnStart() {
    _vegetableConfigs.clear();
    _cacheVegetableItems.clear();
    FeatureRegistry<FarmVegetableManagerHandlers>::Register(this);
    // Comes after the clearing above, since the answer fills _vegetableConfigs.
    GetVegetableConfig();
}

void FarmVegetableManager::OnStop() {
    FeatureRegistry<FarmVegetableManagerHandlers>::Unregister(this);
    _vegetableConfigs.clear();
    _cacheVegetableItems.clear();
}

FarmVegetableManager::FarmVegetableOrderType FarmVegetableManager::OrderType() const {
    return static_cast<FarmVegetableOrderType>(ReadPref(UserSpacePrefKey::VegetableOrderType));
}

void FarmVegetableManager::SetOrderType(FarmVegetableOrderType orderType) {
    WritePref(UserSpacePrefKey::VegetableOrderType, static_cast<int32_t>(orderType));
}

int32_t FarmVegetableManager::FarmVegetableOrderID() { return ReadPref(UserSpacePrefKey::VegetableOrderID); }
void FarmVegetableManager::SetFarmVegetableOrderID(int32_t vegID) { WritePref(UserSpacePrefKey::VegetableOrderID, vegID); }
int32_t FarmVegetableManager::OtherFarmVegetableOrderID() { return ReadPref(UserSpacePrefKey::OtherVegetableOrderID); }
void FarmVegetableManager::SetOtherFarmVegetableOrderID(int32_t vegID) { WritePref(UserSpacePrefKey::OtherVegetableOrderID, vegID); }

void FarmVegetableManager::GetVegetableConfig() {
    // One request at a time, and none after a success. A failure resets only _isInRequest, so a
    // later call tries again.
    if (_isInRequest || _isGetConfigSuccess) return;
    _isInRequest = true;
    std::weak_ptr<FarmVegetableManager*> lifetime = _lifetime;
    QuenFramework::API::Http::FarmHttpAPI::GetFarmVegetablesConfigs(
        [lifetime](bool successful, const auto&, std::optional<QuenFramework::API::Http::Model::VegetableWebConfig> model, std::optional<std::string>) {
            const auto alive = lifetime.lock();
            // The manager can be gone by the time the answer comes. The lock fails once the cell
            // is freed, and the null test covers a cell that something else still holds after the
            // destructor ran.
            if (alive == nullptr || *alive == nullptr) return;
            (*alive)->OnGetFarmVegetablesConfigs(successful, model);
        });
}

void FarmVegetableManager::OnGetFarmVegetablesConfigs(bool successful, const std::optional<QuenFramework::API::Http::Model::VegetableWebConfig>& model) {
    _isInRequest = false;
    if (!successful || !model) {
        // No event is posted on failure, so listeners hear only of a successful load.
        QuenLogger::Info("OnGetFarmVegetablesConfigs:failure");
        return;
    }
    QuenLogger::Info("OnGetFarmVegetablesConfigs:successful");
    _isGetConfigSuccess = true;
    if (model->List) {
        // If a VegID is repeated, the last entry wins. An answer without a list still counts as a
        // success and is announced.
        for (const auto& item : *model->List) _vegetableConfigs[item.VegID] = item;
    }
    App::Current().EventBus()->Post(EventMessage(EventMsgTypes::Farm::OnGetVegetableConfigs, {}));
}

void FarmVegetableManager::OnGetVegetables(const FarmVegetablesInfo& info) {
    auto answer = info;
    // A row of the client's own, always last in the list. Its VegID of 0 also means "nothing
    // remembered" in GetScrollToIndex, so that search never picks this row.
    FarmVegetableItem placeholder;
    placeholder.VegID = 0;
    placeholder.VegStatus = VegStatus::Unlocked;
    placeholder.CellType = ShownFarmIsOwn() ? FarmVegetableItem::Type::Expect : FarmVegetableItem::Type::Other;
    // An answer without a list still gets one, so the cached list then holds just the placeholder.
    if (!answer.VegetableItems) answer.VegetableItems.emplace();
    answer.VegetableItems->push_back(placeholder);
    // Filed under the order named in the answer, not the saved one, and before the post so that
    // listeners calling GetVegetables find it.
    _cacheVegetableItems[GetCacheKey(answer.OrderType, false)] = *answer.VegetableItems;
    App::Current().EventBus()->Post(EventMessage(EventMsgTypes::Farm::OnGetVegetables, answer));
}

void FarmVegetableManager::onUnlockVegetables(int32_t result) {
    if (result != 0) return;
    // Drops the lists of both orders and both farm kinds, as their unlock states may be outdated.
    // Only the shown farm's list in the saved order is requested again; the others stay empty
    // until an answer for them arrives.
    _cacheVegetableItems.clear();
    NeedScrollTo = false;
    QuenFramework::API::CppRequest::FarmCppRequest::GetVegetables(QuenGame::Farm::FarmManager::Get().UserID(), static_cast<int32_t>(OrderType()));
}

std::vector<FarmVegetableManager::FarmVegetableItem>& FarmVegetableManager::GetVegetables() { return GetVegetables(OrderType()); }

std::vector<FarmVegetableManager::FarmVegetableItem>& FarmVegetableManager::GetVegetables(FarmVegetableOrderType orderType) {
    // Reading a list also saves its order as the user's choice, which OrderType then returns for
    // later requests and lookups.
    SetOrderType(orderType);
    // An entry not cached yet is created empty. The reference points into the cache, so it must
    // not be kept across OnStop or a successful unlock, which clear it.
    return _cacheVegetableItems[GetCacheKey(orderType, false)];
}

bool FarmVegetableManager::HasWillUnlocked() const {
    // Looks at the user's own list even while a friend's farm is shown. It uses find because a
    // const method cannot create the entry; without a cached list the answer is false.
    const auto found = _cacheVegetableItems.find(GetCacheKey(OrderType(), true));
    if (found == _cacheVegetableItems.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [](const auto& item) { return item.VegStatus == VegStatus::EnableUnlocked; });
}

int32_t FarmVegetableManager::GetScrollToIndex(const std::vector<FarmVegetableItem>& list) const {
    const int32_t remembered = ShownFarmIsOwn() ? FarmVegetableOrderID() : OtherFarmVegetableOrderID();
    const auto count = static_cast<int32_t>(list.size());
    if (remembered != 0) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.VegID == remembered; });
        // A remembered vegetable missing from this list scrolls to the top and does not fall
        // through to the locked rule below.
        if (found == list.end()) return 0;
        // Leaves one row visible before the remembered one: position 4 gives 3, position 0 stays
        // 0.
        return std::max(0, static_cast<int32_t>(found - list.begin()) - 1);
    }
    const auto locked = std::find_if(list.begin(), list.end(), [](const auto& item) { return item.VegStatus == VegStatus::Locked; });
    // With nothing remembered, the first locked row gets two rows before it: position 5 gives 3,
    // position 1 gives 0.
    if (locked != list.end()) return std::max(0, static_cast<int32_t>(locked - list.begin()) - 2);
    // With no locked row either, the list starts at its last three rows: 10 rows give 7, 2 rows
    // give 0.
    return count >= 3 ? count - 3 : 0;
}

std::string FarmVegetableManager::GetCacheKey(FarmVegetableOrderType orderType, bool master) const {
    // The condition groups as (master or own farm), so master forces the owner's key. On a
    // friend's farm, Speed gives "Other_Speed", and with master set "Owner_Speed".
    const auto type = master || ShownFarmIsOwn() ? VegetableType::Owner : VegetableType::Other;
    return std::string(KeyName(type)) + "_" + KeyName(orderType);
}

} // namespace Modules::Farm
