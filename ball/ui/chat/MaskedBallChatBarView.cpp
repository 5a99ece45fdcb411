/*
 * Binds the chat bar's controls from its prefab and keeps the on and off state of the microphone
 * and speaker buttons. The constructor looks the parts up once, and a part that is not found stays
 * null, which the methods here check. A tap on either switch flips its flag, changes the picture
 * and then tells the listener.
 */
#include "ball/ui/chat/MaskedBallChatBarView.h"

#include "engine/Objects/Transform.h"
#include "framework/App.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/UI/UIImageLoader.h"

namespace QuenFramework::Scenes::MaskedBall {

namespace {

// Find takes a path relative to the root, so only a child at that exact place is found; a null
// root or no match gives null.
TesselEngine::GameObject* At(TesselEngine::GameObject* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    auto* child = root->transform()->Find(path);
    return child != nullptr ? child->gameObject() : nullptr;
}

template <class T>
T* PartAt(TesselEngine::GameObject* root, std::string_view path) {
    auto* child = At(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

} // namespace

std::string MaskedBallChatBarView::PrefabPath() { return QuenGame::PathUtils::MaskedBallUI("Chitchat/ChatToolUI"); }

MaskedBallChatBarView::MaskedBallChatBarView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PrefabPath())) {
    auto* root = GameObject();
    InputMessage = GetComponentInChild<TesselEngine::InputField>("InputMessage");
    SendButton = PartAt<TesselEngine::Button>(root, "InputMessageBG/Group2/SendButton");
    EmojiButton = GetComponentInChild<TesselEngine::Button>("EmojiButton");
    ActionButton = GetComponentInChild<TesselEngine::Button>("ActionButton");
    MicButton = GetComponentInChild<TesselEngine::Button>("MicButton");
    SpeakerButton = GetComponentInChild<TesselEngine::Button>("SpeakButton");
    if (ActionButton != nullptr) ActionButtonMask = ActionButton->GetComponent<QuenFramework::UI::UriImage>();
    // The cast gives null if the input field's transform is not a RectTransform.
    if (InputMessage != nullptr) InputMessageRect = dynamic_cast<TesselEngine::RectTransform*>(InputMessage->transform());
    InputMessageBG = GetComponentInChild<TesselEngine::RectTransform>("InputMessageBG");
    PrivateChat = PartAt<TesselEngine::RectTransform>(root, "InputMessageBG/Group1/PrivateChat");
    PartnerNameText = GetComponentInChild<TesselEngine::Text>("PartnerNameText");
    Group1 = PartAt<TesselEngine::RectTransform>(root, "InputMessageBG/Group1");
    Group2 = PartAt<TesselEngine::RectTransform>(root, "InputMessageBG/Group2");
    exitPrivateChatBtn = GetComponentInChild<TesselEngine::Button>("ExitPrivateChatBtn");
    DisableSendMsg = GetComponentInChild<TesselEngine::Button>("DisableSendMsg");
    Placeholder = GetComponentInChild<TesselEngine::Text>("Placeholder");
    // Links the field to its own child named Text, searched below the field and not from the root;
    // without such a child the field keeps the text component it had.
    if (InputMessage != nullptr) {
        if (auto* shown = PartAt<TesselEngine::Text>(InputMessage->gameObject(), "Text")) InputMessage->SetTextComponent(shown);
    }
    // Both buttons start hidden, whatever the prefab says, until other code shows them.
    if (exitPrivateChatBtn != nullptr) exitPrivateChatBtn->gameObject()->SetActive(false);
    if (DisableSendMsg != nullptr) DisableSendMsg->gameObject()->SetActive(false);
}

// Looked up on every call and null without the group or its component, so callers must check the
// result.
TesselEngine::HorizontalLayoutGroup* MaskedBallChatBarView::Group1Layout() const {
    return Group1 != nullptr ? Group1->GetComponent<TesselEngine::HorizontalLayoutGroup>() : nullptr;
}

TesselEngine::HorizontalLayoutGroup* MaskedBallChatBarView::Group2Layout() const {
    return Group2 != nullptr ? Group2->GetComponent<TesselEngine::HorizontalLayoutGroup>() : nullptr;
}

TesselEngine::CanvasGroup* MaskedBallChatBarView::ExitPrivateChatGroup() const {
    return exitPrivateChatBtn != nullptr ? exitPrivateChatBtn->GetComponent<TesselEngine::CanvasGroup>() : nullptr;
}

// Without a loader or a UriImage on the button the old picture stays, but the caller's flag has
// already changed and its action still runs.
void MaskedBallChatBarView::ShowSwitch(TesselEngine::Button* button, const char* texture) const {
    auto* loader = App::Current().UIImageLoader();
    auto* image = button != nullptr ? button->GetComponent<QuenFramework::UI::UriImage>() : nullptr;
    if (loader == nullptr || image == nullptr) return;
    loader->DisplaySprite(ViewBehaviour(), image, QuenGame::PathUtils::MaskedBallTexture(texture), nullptr);
}

// The callback receives the new state, where true means closed: with _isMicClose false, a tap sets
// it to true, shows MicClosedTexture and calls action(true). Call this once per view, because a
// second listener would flip the same flag back on the same tap.
void MaskedBallChatBarView::AddMicListener(std::function<void(bool)> action) {
    if (MicButton == nullptr) return;
    MicButton->onClick().AddListener([this, action = std::move(action)] {
        _isMicClose = !_isMicClose;
        ShowSwitch(MicButton, _isMicClose ? MicClosedTexture : MicOpenTexture);
        if (action) action(_isMicClose);
    });
}

// Works like AddMicListener with a flag of its own, so muting the speaker leaves the microphone
// state alone. The listener captures this and must not run after the view is gone.
void MaskedBallChatBarView::AddSpeakerListener(std::function<void(bool)> action) {
    if (SpeakerButton == nullptr) return;
    SpeakerButton->onClick().AddListener([this, action = std::move(action)] {
        _isSpeakClose = !_isSpeakClose;
        ShowSwitch(SpeakerButton, _isSpeakClose ? SpeakClosedTexture : SpeakOpenTexture);
        if (action) action(_isSpeakClose);
    });
}

} // namespace QuenFramework::Scenes::MaskedBall
