// The character scene's outfit state: which outfits the user owns, which the user wears (as the
// host last confirmed) and which the avatar shows now, by slot key "{type}_{part}". It answers
// the screens' questions about ownership, selection, price and what must be saved or bought,
// and receives the host's four outfit answers while the scene is loaded.
//
//   auto& outfits = CharacterManager::Get();
//   outfits.UpdateWearOutfitSelectedData(1, 1, 12, false);      // tops 12 on: the suit slot empties
//   outfits.GetCurSelectedOutfitStatus([](auto status, const auto& save, const auto& buy) { ... });
#pragma once

#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "character/outfits/SortDictionary.h"
#include "comm/API/FromNative/Model/Init/InitModels.h"
#include "comm/API/FromNative/Model/User/UserModels.h"
#include "comm/API/Handlers/CharacterHandlers.h"
#include "framework/Scenes/SceneBusinessManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Modules::Character {

class CharacterDataPreloader;

using OutfitInfoList = QuenFramework::API::CppResponse::Model::Character::OutfitInfoList;

class CharacterManager final : public QuenFramework::Scenes::SceneBusinessManager,
                               public QuenFramework::API::Handlers::CharacterManagerHandlers {
public:
    using FromModuleType = QuenFramework::API::FromNative::Model::Init::OpenSceneParams::FromModule;
    enum class CurOutfitStatus : int32_t { Same = 0, NeedSave = 1, NeedBuy = 2 };
    using StatusCallback = std::function<void(CurOutfitStatus status, const std::vector<OutfitInfo>& save, const std::vector<int32_t>& buy)>;
    using ShoppingBagCallback = std::function<void(const std::vector<Modules::Character::OutfitConfig>& buy, const std::vector<OutfitInfo>& save)>;

    [[nodiscard]] static CharacterManager& Get();

    FromModuleType FromModule{};
    int32_t CurTypeIndex = -1;        // the dress-up page's outfit type tab (0 face, 1 wear, 2 background)
    int32_t CurSelectedPartType = 0;  // the part of the selected part tab

    [[nodiscard]] static std::string GetKey(int32_t type, int32_t part);

    // The slot rule on the config, or on each member of a face suit.
    void UpdateWearOutfitSelectedData(const Modules::Character::OutfitConfig& config, bool cancel);
    // A suit empties tops and pants; tops or pants with an id above 0 empty the suit.
    void UpdateWearOutfitSelectedData(int32_t type, int32_t part, int32_t id, bool cancel);
    void ChangeWearOutfitSelectedData(int32_t type, int32_t part, int32_t id, bool cancel);
    // false: every selected entry of the type to 0; true: the type's selection back to what is worn.
    void ResetCurSelceted(OutfitType type, bool isLastSave);

    void GetCurSelectedOutfitStatus(const StatusCallback& callback) const;
    [[nodiscard]] bool HasNeedBuyOutfit() const;
    [[nodiscard]] bool HasNeedSaveOutfit() const;
    [[nodiscard]] std::vector<OutfitInfo> GetSelectedOutfits() const;
    [[nodiscard]] bool TryGetSelectedOutfit(int32_t type, int32_t part, OutfitInfo& info) const;
    [[nodiscard]] int32_t GetSelectedBackground() const;
    [[nodiscard]] std::vector<OutfitInfo> GetUsedOutfit() const;
    // Most recently chosen first.
    void GetShoppingBagData(const ShoppingBagCallback& callback) const;

    // The configs of one part tab and style tab; the same list object every call.
    const std::vector<Modules::Character::OutfitConfig>& FilterOutfitData(OutfitType type, const OutfitPartInfo& partInfo, const OutfitStyleInfo& styleInfo);
    const std::vector<Modules::Character::OutfitConfig>& GetSuitData();
    [[nodiscard]] std::vector<Modules::Character::OutfitConfig> FilterBackgroundData() const;

    [[nodiscard]] bool IsOutfitSelected(const Modules::Character::OutfitConfig& config) const;
    [[nodiscard]] bool IsOutfitOwned(int32_t id) const { return _ownedOutfits.contains(id); }
    [[nodiscard]] bool IsOutfitOwned(const Modules::Character::OutfitConfig& config) const;
    [[nodiscard]] bool IsFaceSuitOwned(int32_t suitID) const;
    [[nodiscard]] int32_t GetSuitPrice(int32_t suitID) const;
    [[nodiscard]] bool IsPayCoin(const Modules::Character::OutfitConfig& config) const;
    [[nodiscard]] bool IsMasterSaveVideoBg() const;

    void UpdatePreloadData(const CharacterDataPreloader& preloader);

    void OnQueryCurCharacterOutfit(int32_t result, const OutfitInfoList& list) override;
    void OnBuyCharacterOutfit(int32_t result, const OutfitInfoList& list) override;
    void OnSetCharacterOutfit(int32_t result, const OutfitInfoList& list) override;
    void OnGetCharacterOutfitList(int32_t result, const OutfitInfoList& list) override;

    // The shown user's id and gender (the gender is the character id of every path and config);
    // set by the preloader before the scene exists, reset when the manager is destroyed.
    static void SetCurUser(const QuenFramework::API::FromNative::Model::User::UserCard& card);
    [[nodiscard]] static int32_t GetCurUserID();
    [[nodiscard]] static int32_t GetCurCharacterID();

    // The outfit to take off that accompanies event 1500006.
    [[nodiscard]] const std::optional<Modules::Character::OutfitConfig>& OutfitConfig() const { return _outfitConfig; }
    void SetOutfitConfig(const Modules::Character::OutfitConfig& config) { _outfitConfig = config; }

    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void UpdateCurUsedData(const std::vector<OutfitInfo>& entries);
    [[nodiscard]] const OutfitInfo* Worn(const std::string& key) const;
    [[nodiscard]] static bool FindSuit(int32_t suitID, OutfitFaceSuitConfig& suit);

    std::vector<Modules::Character::OutfitConfig> _curList;
    std::vector<Modules::Character::OutfitConfig> _suitList;
    std::map<int32_t, OutfitInfo> _ownedOutfits;
    std::map<std::string, OutfitInfo> _curUsedOutfits;
    SortDictionary<std::string, OutfitInfo> _selectedOutfits;
    std::optional<Modules::Character::OutfitConfig> _outfitConfig;
};

} // namespace Modules::Character
