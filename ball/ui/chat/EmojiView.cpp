/*
 * Binds the emoji picker's list and delete button from its cached prefab by path below the root.
 */
#include "ball/ui/chat/EmojiView.h"

#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Emoji {

namespace {

// Returns null when the root, the child or the component is missing, so users of the view must
// check its pointers.
template <class T>
T* PartAt(TesselEngine::GameObject* root, std::string_view path) {
    auto* child = root != nullptr ? root->transform()->Find(path) : nullptr;
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

} // namespace

std::string EmojiView::PrefabPath() { return QuenGame::PathUtils::MaskedBallUI("Emoji/EmojiUI"); }

EmojiView::EmojiView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PrefabPath())) {
    // The type is written in full because plain ScrollView names the data member inside this
    // class.
    ScrollView = PartAt<QuenFramework::UI::RecyclerView::ScrollView>(GameObject(), "Emoji/ScrollView");
    DeleteBtn = PartAt<TesselEngine::Button>(GameObject(), "Emoji/DeleteBtn");
}

} // namespace QuenFramework::Scenes::MaskedBall::Emoji
