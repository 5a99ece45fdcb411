// The gift backpack's side of the farm: the item descriptions fetched once per scene load, and
// the host's backpack list passed on to the open backpack popup.
#pragma once

#include "comm/API/Handlers/FarmHandlers.h"
#include "comm/API/Http/Model/Farm/ShopModels.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace QuenGame::Farm {

class FarmBackpackManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                  public QuenFramework::API::Handlers::FarmBackpackManagerHandlers {
public:
    using GiftBackpackItem = QuenFramework::API::CppResponse::Model::Farm::GiftBackpackItem;

    [[nodiscard]] static FarmBackpackManager& Get();

    void OnStart() override;
    void OnStop() override;

    [[nodiscard]] const std::map<int64_t, Shop::BackpackConfigItem>& Configs() const { return _configs; }
    // Forwarded whatever the result.
    void OnGetGiftBackpackList(int32_t result, const QuenFramework::API::CppResponse::Model::Farm::FarmListInfo<GiftBackpackItem>& info) override;
    // The text the backpack's bubble shows for an entry.
    [[nodiscard]] std::string GetBackpackDes(int64_t itemID) const;

private:
    void OnGetBackpackConfig(bool successful, const std::optional<Shop::BackpackConfigInfo>& info);

    std::map<int64_t, Shop::BackpackConfigItem> _configs;
    std::shared_ptr<const char> _alive;  // renewed per start: an answer for an earlier scene is dropped
};

} // namespace QuenGame::Farm
