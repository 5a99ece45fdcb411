// The farm's add-friend dialog: a remark to send with the request, confirm and cancel.
#pragma once

#include "engine/UI/Button.h"
#include "engine/UI/InputField.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"

namespace QuenGame::Farm::Friend {

class ApplyFriendView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Friend/ApplyFriendUI";

    explicit ApplyFriendView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    TesselEngine::Ref<TesselEngine::Button> CloseButton;
    TesselEngine::Ref<TesselEngine::Button> ConfirmButton;
    TesselEngine::Ref<TesselEngine::InputField> InputField;
};

} // namespace QuenGame::Farm::Friend
