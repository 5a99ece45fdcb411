/*
 * Keeps the backpack's item descriptions by item ID and relays the host's gift list onto the event
 * bus. OnStart registers the handler and requests the descriptions, and OnStop undoes the
 * registration and drops late answers.
 */
#include "farm/QuenGame/Farm/FarmBackpackManager.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Http/FarmHttpAPI.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/App.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"

namespace QuenGame::Farm {

using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::Handlers::FarmBackpackManagerHandlers;

FarmBackpackManager& FarmBackpackManager::Get() { return FarmSceneManager<FarmBackpackManager>(); }

void FarmBackpackManager::OnStart() {
    _configs.clear();
    // Replacing the token expires the weak pointers held by requests from an earlier start, so
    // their answers cannot fill the freshly cleared map.
    _alive = std::make_shared<const char>('\0');
    FeatureRegistry<FarmBackpackManagerHandlers>::Register(this);
    QuenFramework::API::Http::FarmHttpAPI::GetBackpackConfig(
        [this, alive = std::weak_ptr<const char>(_alive)](bool successful, const auto&, std::optional<Shop::BackpackConfigInfo> info, auto) {
            if (alive.expired()) return;
            OnGetBackpackConfig(successful, info);
        });
}

void FarmBackpackManager::OnStop() {
    FeatureRegistry<FarmBackpackManagerHandlers>::Unregister(this);
    _alive.reset();
}

void FarmBackpackManager::OnGetBackpackConfig(bool successful, const std::optional<Shop::BackpackConfigInfo>& info) {
    if (!successful || !info || !info->List) {
        QuenFramework::Log::QuenLogger::Info("Farm OnGetBackpackConfig NULL");
        return;
    }
    // When an ID occurs twice, the later item wins.
    for (const auto& item : *info->List) _configs.insert_or_assign(item.ItemID, item);
}

// BackpackViewController casts the payload back to exactly this type, so the two must change
// together.
void FarmBackpackManager::OnGetGiftBackpackList(int32_t, const QuenFramework::API::CppResponse::Model::Farm::FarmListInfo<GiftBackpackItem>& info) {
    QuenFramework::App::Current().EventBus()->Post(
        QuenFramework::Core::EventMessage(QuenFramework::Modules::EventMsgTypes::Farm::OnGetGiftBackpackList, info));
}

// The shard entry has a fixed text. Other IDs use their fetched description, and fall back to a
// general text when it is absent or empty, which includes the time before the configuration
// arrives.
std::string FarmBackpackManager::GetBackpackDes(int64_t itemID) const {
    if (itemID == GiftBackpackItem::GiftSharedID) return QuenFramework::LocalizedString::Get("farm_gift_shared_click_tip");
    const auto it = _configs.find(itemID);
    if (it != _configs.end() && it->second.Desc && !it->second.Desc->empty()) return *it->second.Desc;
    return QuenFramework::LocalizedString::Get("farm_back_gift_des");
}

} // namespace QuenGame::Farm
