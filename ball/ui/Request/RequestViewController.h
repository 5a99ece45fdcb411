// The room's request list, a heads-up child of the root view: the timed requests addressed to
// the own user (votes against a member, dice kick-out votes, likes of the own user, invitations
// to hold hands or embrace), each counting down once a second with accept and refuse buttons.
//
//   AddChildViewController<Request::RequestViewController>();
#pragma once

#include "ball/ui/Request/RequestBroadcastData.h"
#include "engine/Routines/Routine.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QuenFramework::UI::RecyclerView {
class BaseViewCell;
class ScrollView;
}

namespace QuenFramework::Scenes::MaskedBall::Request {

class RequestView;

class RequestViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    enum class OpType : int32_t { Refuse = 0, Accept = 1 };  // what a row's buttons report

    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    // The rows in insertion order, the newest last; the list view shows this very list.
    [[nodiscard]] const std::vector<std::shared_ptr<RequestBroadcastData>>& Datas() const { return _datas; }
    [[nodiscard]] RequestView* View() const { return _requestView; }

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

protected:
    void OnCreate(const std::any& param) override;
    void OnDestroy() override;

private:
    using DataType = RequestBroadcastData::DataType;

    void OnRequestCellClick(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int isOn);
    void AddData(DataType type, int32_t maskedID, int32_t duration);
    void RemoveData(DataType type);
    void RemoveData(int32_t maskedID);
    void RemoveRow(const std::shared_ptr<RequestBroadcastData>& row);
    void ResetList();
    void InitTimer();
    TesselEngine::Routine RunTimer();

    RequestView* _requestView = nullptr;
    std::vector<std::shared_ptr<RequestBroadcastData>> _datas;
    QuenFramework::UI::RecyclerView::ScrollView* _scrollView = nullptr;
    bool _runTimer = false;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');  // a step after destroy finds the list gone
};

} // namespace QuenFramework::Scenes::MaskedBall::Request
