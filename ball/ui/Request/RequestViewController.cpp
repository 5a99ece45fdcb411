/*
 * Turns room events into request rows, counts them down and sends the user's answers.
 * HandleEventMessage adds or removes rows in _datas, RunTimer drops those whose time is up, and
 * OnRequestCellClick answers one by its index; each change to _datas is followed by ResetList, so
 * that the drawn cells keep in step with the rows. One coroutine serves all rows: AddData starts
 * it again through InitTimer, and it ends itself once no row is left.
 */
#include "ball/ui/Request/RequestViewController.h"

#include "ball/ui/Request/RequestCell.h"
#include "ball/ui/Request/RequestView.h"
#include "ball/world/actions/ActionManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppRequest/ActionEnums.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "comm/API/CppResponse/DiceGameCppRequest.h"
#include "comm/API/CppResponse/Model/MaskedBall/ActionInviteModels.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallLikeModels.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Core/EventMessage.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/UI/SceneViewControllerBehaviour.h"
#include "uikit/list/ScrollView.h"

#include <algorithm>

namespace QuenFramework::Scenes::MaskedBall::Request {

using namespace ::Modules::MaskedBall;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
namespace Model = QuenFramework::API::CppResponse::Model;
using QuenFramework::API::CppRequest::MaskedBallCppRequest;

namespace {

int32_t SignedInUserID() {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    return master != nullptr ? master->UserID() : 0;
}

} // namespace

void RequestViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    // A name already registered is left alone, so the hook can run again for another scene.
    if (!registry.IsRegistered("RequestCell")) registry.Register<RequestCell>("RequestCell");
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(RequestView::Template));
}

void RequestViewController::OnCreate(const std::any&) {
    auto view = std::make_unique<RequestView>(*GameObjectCache());
    _requestView = view.get();
    SetContentView(std::move(view));
    _scrollView = _requestView->ScrollView.Get();
    if (_scrollView != nullptr) {
        // The list may call back after the controller is gone; the weak pointer is captured by
        // value, so it can be tested without touching this.
        const std::weak_ptr<const char> alive(_alive);
        _scrollView->OnCellClicked([this, alive](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int isOn) {
            if (!alive.expired()) OnRequestCellClick(cell, isOn);
        });
    }
    for (int32_t id : {Events::OnMemberMaskedBallDislike, Events::OnMemberMaskedBallSelected, Events::OnMemberMaskedBallLeave,
                       Events::OnRefreshSceneNotify, Events::OnMemberMaskedBallCancelLike, Events::OnMemberMaskedBallRefuseLike,
                       Events::OnNotifyDiceGameKickout, Events::OnMemberMaskedBallActionInvite}) {
        RegisterEventMessage(id);
    }
    InitTimer();
}

// The waiting coroutine reads the flag after its current second and ends without counting the rows
// down.
void RequestViewController::OnDestroy() { _runTimer = false; }

void RequestViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    SceneViewController::HandleEventMessage(message);
    const int32_t self = SignedInUserID();
    switch (message.Type) {
    case Events::OnMemberMaskedBallDislike: {
        const auto* info = std::any_cast<Model::MaskedBallDislikeInfo>(&message.Data);
        if (info == nullptr || !MaskedBallManager::Get().EnableDislike() || !info->IsBroadcast) return;
        // One row about the member is enough, whatever its kind, so a repeated broadcast adds no
        // second one.
        if (std::any_of(_datas.begin(), _datas.end(), [&](const auto& row) { return row->MaskedID == info->MaskedID; })) return;
        AddData(DataType::Dislike, info->MaskedID, info->Duration);
        return;
    }
    case Events::OnMemberMaskedBallSelected: {
        const auto* info = std::any_cast<Model::MaskedBallSelectedInfo>(&message.Data);
        // Only a like aimed at the signed-in user becomes a row, and the row is about the sender,
        // UserID.
        if (info == nullptr || info->ChooseUserID != self || !info->IsBroadcast) return;
        AddData(DataType::LikeRequest, info->UserID, info->CountDown);
        return;
    }
    case Events::OnMemberMaskedBallLeave:
        if (const auto* info = std::any_cast<Model::MaskedBallMemberLeaveInfo>(&message.Data)) RemoveData(info->MaskedID);
        return;
    case Events::OnRefreshSceneNotify:
        _datas.clear();
        ResetList();
        return;
    case Events::OnMemberMaskedBallCancelLike:
        if (const auto* info = std::any_cast<Model::MaskedBallCancelLikeInfo>(&message.Data)) RemoveData(info->MaskedID);
        return;
    case Events::OnMemberMaskedBallRefuseLike:
        if (const auto* info = std::any_cast<Model::MaskedBallRefuseLikeInfo>(&message.Data); info != nullptr && info->ChooseUserID == self) {
            RemoveData(info->MaskedID);
        }
        return;
    case Events::OnNotifyDiceGameKickout: {
        const auto* info = std::any_cast<Model::MaskedBall::DiceGameKickoutInfo>(&message.Data);
        if (info == nullptr || info->Type != Model::MaskedBall::DiceGameKickoutInfo::KickoutType::Vote) return;
        // Neither the member who would be kicked out, PeerID, nor the one in UserID gets a row to
        // answer.
        if (info->PeerID == self || info->UserID == self) return;
        AddData(DataType::GameKickout, info->PeerID, info->Duration);
        return;
    }
    case Events::OnMemberMaskedBallActionInvite: {
        const auto* info = std::any_cast<Model::MaskedBall::ActionInviteInfo>(&message.Data);
        if (info == nullptr || info->PeerID != self) return;
        if (info->OpType != QuenFramework::Modules::MaskedBall::SendActionInviteOpType::Invite) {
            RemoveData(info->UserID);
            return;
        }
        // ActionID 1 gives a Hands row; every other id gives an Embrace row.
        AddData(info->ActionID == 1 ? DataType::Hands : DataType::Embrace, info->UserID, info->Duration);
        return;
    }
    default: return;
    }
}

void RequestViewController::OnRequestCellClick(QuenFramework::UI::RecyclerView::BaseViewCell* cell, int isOn) {
    if (cell == nullptr) return;
    const int index = cell->Index();
    if (index < 0 || static_cast<size_t>(index) >= _datas.size()) return;
    // A copy of the shared pointer keeps the row alive and comparable while the removals below
    // change _datas.
    const auto row = _datas[static_cast<size_t>(index)];
    const bool accept = isOn == static_cast<int>(OpType::Accept);
    using QuenFramework::Modules::MaskedBall::ActionInviteDealOpType;
    using QuenFramework::Modules::MaskedBall::ActionInviteID;
    using QuenFramework::Modules::MaskedBall::LikeOpType;
    switch (row->Type) {
    case DataType::Dislike:
        // Refusing a dislike or a kickout sends nothing and just removes the row; likes and
        // invitations send an answer either way.
        if (accept) MaskedBallManager::Get().MaskedBallDislike(row->MaskedID);
        RemoveRow(row);
        return;
    case DataType::LikeRequest:
        if (accept) {
            MaskedBallCppRequest::MaskedBallLike(row->MaskedID, LikeOpType::Accept);
            // Accepting one like takes all like requests off the list, while a refusal removes
            // just this row.
            RemoveData(DataType::LikeRequest);
            return;
        }
        MaskedBallCppRequest::MaskedBallLike(row->MaskedID, LikeOpType::Refuse);
        RemoveRow(row);
        return;
    case DataType::GameKickout:
        if (accept) QuenFramework::API::CppResponse::DiceGameCppRequest::KickoutDiceGame(row->MaskedID);
        RemoveRow(row);
        return;
    case DataType::Hands:
    case DataType::Embrace: {
        const auto id = row->Type == DataType::Hands ? ActionInviteID::Hands : ActionInviteID::Embrace;
        if (accept) {
            // Copied out because the callback may run after the row is gone; it captures values
            // only and does not need the controller.
            const int32_t inviter = row->MaskedID;
            // The own avatar stands up first; the acceptance goes out once it stands.
            ActionManager::Get().StandUp([id, inviter] { MaskedBallCppRequest::MaskedBallDealActionInvite(id, inviter, ActionInviteDealOpType::Accept); });
            // One accepted invitation takes every other hands or embrace row off the list too.
            RemoveData(DataType::Embrace);
            RemoveData(DataType::Hands);
            return;
        }
        MaskedBallCppRequest::MaskedBallDealActionInvite(id, row->MaskedID, ActionInviteDealOpType::Refuse);
        RemoveRow(row);
        return;
    }
    }
}

