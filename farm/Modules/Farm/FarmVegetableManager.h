// The seed catalogue: the web vegetable config (names, growth, prices and rewards by vegetable
// id, fetched at most once successfully per farm scene), the host's seed lists cached per farm
// kind and sort order, the user's sort order and last planted seeds in the user's preferences,
// and where the seed list opens. Main thread only.
//
//   auto& seeds = FarmVegetableManager::Get();
//   auto& list = seeds.GetVegetables(FarmVegetableManager::FarmVegetableOrderType::Speed);
//   list.ScrollTo(seeds.GetScrollToIndex(list));
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmVegetableOrderType.h"
#include "comm/API/Handlers/FarmHandlers.h"
#include "comm/API/Http/Model/FarmWebModels.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Modules::Farm {

class FarmVegetableManager final : public QuenFramework::Scenes::SceneBusinessManager,
                                   public QuenFramework::API::Handlers::FarmVegetableManagerHandlers {
public:
    using FarmVegetableOrderType = QuenFramework::Modules::Farm::FarmVegetableOrderType;
    enum class VegetableType : int32_t { Owner = 0, Other = 1 };
    using FarmVegetableItem = QuenFramework::API::CppResponse::Model::Farm::FarmVegetableItem;
    using FarmVegetablesInfo = QuenFramework::API::CppResponse::Model::Farm::FarmVegetablesInfo;
    using VegetableWebConfigItem = QuenFramework::API::Http::Model::VegetableWebConfigItem;

    FarmVegetableManager();
    ~FarmVegetableManager() override;
    FarmVegetableManager(const FarmVegetableManager&) = delete;
    FarmVegetableManager& operator=(const FarmVegetableManager&) = delete;

    [[nodiscard]] static FarmVegetableManager& Get();

    bool OpenedVegetables = false;  // the seed list screen is open
    bool NeedScrollTo = true;       // the next seed list opens at the remembered seed

    void OnStart() override;
    void OnStop() override;

    [[nodiscard]] const std::map<int32_t, VegetableWebConfigItem>& VegetableConfigs() const { return _vegetableConfigs; }
    [[nodiscard]] FarmVegetableOrderType OrderType() const;
    // The seeds last planted on the user's own farm and on another's; 0 for none.
    [[nodiscard]] static int32_t FarmVegetableOrderID();
    static void SetFarmVegetableOrderID(int32_t vegID);
    [[nodiscard]] static int32_t OtherFarmVegetableOrderID();
    static void SetOtherFarmVegetableOrderID(int32_t vegID);

    // Asks for the web config unless a request is in flight or one succeeded in this scene.
    void GetVegetableConfig();
    void OnGetVegetables(const FarmVegetablesInfo& info) override;
    void onUnlockVegetables(int32_t result) override;
    // Stores the order as the sort order and gives its cached list (a new empty one when none).
    [[nodiscard]] std::vector<FarmVegetableItem>& GetVegetables();
    [[nodiscard]] std::vector<FarmVegetableItem>& GetVegetables(FarmVegetableOrderType orderType);
    [[nodiscard]] bool HasWillUnlocked() const;
    [[nodiscard]] int32_t GetScrollToIndex(const std::vector<FarmVegetableItem>& list) const;
    // "Owner_Default", "Other_Speed", ...: the user's own lists when master is set or the shown
    // farm is the user's own.
    [[nodiscard]] std::string GetCacheKey(FarmVegetableOrderType orderType, bool master) const;

private:
    void SetOrderType(FarmVegetableOrderType orderType);
    void OnGetFarmVegetablesConfigs(bool successful, const std::optional<QuenFramework::API::Http::Model::VegetableWebConfig>& model);

    std::map<int32_t, VegetableWebConfigItem> _vegetableConfigs;
    std::map<std::string, std::vector<FarmVegetableItem>> _cacheVegetableItems;
    bool _isGetConfigSuccess = false;
    bool _isInRequest = false;
    std::shared_ptr<FarmVegetableManager*> _lifetime;  // answers that come after the manager find it gone
};

} // namespace Modules::Farm
