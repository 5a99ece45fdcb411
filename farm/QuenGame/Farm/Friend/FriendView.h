// The friend strip of the farm's home page: the signed-in user's own row on top, then one row
// per friend; a tap on a row hands that user's id to the owner's callback (a farm switch).
#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "framework/Scenes/SceneGameObjectCache.h"
#include "framework/Scenes/UI/SceneView.h"
#include "uikit/UI/UriRoundedImage.h"
#include "uikit/list/ScrollView.h"

#include <cstdint>
#include <functional>

namespace QuenGame::Farm::Friend {

class FriendView final : public QuenFramework::Scenes::UI::SceneView {
public:
    static constexpr const char* Template = "Friend/FriendUI";

    explicit FriendView(const QuenFramework::Scenes::SceneGameObjectCache& cache);

    void SetCallback(std::function<void(int32_t userID)> callback) { _callback = std::move(callback); }
    [[nodiscard]] QuenFramework::UI::RecyclerView::ScrollView* ScrollView() const { return _scrollView.Get(); }
    [[nodiscard]] TesselEngine::GameObject* EmptyTextObject() const { return _emptyTextObject.Get(); }

    // The own row, and the strip laid out again from its first row.
    void RefreshView();
    void RefreshMatserView();
    // Once per opening on a friend's farm: that friend's row scrolled into view and selected.
    void ScrollToFriendIndexIfNeed();
    // What the home page does when the friend list changed: the empty text exactly when there
    // is no friend, the rows from the first, then the scroll to the opened friend.
    void ShowFriendList();

private:
    void OnMasterClicked();
    void OnFriendClicked(int index);

    TesselEngine::Ref<QuenFramework::UI::RecyclerView::ScrollView> _scrollView;
    TesselEngine::Ref<QuenFramework::UI::UriRoundedImage> _avatarImage;
    TesselEngine::Ref<TesselEngine::Text> _userNameText;
    TesselEngine::Ref<TesselEngine::Text> _levelText;
    TesselEngine::Ref<TesselEngine::GameObject> _emptyTextObject;
    std::function<void(int32_t)> _callback;
};

} // namespace QuenGame::Farm::Friend
