// The floating "point" and "charm" gains over a room avatar that receives a gift or a bought
// wine: two 3D texts ("Point" and "Charm" under the avatar's gift-charm plate) that rise 0.3 m in
// 0.4 s, then empty and drop back. Between gains the plate turns about the vertical axis to face
// the camera. Driven by the avatar's component; main thread only.
//
//   charm.Initialize(avatar->transform()->Find("giftCharam")->gameObject());
//   charm.PlayGiftCharam(5, 10);   // "Charm+5", "Points+10"
#pragma once

#include "engine/Objects/GameObject.h"
#include "engine/Objects/Object.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/TextMesh.h"
#include "engine/Tween/Tween.h"

#include <memory>

namespace Modules::MaskedBall {

class PlayerGiftCharm final {
public:
    static constexpr float RiseHeight = 0.3f;
    static constexpr float RiseSeconds = 0.4f;

    // Takes the main camera as it is now; the room's avatars exist only while its camera does.
    void Initialize(TesselEngine::GameObject* giftCharam);
    // The per-frame step: faces the camera unless the plate is behind it.
    void Update();
    void PlayGiftCharam(int charm, int point);
    // Stops a running rise and drops the plate.
    void Unload();

private:
    TesselEngine::Ref<TesselEngine::Transform> _mainCamTransform;
    TesselEngine::Ref<TesselEngine::Transform> _transform;
    TesselEngine::Ref<TesselEngine::TextMesh> _point;
    TesselEngine::Ref<TesselEngine::TextMesh> _charm;
    std::shared_ptr<TesselEngine::Tweening::Tween> _rise;  // the running rise, if any
    TesselEngine::Vector3 _restPosition;                   // where the plate returns after a rise
};

} // namespace Modules::MaskedBall
