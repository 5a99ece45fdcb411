/*
 * Keeps a member's name plate over the avatar's head and runs the short-lived marks on it.
 * Initialize must come first, since the other methods work through the references it finds and
 * skip those that are missing. Update counts down the speaking icon, moves the plate and turns it
 * with the camera. The chat bubble is hidden by a coroutine on the avatar's component instead, so
 * its time does not depend on Update.
 */
#include "ball/world/player/PlayerHead.h"

#include "ball/world/config/EmojiManager.h"
#include "engine/Rendering/Camera.h"
#include "engine/Time/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/Screen.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/Utils/TextUtils.h"

#include <algorithm>

namespace Modules::MaskedBall {

using QuenFramework::Utils::TextUtils;
using TesselEngine::Vector3;

namespace {

// A null root or a path that is not found gives null, so callers can pass on an unresolved plate
// without a check.
template <class T>
T* ComponentAt(TesselEngine::Transform* root, std::string_view path) {
    auto* found = root != nullptr ? root->Find(path) : nullptr;
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

TesselEngine::GameObject* ObjectAt(TesselEngine::Transform* root, std::string_view path) {
    auto* found = root != nullptr ? root->Find(path) : nullptr;
    return found != nullptr ? found->gameObject() : nullptr;
}

bool IsPortrait() { return TesselEngine::Screen::width() < TesselEngine::Screen::height(); }

// The search resumes behind the inserted text, so a replacement that contains the key is not
// replaced again: "a" to "[a]" turns "aa" into "[a][a]". An empty key would match without end,
// hence the early return.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

} // namespace

void PlayerHead::Initialize(TesselEngine::Behaviour& playerBehavior) {
    _playerBehavior = &playerBehavior;
    if (const auto* camera = TesselEngine::Camera::main()) _mainCamTransform = camera->transform();
    auto* plate = playerBehavior.transform()->Find(HeadIconPath);
    _cachedTransform = plate;
    _headTransform = plate;
    if (plate == nullptr) return;
    _textMeshNameBtn = ComponentAt<TesselEngine::Button>(plate, "Canvas/Name");
    _shieldImage = ObjectAt(plate, "Canvas/Name/ShieldImage");
    _textShow = ComponentAt<TesselEngine::Text>(plate, "Canvas/ChatShow/Text");
    _chatShow = ObjectAt(plate, "Canvas/ChatShow");
    // The bone path starts at the plate's parent, not at the plate itself.
    if (auto* parent = plate->parent()) _headNubTransform = parent->Find(HeadNubPath);
    if (auto* bubble = _chatShow.Get()) bubble->SetActive(false);
    FindSpeakingIcon();
    UpdateChatShow();
}

// Once the icon is found, later calls return at once, so a new name set by SetHeadIcon does not
// hide an icon that is showing.
void PlayerHead::FindSpeakingIcon() {
    if (_spriteRenderer != nullptr) return;
    _spriteRenderer = ComponentAt<TesselEngine::Image>(_cachedTransform.Get(), "Canvas/Name/Icon");
    if (auto* icon = _spriteRenderer.Get()) icon->gameObject()->SetActive(false);
}

void PlayerHead::Update(bool isWalking) {
    if (_playerBehavior == nullptr) return;
    // A turn of the screen while the bubble is hidden is caught by the first Update after it
    // shows, because _isPortrait still holds the old orientation.
    if (auto* bubble = _chatShow.Get(); bubble != nullptr && bubble->activeSelf() && IsPortrait() != _isPortrait) UpdateChatShow();

    if (_animationDuration > 0) {
        _animationDuration -= static_cast<float>(TesselEngine::Time::deltaTime());
        if (_animationDuration <= 0) {
            _animationDuration = 0;
            if (auto* icon = _spriteRenderer.Get()) icon->gameObject()->SetActive(false);
        }
    }

    auto* plate = _cachedTransform.Get();
    if (plate == nullptr) return;
    if (const auto* nub = _headNubTransform.Get()) {
        const Vector3 top = nub->position();
        if (isWalking) {
            // Centred over the avatar's feet, following only the head's height.
            Vector3 at = plate->position();
            at.y = top.y + HeadGap;
            plate->SetPosition(at);
            // Read back after the world height is set, so that clearing x and z keeps the new
            // height under an upright parent.
            Vector3 local = plate->localPosition();
            local.x = 0;
            local.z = 0;
            plate->SetLocalPosition(local);
        } else {
            // Otherwise the plate takes the bone's x and z too and so follows a leaning pose; a
            // head top at y = 1.7 puts it at 1.9.
            plate->SetPosition(top + Vector3::up() * HeadGap);
        }
    }
    // Copying the camera's rotation, rather than looking at its position, keeps the plate parallel
    // to the screen even near the edges.
    if (const auto* camera = _mainCamTransform.Get()) plate->SetRotation(camera->rotation());
}

void PlayerHead::SetHeadIcon(const QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo& info) {
    if (_textMeshName == nullptr) _textMeshName = ComponentAt<TesselEngine::Text>(_cachedTransform.Get(), "Canvas/Name");
    // Escaped before the colour is added, so that the colour's own mark-up is not escaped with it.
    if (auto* name = _textMeshName.Get()) name->SetText(TextUtils::SetNameColor(info.Gender, TextUtils::EscapeRichText(info.GetName())));
    if (auto* button = _textMeshNameBtn.Get()) {
        // A repeated call would otherwise stack listeners and post several events for one tap. The
        // new listener holds a copy of the id, so it does not depend on info staying alive.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([maskedID = static_cast<int>(info.MaskedID)] {
            if (auto* bus = QuenFramework::App::Current().EventBus()) {
                bus->Post(QuenFramework::Core::EventMessage(QuenFramework::Modules::EventMsgTypes::MaskedBall::OnClick3DName, maskedID));
            }
        });
    }
    FindSpeakingIcon();
}

