// The mini-map popup: every member of the room as a marker at the member's place, moving with
// the avatar; a tapped marker closes the map and opens the own masked card or the member card.
// Markers of members who leave are hidden and reused for those who come.
//
//   Popup<MiniMap::MiniMapViewController>();
#pragma once

#include "ball/ui/MiniMap/AvatarCell.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "framework/Scenes/ExecuteInSceneLoading.h"
#include "framework/Scenes/UI/SceneViewController.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace QuenFramework::Scenes::MaskedBall::MiniMap {

class MiniMapView;

class MiniMapViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    static void OnSceneLoading(QuenFramework::Scenes::SceneController& controller);
    static constexpr QuenFramework::Scenes::ExecuteInSceneLoading SceneLoadingHooks[] = {{"OnSceneLoading", &OnSceneLoading}};

    [[nodiscard]] MiniMapView* View() const { return _miniMapView; }
    // The marker that shows the member now; null when none does.
    [[nodiscard]] AvatarCell* MarkerOf(int32_t maskedID) const;
    // Every marker made while the map is open, shown or hidden, in creation order.
    [[nodiscard]] std::vector<AvatarCell*> Markers() const;

    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override;

protected:
    void OnCreate(const std::any& param) override;

private:
    void AddAvatar(int32_t maskedID);
    void RemoveAvatar(int32_t maskedID);
    void OnClickAvatar(int32_t maskedID);
    void ResetMarkers();
    AvatarCell* Creator();

    MiniMapView* _miniMapView = nullptr;
    TesselEngine::Ref<TesselEngine::GameObject> _miniMapBg;  // the markers' parent
    std::vector<std::shared_ptr<QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo>> _listMaskedBallMemberInfos;
    std::map<int32_t, TesselEngine::Ref<AvatarCell>> _dictionaryAvatar;  // masked id -> its marker
    std::vector<TesselEngine::Ref<AvatarCell>> _listAvatar;
};

} // namespace QuenFramework::Scenes::MaskedBall::MiniMap
