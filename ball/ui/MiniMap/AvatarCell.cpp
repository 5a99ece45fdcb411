/*
 * Binds a marker to a member and moves it over the map. Init looks the member up, draws name,
 * colour and avatar, then hands the avatar's transform to Follow, which works out the two scale
 * factors and opens the marker. From then on Place turns the avatar's position into an anchored
 * position in each physics step, until SetIsOpen(false) drops the avatar and the id. Awake has to
 * come before Init, because Init and Follow read the references it looks up and treat null ones as
 * absent.
 */
#include "ball/ui/MiniMap/AvatarCell.h"

#include "ball/world/player/PlayerController.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Objects/GameObject.h"
#include "framework/Utils/TextUtils.h"

#include <cmath>

namespace QuenFramework::Scenes::MaskedBall::MiniMap {

using namespace ::Modules::MaskedBall;

namespace {

// Gives null unless the room holds the member and its Info() is set, so callers may dereference
// Info() without a check of their own.
PlayerController* MemberOf(int32_t maskedID) {
    PlayerController* member = nullptr;
    return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) && member != nullptr && member->Info() != nullptr ? member : nullptr;
}

// The member name colour of the room's rows and markers: pink for women, teal otherwise.
TesselEngine::Color MemberNameColor(int32_t gender) {
    return gender == 2 ? TesselEngine::Color{255 / 255.0f, 91 / 255.0f, 168 / 255.0f, 1} : TesselEngine::Color{51 / 255.0f, 159 / 255.0f, 168 / 255.0f, 1};
}

// Map units per room metre along one axis; a room without extent on the axis keeps every
// marker on the map's origin there instead of dividing by zero.
float Ratio(float mapUnits, float start, float end) {
    // With ends at -10 and 20 the span is 30, so 630 map units give 21 per metre.
    const float span = std::abs(start) + std::abs(end);
    return span > 0 ? mapUnits / span : 0.0f;
}

TesselEngine::Transform* SceneObject(const char* name) {
    auto* object = TesselEngine::GameObject::Find(name);
    return object != nullptr ? object->transform() : nullptr;
}

} // namespace

void AvatarCell::Awake() {
    _avatarBtn = gameObject()->GetComponent<TesselEngine::Button>();
    _avatarTransform = gameObject()->GetComponent<TesselEngine::RectTransform>();
    if (auto* icon = transform()->Find("AvatarIcon")) _avatarIcon = icon->gameObject()->GetComponent<QuenFramework::UI::UriImage>();
    if (auto* name = transform()->Find("AvatarNameText")) _avatarNameText = name->gameObject()->GetComponent<TesselEngine::Text>();
    _scenePosStart = SceneObject("ScenePosStart");
    _scenePosEnd = SceneObject("ScenePosEnd");
}

void AvatarCell::Init(int32_t avatarID) {
    if (avatarID == 0) return;
    _avatarID = avatarID;
    auto* member = MemberOf(avatarID);
    if (member == nullptr) return;
    // A reused marker still carries the tap handler of its former member; the caller adds the new
    // one after Init.
    if (auto* button = _avatarBtn.Get()) button->onClick().RemoveAllListeners();
    const auto& info = *member->Info();
    if (auto* name = _avatarNameText.Get()) {
        name->SetText(QuenFramework::Utils::TextUtils::EscapeRichText(info.GetName()));
        name->SetColor(MemberNameColor(info.Gender));
    }
    if (auto* icon = _avatarIcon.Get()) MaskedBallUserCardManager::Get().DisplayAvatar(this, icon, avatarID, MaskedBallUserCardManager::AvatarSize::XXSmall);
    Follow(avatarID, member->GameObject() != nullptr ? member->GameObject()->transform() : nullptr);
}

void AvatarCell::Follow(int32_t avatarID, TesselEngine::Transform* avatar) {
    _avatarID = avatarID;
    _avatar = avatar;
    const auto* start = _scenePosStart.Get();
    const auto* end = _scenePosEnd.Get();
    // A missing scene object counts as the origin; with both missing the spans and so both ratios
    // are 0.
    const TesselEngine::Vector3 s = start != nullptr ? start->position() : TesselEngine::Vector3{};
    const TesselEngine::Vector3 e = end != nullptr ? end->position() : TesselEngine::Vector3{};
    // The axes cross over: room x is scaled to the map's height of 420 and room z to its width of
    // 630, matching MapPosition.
    _ratioX = Ratio(_mapMaxPos.y, s.x, e.x);
    _ratioY = Ratio(_mapMaxPos.x, s.z, e.z);
    _isOpen = true;
}

// Leaves the name colour, the followed avatar and the scale as they are.
void AvatarCell::RefreshAvatar() {
    auto* member = MemberOf(_avatarID);
    if (member == nullptr) return;
    if (auto* name = _avatarNameText.Get()) name->SetText(QuenFramework::Utils::TextUtils::EscapeRichText(member->Info()->GetName()));
    if (auto* icon = _avatarIcon.Get()) MaskedBallUserCardManager::Get().DisplayAvatar(this, icon, _avatarID, MaskedBallUserCardManager::AvatarSize::XXSmall);
}

void AvatarCell::SetIsOpen(bool open) {
    _isOpen = open;
    if (open) return;
    _avatar = nullptr;
    _avatarID = 0;
}

void AvatarCell::Place() {
    auto* avatar = _avatar.Get();
    auto* marker = _avatarTransform.Get();
    if (_avatarID == 0 || avatar == nullptr || marker == nullptr || !_isOpen) return;
    marker->SetAnchoredPosition(MapPosition(avatar->position()));
}

} // namespace QuenFramework::Scenes::MaskedBall::MiniMap