void PlayerHead::SetShieldIcon(bool show) {
    if (auto* shield = _shieldImage.Get()) shield->SetActive(show);
}

void PlayerHead::PlaySpeakAnimaiton() {
    auto* icon = _spriteRenderer.Get();
    const auto* plate = _cachedTransform.Get();
    if (_playerBehavior == nullptr || icon == nullptr || plate == nullptr || !plate->gameObject()->activeSelf()) return;
    // Restarts the time instead of adding to it: a second call after 0.3 s leaves 0.5 s, not 0.7
    // s.
    _animationDuration = SpeakSeconds;
    icon->gameObject()->SetActive(true);
}

void PlayerHead::ChatShow(std::string_view value) {
    auto* owner = _playerBehavior.Get();
    if (owner == nullptr) return;
    // The earlier routine would otherwise still hide the bubble at its own end: a line arriving 2
    // s after another would vanish after 1 s.
    if (_chatShowRoutine.IsValid()) owner->StopCoroutine(_chatShowRoutine);
    _chatShowRoutine = owner->StartCoroutine(ChatShowRoutine(std::string(value)));
}

std::string PlayerHead::ChatText(std::string_view value) {
    // Escaped first, so a line cannot open tags or pictures of its own; an emoji's key is then
    // looked for in its escaped form, which is how it stands in the escaped line.
    std::string text = TextUtils::EscapeRichText(value);
    for (const auto& emoji : EmojiManager::Get().GetEmojis()) ReplaceAll(text, TextUtils::EscapeRichText(emoji.Name), "[" + emoji.Image + "]");
    return text;
}

// Takes the text by value because the coroutine outlives the call that starts it, when a view
// could point at text already gone.
TesselEngine::Routine PlayerHead::ChatShowRoutine(std::string value) {
    const std::string text = ChatText(value);
    auto* bubble = _chatShow.Get();
    auto* label = _textShow.Get();
    if (bubble == nullptr || label == nullptr) co_return;
    bubble->SetActive(true);
    label->SetText(text);
    // The layout is brought up to date before the width is read, so the bubble fits the new line.
    // Short lines keep their own width, while one of 2600 is held to 2000.
    TesselEngine::Canvas::ForceUpdateCanvases();
    if (auto* layout = label->GetComponent<TesselEngine::LayoutElement>()) layout->preferredWidth = std::min(label->preferredWidth(), MaxChatWidth);
    co_await TesselEngine::WaitForSeconds(ChatSeconds);
    // Fetched again because the bubble may have been destroyed during the wait.
    if (auto* shown = _chatShow.Get()) shown->SetActive(false);
}

void PlayerHead::UpdateChatShow() {
    _isPortrait = IsPortrait();
    const float scale = _isPortrait ? PortraitScale : LandscapeScale;
    if (auto* bubble = _chatShow.Get()) bubble->transform()->SetLocalScale({scale, scale, 1});
}

} // namespace Modules::MaskedBall
