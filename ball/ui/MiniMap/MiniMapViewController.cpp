/*
 * Keeps one marker per member on the open map and reacts to room events. _listAvatar holds the
 * markers made so far and _dictionaryAvatar maps a masked id to the marker in use, so their
 * difference in size tells whether a free one can be reused. OnCreate fills the map from the
 * current members; after that joins and leaves go through AddAvatar and RemoveAvatar, card changes
 * redraw a marker, and ResetMarkers frees them all at once. Markers are hidden rather than
 * destroyed, and an inactive game object is what AddAvatar takes for a free one.
 */
#include "ball/ui/MiniMap/MiniMapViewController.h"

#include "ball/ui/Cards/MemberCardOpener.h"
#include "ball/ui/MiniMap/MiniMapView.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/CppResponse/Model/MaskedBallCardModels.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/Object.h"
#include "framework/Core/EventMessage.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"

namespace QuenFramework::Scenes::MaskedBall::MiniMap {

using namespace ::Modules::MaskedBall;
using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
namespace Model = QuenFramework::API::CppResponse::Model;

void MiniMapViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& controller) {
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(MiniMapView::Template));
    controller.GameObjectCache().TryAddUIPrefab(QuenGame::PathUtils::MaskedBallUI(MiniMapView::MarkerTemplate));
}

void MiniMapViewController::OnCreate(const std::any&) {
    _dictionaryAvatar.clear();
    _listAvatar.clear();
    _listMaskedBallMemberInfos = MaskedBallManager::Get().GetAllMemberInfos();
    auto view = std::make_unique<MiniMapView>(*GameObjectCache());
    // The raw pointer is taken before the view is handed over; moving a unique_ptr does not move
    // the object it owns, so the pointer still fits afterwards.
    _miniMapView = view.get();
    SetContentView(std::move(view));
    // Has to be set before the first AddAvatar, since Creator makes new markers under it and gives
    // up without it.
    _miniMapBg = _miniMapView->MiniMapBG.Get();
    for (const auto& info : _listMaskedBallMemberInfos) AddAvatar(info->MaskedID);
    if (auto* close = _miniMapView->Close.Get()) close->onClick().AddListener([this] { Close(); });
    for (int32_t id : {Events::OnMemberMaskedBallJoin, Events::OnMemberMaskedBallLeave, Events::OnQueryMaskedBallUserCard,
                       Events::OnMemberMaskedBallUserCardChg, Events::OnRefreshSceneNotify, Events::OnJoinMaskedBall}) {
        RegisterEventMessage(id);
    }
}

AvatarCell* MiniMapViewController::MarkerOf(int32_t maskedID) const {
    const auto found = _dictionaryAvatar.find(maskedID);
    return found != _dictionaryAvatar.end() ? found->second.Get() : nullptr;
}

std::vector<AvatarCell*> MiniMapViewController::Markers() const {
    std::vector<AvatarCell*> markers;
    for (const auto& marker : _listAvatar) {
        if (auto* cell = marker.Get()) markers.push_back(cell);
    }
    return markers;
}

void MiniMapViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    SceneViewController::HandleEventMessage(message);
    switch (message.Type) {
    case Events::OnMemberMaskedBallJoin:
        // The pointer form of any_cast gives null when the type differs, so both payload forms,
        // shared pointer and plain value, are tried in turn and anything else is ignored.
        if (const auto* shared = std::any_cast<std::shared_ptr<Model::MaskedBallMemberInfo>>(&message.Data); shared != nullptr && *shared != nullptr) {
            AddAvatar((*shared)->MaskedID);
        } else if (const auto* info = std::any_cast<Model::MaskedBallMemberInfo>(&message.Data)) {
            AddAvatar(info->MaskedID);
        }
        return;
    case Events::OnMemberMaskedBallLeave:
        if (const auto* info = std::any_cast<Model::MaskedBallMemberLeaveInfo>(&message.Data)) RemoveAvatar(info->MaskedID);
        return;
    case Events::OnQueryMaskedBallUserCard:
    case Events::OnMemberMaskedBallUserCardChg: {
        int32_t id = 0;
        if (const auto* card = std::any_cast<Model::MaskedBallUserCardChgInfo>(&message.Data)) {
            id = card->UserID;
        } else if (const auto* master = QuenFramework::Modules::Foundation::MasterManager::TryGet()) {
            // Without a card payload the change is taken to concern the signed-in user; with no
            // master either, id stays 0.
            id = master->UserID();
        }
        if (auto* marker = MarkerOf(id)) marker->RefreshAvatar();
        return;
    }
    case Events::OnRefreshSceneNotify: ResetMarkers(); return;
    case Events::OnJoinMaskedBall:
        _listMaskedBallMemberInfos = MaskedBallManager::Get().GetAllMemberInfos();
        // The dictionary has to be emptied first; otherwise AddAvatar would skip the ids already
        // in it and leave those markers bound to their former avatars.
        ResetMarkers();
        for (const auto& info : _listMaskedBallMemberInfos) AddAvatar(info->MaskedID);
        return;
    default: return;
    }
}