void RequestViewController::AddData(DataType type, int32_t maskedID, int32_t duration) {
    _datas.push_back(RequestBroadcastData::Make(type, maskedID, duration));
    ResetList();
    InitTimer();
}

// The argument's type picks the overload: a DataType clears a kind, a plain id clears a member,
// and the scoped enum does not convert to int32_t by itself.
void RequestViewController::RemoveData(DataType type) {
    std::vector<std::shared_ptr<RequestBroadcastData>> found;
    std::copy_if(_datas.begin(), _datas.end(), std::back_inserter(found), [&](const auto& row) { return row->Type == type; });
    for (const auto& row : found) std::erase(_datas, row);
    ResetList();
}

// Rows of every kind about the member go; an id without rows just redraws the list.
void RequestViewController::RemoveData(int32_t maskedID) {
    std::vector<std::shared_ptr<RequestBroadcastData>> found;
    std::copy_if(_datas.begin(), _datas.end(), std::back_inserter(found), [&](const auto& row) { return row->MaskedID == maskedID; });
    for (const auto& row : found) std::erase(_datas, row);
    ResetList();
}

// std::erase compares the pointers, so just this row goes even if another has equal fields. The
// argument must not refer to an element of _datas itself, since erasing shifts the elements.
void RequestViewController::RemoveRow(const std::shared_ptr<RequestBroadcastData>& row) {
    std::erase(_datas, row);
    ResetList();
}

void RequestViewController::ResetList() {
    // _scrollView is a plain pointer kept from OnCreate, so it is used only while the view's own
    // reference still yields a list.
    if (_scrollView != nullptr && _requestView != nullptr && _requestView->ScrollView.Get() != nullptr) _scrollView->ResetList(_datas, 0);
}

void RequestViewController::InitTimer() {
    _runTimer = true;
    auto* host = ViewControllerBehaviour();
    if (host == nullptr) return;
    // Without this a second RunTimer would count beside the first and each row would lose two
    // seconds per second. The restart also begins the one-second wait anew for the rows already
    // listed.
    host->StopAllCoroutines();
    host->StartCoroutine(RunTimer());
}

TesselEngine::Routine RequestViewController::RunTimer() {
    const std::weak_ptr<const char> alive(_alive);
    while (true) {
        co_await TesselEngine::WaitForSeconds(1);
        // The weak pointer is tested first, because _runTimer belongs to the controller and cannot
        // be read once that is gone.
        if (alive.expired() || !_runTimer) co_return;
        std::vector<std::shared_ptr<RequestBroadcastData>> kept;
        for (const auto& row : _datas) {
            // The shared row itself is counted down, so the cells draw the new value. A Duration
            // of 3 becomes 2, then 1, and at the third tick 0, when the row is dropped without an
            // answer being sent.
            if (--row->Duration > 0) kept.push_back(row);
        }
        _datas = std::move(kept);
        ResetList();
        if (_datas.empty()) {
            _runTimer = false;
            co_return;
        }
    }
}

} // namespace QuenFramework::Scenes::MaskedBall::Request
