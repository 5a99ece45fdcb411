// The chat's emoji picker: a list of the room's emojis, one cell each, and a delete button that
// takes the last typed character or emoji key back out of the input.
#pragma once

#include "engine/UI/Button.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/list/ScrollView.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::Emoji {

class EmojiView final : public QuenFramework::Scenes::UI::SceneView {
public:
    [[nodiscard]] static std::string PrefabPath();

    explicit EmojiView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    QuenFramework::UI::RecyclerView::ScrollView* ScrollView = nullptr;
    TesselEngine::Button* DeleteBtn = nullptr;
};

} // namespace QuenFramework::Scenes::MaskedBall::Emoji