void MiniMapViewController::AddAvatar(int32_t maskedID) {
    if (_dictionaryAvatar.contains(maskedID)) return;
    AvatarCell* marker = nullptr;
    // Each marker in use has one dictionary entry, so a smaller dictionary means a spare: with 5
    // made and 3 in use the first inactive one is shown again, with 5 and 5 a new one is made.
    if (_dictionaryAvatar.size() < _listAvatar.size()) {
        for (const auto& candidate : _listAvatar) {
            auto* cell = candidate.Get();
            if (cell != nullptr && !cell->gameObject()->activeSelf()) {
                marker = cell;
                break;
            }
        }
        if (marker == nullptr) return;
        marker->gameObject()->SetActive(true);
    } else {
        marker = Creator();
        if (marker == nullptr) return;
    }
    marker->Init(maskedID);
    // The listener comes after Init, which would otherwise remove it.
    if (auto* button = marker->AvatarBtn()) button->onClick().AddListener([this, maskedID] { OnClickAvatar(maskedID); });
    _dictionaryAvatar[maskedID] = marker;
}

AvatarCell* MiniMapViewController::Creator() {
    const auto* prefab = GameObjectCache()->GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(MiniMapView::MarkerTemplate));
    auto* parent = _miniMapBg.Get();
    if (prefab == nullptr || parent == nullptr) {
        QuenFramework::Log::QuenLogger::Error("MiniMapViewController: no marker template or map background");
        return nullptr;
    }
    auto* object = TesselEngine::Object::Instantiate(*prefab, parent->transform());
    object->SetActive(true);
    auto* marker = object->AddComponent<AvatarCell>();
    _listAvatar.emplace_back(marker);
    return marker;
}

void MiniMapViewController::RemoveAvatar(int32_t maskedID) {
    auto* marker = MarkerOf(maskedID);
    if (!_dictionaryAvatar.contains(maskedID)) return;
    // The entry goes even when its marker no longer exists, so that the id can be given a new one
    // later.
    _dictionaryAvatar.erase(maskedID);
    if (marker == nullptr) return;
    marker->SetIsOpen(false);
    marker->gameObject()->SetActive(false);
}

void MiniMapViewController::ResetMarkers() {
    for (const auto& [id, entry] : _dictionaryAvatar) {
        if (auto* marker = entry.Get()) {
            marker->SetIsOpen(false);
            marker->gameObject()->SetActive(false);
        }
    }
    // This pass also hides markers that are active without a dictionary entry, so that AddAvatar
    // finds them free.
    for (const auto& entry : _listAvatar) {
        if (auto* marker = entry.Get(); marker != nullptr && marker->gameObject()->activeSelf()) marker->gameObject()->SetActive(false);
    }
    _dictionaryAvatar.clear();
}

void MiniMapViewController::OnClickAvatar(int32_t maskedID) {
    PlayerController* member = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) || member == nullptr || member->Info() == nullptr) return;
    const auto info = member->Info();
    // The member's info is fetched before the map closes. Close must leave this controller usable,
    // because it is still passed on to the card.
    Close();
    MemberCards::OpenMemberCard(*this, info);
}

} // namespace QuenFramework::Scenes::MaskedBall::MiniMap
