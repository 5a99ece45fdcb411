/*
 * Fills one pooled list cell from a member record and times its speaking indicator. Initialize
 * finds the parts once and wires the click; UpdateContent then runs for each record the cell is
 * given and must reset whatever the previous member left behind. Clicks and content updates go out
 * through the callbacks in DataContext, while PlaySpeakAnimaiton starts a countdown that Update
 * runs down.
 */
#include "ball/ui/Member/MaskedMemberListCell.h"

#include "ball/world/props/MaskedBallUserCardManager.h"
#include "comm/API/CppResponse/Model/MaskedBallJoinModels.h"
#include "engine/Objects/Transform.h"
#include "engine/Time/Time.h"
#include "framework/Utils/TextUtils.h"

#include <string>

namespace QuenFramework::Scenes::MaskedBall::Member {

using namespace ::Modules::MaskedBall;
using QuenFramework::Utils::TextUtils;

namespace {

TesselEngine::GameObject* ChildAt(TesselEngine::Transform* root, const char* path) {
    auto* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->gameObject() : nullptr;
}

// Returns null when the child or the component is missing; the Ref then stays empty and later
// updates skip that part.
template <typename T>
T* PartAt(TesselEngine::Transform* root, const char* path) {
    auto* child = ChildAt(root, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void Show(const TesselEngine::Ref<TesselEngine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

} // namespace

void MaskedMemberListCell::Initialize() {
    auto* root = transform();
    _userNameText = PartAt<TesselEngine::Text>(root, "UserNameLayout/UserNameText");
    _shieldImage = ChildAt(root, "UserNameLayout/ShieldImage");
    _avatarImage = PartAt<QuenFramework::UI::UriImage>(root, "AvatarImage");
    _isSpeak = ChildAt(root, "AvatarImage/IsSpeak");
    _sofaImage = ChildAt(root, "AvatarImage/SofaImage");
    _gameImage = ChildAt(root, "AvatarImage/GameImage");
    _sortIcon = ChildAt(root, "AvatarImage/SortIcon");
    _sortText = PartAt<TesselEngine::Text>(root, "AvatarImage/SortIcon/SortText");
    if (auto* button = gameObject()->GetComponent<TesselEngine::Button>()) {
        button->onClick().AddListener([this] {
            if (DataContext != nullptr && DataContext->OnCellClicked) DataContext->OnCellClicked(this, Index());
        });
    }
}

void MaskedMemberListCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto info = std::dynamic_pointer_cast<QuenFramework::API::CppResponse::Model::MaskedBallMemberInfo>(record);
    if (!info) return;
    _maskedID = info->MaskedID;
    // The cell may have been lit for the member it showed before, so both the timer and the
    // indicator are cleared.
    _speakTime = 0;
    Show(_isSpeak, false);
    // Another member's name may hold tag marks of its own: they must read as text in the colour tag.
    if (auto* name = _userNameText.Get()) name->SetText(TextUtils::SetNameColor(info->Gender, TextUtils::EscapeRichText(info->GetName())));
    Show(_shieldImage, info->IsShield);
    if (auto* avatar = _avatarImage.Get()) {
        MaskedBallUserCardManager::Get().DisplayAvatar(this, avatar, info->MaskedID, MaskedBallUserCardManager::AvatarSize::XSmall);
    }
    Show(_gameImage, info->IsInDiceGame);
    // The dice-game mark takes precedence: with both flags set, the sofa mark is hidden.
    Show(_sofaImage, !info->IsInDiceGame && info->IsInSofaArea);
    // Passes the cell itself along with the record, which lets the receiver map the member to this
    // cell.
    if (DataContext != nullptr && DataContext->OnCellUpdateContent) DataContext->OnCellUpdateContent(this, record);
    // Orders 1 and 99 are shown, 0 and 100 are not. Outside the range the label keeps its old
    // text, which is harmless because the icon that is its parent is hidden.
    const bool numbered = info->OrderIndex >= 1 && info->OrderIndex <= 99;
    Show(_sortIcon, numbered);
    if (auto* text = _sortText.Get(); text != nullptr && numbered) text->SetText(std::to_string(info->OrderIndex));
}

void MaskedMemberListCell::PlaySpeakAnimaiton() {
    // A hidden cell leaves the timer untouched as well, so it does not appear already lit when it
    // is shown later.
    if (!gameObject()->activeInHierarchy()) return;
    Show(_isSpeak, true);
    // Sets the time instead of adding to it: a notice arriving with 0.2 seconds left gives 0.5
    // again, not 0.7.
    _speakTime = SpeakSeconds;
}

bool MaskedMemberListCell::IsSpeaking() const {
    const auto* indicator = _isSpeak.Get();
    return indicator != nullptr && indicator->activeSelf();
}

void MaskedMemberListCell::Update() {
    // At zero or below nothing is running, so the indicator is switched off once per run. From 0.5
    // with frames of 0.2 seconds, the time goes to 0.3, 0.1 and then below zero, where the
    // indicator is hidden.
    if (_speakTime <= 0) return;
    _speakTime -= static_cast<float>(TesselEngine::Time::deltaTime());
    if (_speakTime <= 0) Show(_isSpeak, false);
}

} // namespace QuenFramework::Scenes::MaskedBall::Member
