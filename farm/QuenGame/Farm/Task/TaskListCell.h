// One task row: the task with its progress, the state button (claimable only in state Reward)
// and, until the task is finished, the reward's icon and count.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "uikit/list/BaseViewCell.h"

#include <memory>
#include <vector>

namespace QuenGame::Farm::Task {

class TaskListCell final : public QuenFramework::UI::RecyclerView::BaseViewCell {
public:
    TaskListCell() = default;
    TaskListCell(const TaskListCell& other) : BaseViewCell(other) {}

    void Initialize() override;
    void UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) override;

    [[nodiscard]] TesselEngine::Button* FinishButton() const { return _finishButton.Get(); }

private:
    TesselEngine::Ref<TesselEngine::Text> _taskName;
    TesselEngine::Ref<TesselEngine::Button> _finishButton;
    TesselEngine::Ref<TesselEngine::Text> _finishText;
    TesselEngine::Ref<TesselEngine::GameObject> _awardGroup;
    TesselEngine::Ref<TesselEngine::Text> _awardText;
    std::vector<TesselEngine::Ref<TesselEngine::Image>> _awardIcons;  // by reward type
};

} // namespace QuenGame::Farm::Task
