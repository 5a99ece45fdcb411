/*
 * Ties the room's member list to room events. OnSceneLoading registers the cell type and caches
 * the prefab, which OnCreate then uses to build the view before it hooks up the list, the button,
 * the turn callbacks and the events. Depending on its type, an event rebuilds the list from
 * MaskedBallManager, refreshes the count, lights speaking indicators or clears the cell map. As
 * cells are filled, OnCellUpdateContent records in _speakAnimations which cell shows which masked
 * id, and OnSpeaking finds the cell to light there.
 */
#include "ball/ui/Member/MaskedBallMemberViewController.h"

#include "ball/ui/Cards/MemberCardOpener.h"
#include "ball/ui/MaskedBallSceneController.h"
#include "ball/ui/Member/MaskedBallMemberView.h"
#include "ball/ui/Member/MaskedMemberListCell.h"
#include "ball/ui/MiniMap/MiniMapViewController.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/player/PlayerHead.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppResponse/Model/MaskedBall/DiceGameModels.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "comm/API/CppResponse/Model/MaskedBallSmsModels.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Templates/ComponentRegistry.h"
#include "framework/Core/EventMessage.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "framework/Scenes/SceneControllerManager.h"
#include "framework/Scenes/UI/SceneViewControllerStack.h"
#include "framework/Utils/Format.h"
#include "uikit/list/ScrollView.h"

#include <algorithm>

namespace QuenFramework::Scenes::MaskedBall::Member {

using namespace ::Modules::MaskedBall;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
namespace Model = QuenFramework::API::CppResponse::Model;

namespace {

// Gives a member back only when the manager finds the id, the pointer is set and Info() is
// present, so callers may dereference Info() without a test of their own.
PlayerController* MemberOf(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) && member != nullptr && member->Info() != nullptr ? member : nullptr;
}

} // namespace

void MaskedBallMemberViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    auto& registry = TesselEngine::ComponentRegistry::Current();
    // A name that is registered already is left alone, so this hook can run again for a later
    // scene load.
    if (!registry.IsRegistered("MaskedMemberListCell")) registry.Register<MaskedMemberListCell>("MaskedMemberListCell");
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(MaskedBallMemberView::Template));
}

void MaskedBallMemberViewController::OnCreate(const std::any&) {
    const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet();
    // Without a master the id is 0, and OnSpeaking then treats no speaker as the own member unless
    // its id is 0 too.
    _masterID = master != nullptr ? master->UserID() : 0;
    auto view = std::make_unique<MaskedBallMemberView>(*GameObjectCache());
    // The raw pointer has to be taken before the move, because view is null afterwards.
    // SetContentView receives the ownership; _memberView merely observes.
    _memberView = view.get();
    SetContentView(std::move(view));
    // The list may still draw in the frame the room's interface goes away: its callbacks find the
    // controller gone then.
    const std::weak_ptr<const char> alive(_alive);
    if (auto* list = _memberView->ScrollView.Get()) {
        list->OnCellClicked([this, alive](QuenFramework::UI::RecyclerView::BaseViewCell* cell, int index) {
            if (!alive.expired()) OnMemberClick(cell, index);
        });
        list->OnCellUpdateContent([this, alive](QuenFramework::UI::RecyclerView::BaseViewCell* cell, const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
            if (!alive.expired()) OnCellUpdateContent(cell, record);
        });
    }
    if (auto* button = _memberView->MemberCountImage.Get()) button->onClick().AddListener([this] { OnMiniMapClick(); });
    // HandleEventMessage has a case for each of these ids. An id that gets a new case there has to
    // be registered here as well.
    for (int32_t id : {Events::OnRefreshSceneNotify, Events::OnJoinMaskedBall, Events::OnMemberMaskedBallJoin, Events::OnMemberMaskedBallLeave,
                       Events::OnMemberMaskedBallSpeaking, Events::OnMemberMaskedBallUserCardChg, Events::OnQueryMaskedBallUserCard,
                       Events::OnShieldMaskedBallSpeaker, Events::OnMemberMaskedBallListenList, Events::OnMemberMaskedBallDiceGameAction}) {
        RegisterEventMessage(id);
    }
    if (auto* adapt = _memberView->Adapt.Get()) {
        adapt->onLandscapeAction = [this, alive] {
            if (!alive.expired()) ResetList();
        };
        adapt->onPortraitAction = [this, alive] {
            if (!alive.expired()) ResetList();
        };
    }
}

