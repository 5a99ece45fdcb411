// The dress-up page: the coin bar, the face/clothing switch, part and style tabs, the outfit
// grid and the reset, undo, redo and save-or-buy buttons. It drives the outfit selection, the
// avatar, the undo steps, the red badges and the save and buy runs, and offers to buy or save
// before the user leaves.
#pragma once

#include "character/outfits/ChangeClothesUtils.h"
#include "character/outfits/CharacterConfigManager.h"
#include "character/ui/CharacterViews.h"
#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace QuenGame::Character {

// The page borrows its views and config and owns only the copied tab and grid records. Its indices
// describe what is shown, while the chosen outfits live in CharacterManager. Refresh methods
// expect OnCreate to have built the views.
class CharacterViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using OutfitConfig = Modules::Character::OutfitConfig;
    using OutfitInfo = Modules::Character::OutfitInfo;
    using OutfitPartInfo = Modules::Character::OutfitPartInfo;
    using OutfitStyleInfo = Modules::Character::OutfitStyleInfo;

    // Static because it runs while the scene loads, before a page object is needed; the table
    // below pairs it with its name.
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;
    void OnAndroidBackButtonPressed() override;

    // -1 until a type is set, then 0 for face, 1 for clothing and 2 for background.
    [[nodiscard]] int32_t CurTypeIndex() const { return _curTypeIndex; }
    // Only records the index; UpdateCurTypeIndex is the one that also refills tabs and grid.
    void SetCurTypeIndex(int32_t index);
    [[nodiscard]] int32_t CurPartIndex() const { return _curPartIndex; }
    [[nodiscard]] int32_t CurStyleIndex() const { return _curStyleIndex; }

    // This and the next two getters return null before OnCreate, and the pointers stay owned by
    // the page's view tree.
    [[nodiscard]] CharacterNavView* NavView() const { return _characterNavView; }
    [[nodiscard]] CharacterOutfitTypeTabView* TypeTabView() const { return _outfitTypeTabView; }
    [[nodiscard]] OutfitView* OutfitArea() const { return _outfitView; }

protected:
    void OnCreate(const std::any& param) override;
    void OnResume() override;

private:
    void UpdateCoinTexts();
    void UpdateStepLook();
    void UpdateCurTypeIndex(int32_t index);
    void OnTypeToggle(int32_t type, bool on);
    void RefreshOutfitPartView(int32_t partIndex);
    void RefreshOutfitStyleView(int32_t styleIndex);
    void RefreshOutfitContentView(int32_t partIndex, int32_t styleIndex);
    void OnPartTabClicked(int index);
    void OnStyleTabClicked(int index);
    void OnOutfitItemClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int kind);
    void CancelOutfitItem();
    void ApplyChange(const OutfitConfig& config, bool cancel);
    void RefreshGridCells();
    void RefreshSaveButtonStatus();
    void OnKept();
    void OpenShoppingBag(std::optional<OutfitConfig> selected);
    void BuyOutfits(const std::vector<OutfitInfo>& save, const std::vector<OutfitConfig>& buy);
    void SaveOutfits(const std::vector<OutfitInfo>& save, std::function<void()> followUp);
    TesselEngine::Routine BuySucceeded();
    void SaveSuccess(std::function<void()> followUp);
    void OnExit();
    void OnReset();
    void OpenBackdrop();
    static void UnloadCharacter();
    [[nodiscard]] const std::vector<OutfitPartInfo>* TabList(int32_t type) const;

    // Borrowed pointers, set in OnCreate just before ownership moves to the base class.
    CharacterNavView* _characterNavView = nullptr;
    CharacterOutfitTypeTabView* _outfitTypeTabView = nullptr;
    OutfitView* _outfitView = nullptr;
    // Points into CharacterConfigManager's data; while it is null no type can be opened through
    // UpdateCurTypeIndex.
    const Modules::Character::OutfitStyleConfigListInfo* _tabConfig = nullptr;
    // Copies of the open type's parts; _curStyleList below holds the styles of the chosen part and
    // is refilled with it.
    std::vector<std::shared_ptr<OutfitPartInfo>> _curPartList;
    std::vector<std::shared_ptr<OutfitStyleInfo>> _curStyleList;
    // Starts at -1, which matches no type, so the first UpdateCurTypeIndex isn't skipped as a
    // repeat.
    int32_t _curTypeIndex = -1;
    int32_t _lastTypeIndex = -1;
    int32_t _curPartIndex = 0;
    int32_t _curStyleIndex = 0;
    std::vector<std::shared_ptr<OutfitConfig>> _grid;  // the grid's records
    // Kept so that BuyOutfits can stop a wait still running from an earlier purchase.
    TesselEngine::Coroutine _buyRoutine;
    // Callbacks must hold only weak copies; a shared one would keep it from expiring.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // answers after the page closed are dropped
};

} // namespace QuenGame::Character
