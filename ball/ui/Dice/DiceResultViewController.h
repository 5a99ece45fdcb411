// The dice round's result popup: one row per player with his sorted dice and their sum, the
// opener marked, the counts of each face, the next round's countdown and button, and shortcuts
// to give a player a flower or treat him to a wine. Seated players minimise it onto the dice
// button instead of closing it.
//
//   Popup<DiceGame::DiceResultViewController>(DiceGameManager::Get().GetResult());
#pragma once

#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "comm/UI/RecyclerView/ItemData.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace QuenFramework::UI::RecyclerView {
class BaseViewCell;
}

namespace QuenFramework::Scenes::MaskedBall::DiceGame {

class DiceResultView;

class DiceResultViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    using DiceGameResultInfo = QuenFramework::API::CppResponse::Model::MaskedBall::DiceGameResultInfo;

    enum class CloseType : int32_t { Close = 0, Mini = 1 };
    enum class CellClickType : int32_t { Gift = 0, Wine = 1 };

    // One row of the result list.
    struct DiceResultItemData final : QuenFramework::UI::RecyclerView::ItemData {
        int32_t Number = 0;      // from 1
        int32_t OpenUserID = 0;  // the member who opened the round
        DiceGameResultInfo::MemberResult Info;
    };

    // The popup flies onto the dice button this fast when minimised.
    static constexpr float MinimizeSeconds = 0.2f;
    static constexpr float MinimizeScale = 0.05f;
    // The next-round bar follows the result's time left this often.
    static constexpr double NextSliderSeconds = 0.1;

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

    [[nodiscard]] DiceResultView* View() const { return _diceResultView; }
    [[nodiscard]] CloseType GetCloseType() const { return _closeType; }
    [[nodiscard]] const std::vector<std::shared_ptr<DiceResultItemData>>& Rows() const { return _rows; }

protected:
    // param: std::shared_ptr<DiceGameResultInfo>.
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    void RefreshView();
    void RefreshNextButton();
    void RefreshCloseButton();
    void SetNextSlider();
    TesselEngine::Routine NextGameCountdown();
    void DoClose(std::function<void()> callback);
    void OnClickNextGame();
    void OnCellClicked(QuenFramework::UI::RecyclerView::BaseViewCell* cell, CellClickType type);

    DiceResultView* _diceResultView = nullptr;
    std::shared_ptr<DiceGameResultInfo> _data;
    CloseType _closeType = CloseType::Close;
    std::vector<std::shared_ptr<DiceResultItemData>> _rows;
    TesselEngine::Coroutine _nextTimer;
    bool _closing = false;  // a minimise flight is under way
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // routines and tweens check it
};

} // namespace QuenFramework::Scenes::MaskedBall::DiceGame
