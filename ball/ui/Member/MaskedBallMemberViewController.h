// The room's member list, a heads-up child of the root view: the member count, the members who
// may speak now in listen order with their order numbers, sofa, dice-game and mute marks and a
// speaking indicator, and the button that opens or closes the mini-map. A tapped member opens
// the own masked card or the member card.
//
//   AddChildViewController<Member::MaskedBallMemberViewController>();
#pragma once

#include "ball/ui/Member/MaskedMemberListCell.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <cstdint>
#include <map>
#include <memory>

namespace QuenFramework::UI::RecyclerView {
class BaseViewCell;
class ItemData;
}

namespace QuenFramework::Scenes::MaskedBall::Member {

class MaskedBallMemberView;

class MaskedBallMemberViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] MaskedBallMemberView* View() const { return _memberView; }
    // The cell that shows the member now; null when none does.
    [[nodiscard]] MaskedMemberListCell* CellOf(int32_t maskedID) const;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

protected:
    void OnCreate(const std::any& param) override;

private:
    void OnMemberClick(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int index);
    void OnCellUpdateContent(QuenFramework::UI::RecyclerView::BaseViewCell* cell, const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record);
    void OnMiniMapClick();
    void OnDiceGameAction(const std::any& data);
    void OnSpeaking(const std::any& data);
    void ResetList();
    void RefreshCount();

    std::map<int32_t, TesselEngine::Ref<MaskedMemberListCell>> _speakAnimations;  // masked id -> the cell showing that member
    MaskedBallMemberView* _memberView = nullptr;
    int32_t _masterID = 0;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // a late list callback finds the controller gone
};

} // namespace QuenFramework::Scenes::MaskedBall::Member
