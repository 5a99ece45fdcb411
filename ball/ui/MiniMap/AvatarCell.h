// One marker of the mini-map: the member's avatar and name at the member's place in the room,
// projected in every physics step onto a 630 x 420 map whose horizontal axis is the room's z
// axis and whose vertical axis is the room's negative x axis. The room's extent comes from the
// scene objects "ScenePosStart" and "ScenePosEnd". A free marker (id 0) is hidden for reuse.
#pragma once

#include "engine/Objects/Vector.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "framework/UI/UriImage.h"

#include <cstdint>

namespace QuenFramework::Scenes::MaskedBall::MiniMap {

class AvatarCell final : public TesselEngine::Behaviour {
public:
    AvatarCell() = default;
    AvatarCell(const AvatarCell& other) : Behaviour(other) {}

    // Follows the member from now on (nothing for id 0; only the id while the room lacks the member).
    void Init(int32_t avatarID);
    // Follows that avatar from now on, scaled by the room's extent as the scene objects give it.
    void Follow(int32_t avatarID, TesselEngine::Transform* avatar);
    // Name and avatar drawn again, when the room holds the member.
    void RefreshAvatar();

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    // Closing also frees the marker: no avatar to follow, id 0.
    void SetIsOpen(bool open);

    [[nodiscard]] int32_t AvatarID() const { return _avatarID; }
    [[nodiscard]] TesselEngine::Button* AvatarBtn() const { return _avatarBtn.Get(); }
    [[nodiscard]] TesselEngine::Text* AvatarNameText() const { return _avatarNameText.Get(); }
    [[nodiscard]] float RatioX() const { return _ratioX; }
    [[nodiscard]] float RatioY() const { return _ratioY; }
    // The marker's place for a room position.
    [[nodiscard]] TesselEngine::Vector2 MapPosition(TesselEngine::Vector3 position) const {
        return {position.z * _ratioY, -(position.x * _ratioX)};
    }
    // One placement step; the physics step runs it.
    void Place();

protected:
    void Awake() override;
    void FixedUpdate() override { Place(); }

private:
    TesselEngine::Ref<TesselEngine::Button> _avatarBtn;
    TesselEngine::Ref<QuenFramework::UI::UriImage> _avatarIcon;
    TesselEngine::Ref<TesselEngine::Text> _avatarNameText;
    TesselEngine::Ref<TesselEngine::RectTransform> _avatarTransform;
    TesselEngine::Ref<TesselEngine::Transform> _avatar;  // the followed avatar; null while free
    TesselEngine::Ref<TesselEngine::Transform> _scenePosStart;
    TesselEngine::Ref<TesselEngine::Transform> _scenePosEnd;
    int32_t _avatarID = 0;
    TesselEngine::Vector2 _mapMaxPos{630, 420};
    float _ratioX = 0;
    float _ratioY = 0;
    bool _isOpen = false;
};

} // namespace QuenFramework::Scenes::MaskedBall::MiniMap
