// The room's add-friend popup screen: the remark field, cancel and confirm.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenFramework::Scenes::MaskedBall::ApplyFriend {

class ApplyFriendView final : public QuenFramework::Scenes::UI::SceneView {
public:
    // Used by both the loading hook and the constructor, so the two must keep agreeing on this
    // name.
    static constexpr const char* Template = "ApplyFriendUI";

    explicit ApplyFriendView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    // These stay empty when the prefab has no such widget; the controller checks each before use.
    TesselEngine::Ref<TesselEngine::Button> CancelButton;
    TesselEngine::Ref<TesselEngine::Button> ConfirmButton;
    TesselEngine::Ref<TesselEngine::InputField> InputField;
};

} // namespace QuenFramework::Scenes::MaskedBall::ApplyFriend