MaskedMemberListCell* MaskedBallMemberViewController::CellOf(int32_t maskedID) const {
    // Uses find rather than operator[], so asking about a member without a cell adds no entry to
    // the map.
    const auto found = _speakAnimations.find(maskedID);
    return found != _speakAnimations.end() ? found->second.Get() : nullptr;
}

void MaskedBallMemberViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    SceneViewController::HandleEventMessage(message);
    switch (message.Type) {
    case Events::OnMemberMaskedBallDiceGameAction: OnDiceGameAction(message.Data); return;
    case Events::OnJoinMaskedBall:
    case Events::OnMemberMaskedBallJoin: RefreshCount(); return;
    case Events::OnMemberMaskedBallListenList:
    case Events::OnShieldMaskedBallSpeaker:
    case Events::OnQueryMaskedBallUserCard:
    case Events::OnMemberMaskedBallUserCardChg:
        // With no listening member left, the scroll position goes back to 0 before the empty list
        // is set.
        if (MaskedBallManager::Get().GetListenMembers().empty()) {
            if (auto* list = _memberView->ScrollView.Get()) list->SetHorizontalNormalizedPosition(0);
        }
        ResetList();
        return;
    case Events::OnMemberMaskedBallLeave:
        // The pointer form of any_cast yields null for another payload type instead of throwing,
        // so the list and count are refreshed even then. Erasing the entry first stops CellOf from
        // answering for the member who left.
        if (const auto* info = std::any_cast<Model::MaskedBallMemberLeaveInfo>(&message.Data)) _speakAnimations.erase(info->MaskedID);
        ResetList();
        RefreshCount();
        return;
    // Drops every id-to-cell pair; the map fills again as OnCellUpdateContent runs for newly
    // filled cells.
    case Events::OnRefreshSceneNotify: _speakAnimations.clear(); return;
    case Events::OnMemberMaskedBallSpeaking: OnSpeaking(message.Data); return;
    default: return;
    }
}

void MaskedBallMemberViewController::OnDiceGameAction(const std::any& data) {
    const auto* action = std::any_cast<Model::MaskedBall::DiceGameActionInfo>(&data);
    if (action == nullptr) return;
    auto* member = MemberOf(action->UserID);
    if (member == nullptr) return;
    // This must stay a reference: the flags are written into the member's own info, and a copy
    // would lose them.
    auto& info = *member->Info();
    using Type = Model::MaskedBall::DiceGameActionType;
    // The two flags are independent. A member who enters the area and then joins has both set, and
    // Stand clears just the game flag, so the sofa flag remains until ExitDiceArea. Other action
    // types change no flag but still reset the list.
    switch (action->Type) {
    case Type::ReadyGame:
    case Type::JoinGame:
    case Type::StartGame: info.IsInDiceGame = true; break;
    case Type::EnterDiceArea: info.IsInSofaArea = true; break;
    case Type::ExitDiceArea: info.IsInSofaArea = false; break;
    case Type::Stand: info.IsInDiceGame = false; break;
    default: break;
    }
    ResetList();
}

