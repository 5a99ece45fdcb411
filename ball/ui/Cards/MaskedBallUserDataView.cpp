/*
 * Binds the member card's widgets, mostly by fixed path, and runs the more panel by itself. The
 * other buttons get no listener here.
 */
#include "ball/ui/Cards/MaskedBallUserDataView.h"

#include "ball/ui/Cards/CardParts.h"
#include "framework/QuenGame/PathUtils.h"

namespace QuenFramework::Scenes::MaskedBall::UserData {

using Cards::ChildAt;
using Cards::PartAt;

MaskedBallUserDataView::MaskedBallUserDataView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(QuenGame::PathUtils::MaskedBallUI(Template))) {
    const auto* root = GameObject();
    // Paths are exact from the root, so moving an object in the prefab breaks its lookup even if
    // its name stays the same.
    AvatarImage = PartAt<QuenFramework::UI::UriRoundedImage>(root, "ContentView/AvatarImage");
    UserNameText = PartAt<TesselEngine::Text>(root, "ContentView/UserNameLayout/UserNameText");
    ShieldImage = ChildAt(root, "ContentView/UserNameLayout/ShieldImage");
    CloseButton = PartAt<TesselEngine::Button>(root, "ContentView/CloseButton");
    TierButton = PartAt<TesselEngine::Button>(root, "ContentView/TierButton");
    GiftButton = PartAt<TesselEngine::Button>(root, "ContentView/ToolImage/GiftButton");
    AddFriendButton = PartAt<TesselEngine::Button>(root, "ContentView/ToolImage/AddFriendButton");
    LikeButton = PartAt<TesselEngine::Button>(root, "ContentView/ToolImage/LikeButton");
    // Shares the path of LikeButton, since the picture and the button are two components of one
    // object.
    LikeImage = PartAt<TesselEngine::Image>(root, "ContentView/ToolImage/LikeButton");
    ChatButton = PartAt<TesselEngine::Button>(root, "ContentView/ToolImage/ChatButton");
    MoreImage = ChildAt(root, "ContentView/MoreImage");
    DislikeButton = PartAt<TesselEngine::Button>(root, "ContentView/MoreImage/DislikeButton");
    DiceDislikeBtn = PartAt<TesselEngine::Button>(root, "ContentView/MoreImage/DiceDislikeBtn");
    ReportButton = PartAt<TesselEngine::Button>(root, "ContentView/MoreImage/ReportButton");
    ShieldButton = PartAt<TesselEngine::Button>(root, "ContentView/MoreImage/ShieldButton");
    // The label is found by type below the button, not by name; without the button ShieldText
    // stays empty.
    if (auto* shield = ShieldButton.Get()) ShieldText = shield->gameObject()->GetComponentInChildren<TesselEngine::Text>(true);
    // The countdown parts are looked up by name alone, so they are not tied to a place under
    // ContentView.
    TimerImage = GetChild("TimerImage");
    TimerText = GetComponentInChild<TesselEngine::Text>("TimerText");

    // The panel starts closed whatever state the prefab was saved in.
    if (auto* more = MoreImage.Get()) more->SetActive(false);
    if (auto* tier = TierButton.Get()) {
        tier->onClick().AddListener([this] {
            // Flips the panel's own flag: the first click finds false and opens it, the second
            // finds true and closes it.
            if (auto* more = MoreImage.Get()) more->SetActive(!more->activeSelf());
        });
    }
}

} // namespace QuenFramework::Scenes::MaskedBall::UserData