// Lights the indicator on the head in the world and on the list cell for speakers this user can
// hear. Unknown and shielded members are skipped, as are members outside the listen list, with one
// exception for the own member.
void MaskedBallMemberViewController::OnSpeaking(const std::any& data) {
    const auto* speaking = std::any_cast<Model::MaskedBallSpeakingInfo>(&data);
    if (speaking == nullptr || !speaking->List) return;
    const auto& room = MaskedBallManager::Get();
    const auto& listen = room.ListenMembers();
    for (const auto& speaker : *speaking->List) {
        auto* member = MemberOf(speaker.Uid);
        if (member == nullptr || member->Info()->IsShield) continue;
        // The own member counts as heard whenever anyone is on the listen list, even when absent
        // from it. With own id 7 and listen list {3, 5}, speakers 7 and 3 pass while 9 is skipped;
        // with an empty list nobody passes.
        const bool ownWhileListening = speaker.Uid == _masterID && !listen.empty();
        const bool listening = std::find(listen.begin(), listen.end(), speaker.Uid) != listen.end();
        if (!ownWhileListening && !listening) continue;
        // Head and cell are tested separately, since a member whom no cell shows at the moment can
        // still have a head to animate.
        if (auto* head = member->PlayerHead()) head->PlaySpeakAnimaiton();
        if (auto* cell = CellOf(speaker.Uid)) cell->PlaySpeakAnimaiton();
    }
}

void MaskedBallMemberViewController::OnMemberClick(QuenFramework::UI::RecyclerView::BaseViewCell*, int index) {
    // The list is read afresh and may have changed since the cells were drawn, so the index is
    // checked against its present size. With three members, 0 to 2 open a card while -1 and 3 are
    // ignored.
    const auto members = MaskedBallManager::Get().GetListenMembers();
    if (index < 0 || static_cast<size_t>(index) >= members.size()) return;
    MemberCards::OpenMemberCard(*this, members[static_cast<size_t>(index)]);
}

void MaskedBallMemberViewController::OnCellUpdateContent(QuenFramework::UI::RecyclerView::BaseViewCell* cell,
                                                         const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto info = std::dynamic_pointer_cast<Model::MaskedBallMemberInfo>(record);
    auto* memberCell = dynamic_cast<MaskedMemberListCell*>(cell);
    if (!info || memberCell == nullptr) return;
    // A pooled cell that showed someone else before shows this member now.
    std::erase_if(_speakAnimations, [&](const auto& entry) { return entry.second.Get() == memberCell; });
    // When a cell passes from member 3 to member 8, its entry under 3 is already erased and 8 now
    // points to it. Were the old entry kept, a speaking notice for 3 would light the indicator
    // beside member 8.
    _speakAnimations[info->MaskedID] = memberCell;
}

// Works as a toggle: the first tap pops up the mini-map, and a tap while this controller contains
// it closes the top entry of the room's stack. The stack must be tested for emptiness before Peek.
void MaskedBallMemberViewController::OnMiniMapClick() {
    if (!Contains<MiniMap::MiniMapViewController>()) {
        Popup<MiniMap::MiniMapViewController>();
        return;
    }
    auto* scene = QuenFramework::Scenes::SceneControllerManager::Get<MaskedBallSceneController>();
    if (scene == nullptr || scene->ViewControllerStack() == nullptr || scene->ViewControllerStack()->IsEmpty()) return;
    scene->ViewControllerStack()->Peek().Close();
}

// Reads the members from the manager on each call, so a handler has to change member data before
// it calls this, as OnDiceGameAction does.
void MaskedBallMemberViewController::ResetList() {
    if (auto* list = _memberView->ScrollView.Get()) list->ResetList(MaskedBallManager::Get().GetListenMembers(), 0);
}

void MaskedBallMemberViewController::RefreshCount() {
    auto* text = _memberView->CountText.Get();
    if (text == nullptr) return;
    // The number is MemberCount(), not the length of the listen list, so the two can differ. For
    // 12 members the text is 12 followed directly by the localized unit.
    text->SetText(QuenFramework::Utils::Format("{0}{1}", MaskedBallManager::Get().MemberCount(), QuenFramework::LocalizedString::Get("masked_ball_person_unit")));
}

} // namespace QuenFramework::Scenes::MaskedBall::Member
