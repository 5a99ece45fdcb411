/*
 * Draws one request row and passes its answer on. Initialize looks up the parts by path and wires
 * the two buttons; UpdateContent then redraws the same cell for whichever row the list hands it,
 * joining the row's kind and time with the member's name, gender and avatar from the room. A tap
 * goes through Report to the callback in DataContext, so the cell itself neither changes the row
 * nor sends a request.
 */
#include "ball/ui/Request/RequestCell.h"

#include "ball/ui/Request/RequestBroadcastData.h"
#include "ball/world/player/PlayerController.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "engine/Objects/Transform.h"
#include "framework/App.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/TextUtils.h"

namespace QuenFramework::Scenes::MaskedBall::Request {

using namespace ::Modules::MaskedBall;

namespace {

// Null when the root is null or the path leads nowhere; each use checks for it, so a prefab
// lacking one part still shows the others.
template <typename T>
T* PartAt(TesselEngine::Transform* root, const char* path) {
    auto* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
}

// The member name colour of the room's rows and cards: pink for women, teal otherwise.
TesselEngine::Color MemberNameColor(int32_t gender) {
    return gender == 2 ? TesselEngine::Color{255 / 255.0f, 91 / 255.0f, 168 / 255.0f, 1} : TesselEngine::Color{51 / 255.0f, 159 / 255.0f, 168 / 255.0f, 1};
}

// An empty key gives an empty text without a lookup, so a reused cell loses the action name of its
// former row.
std::string Localized(const char* key) { return *key == '\0' ? std::string() : QuenFramework::LocalizedString::Get(key); }

} // namespace

void RequestCell::Initialize() {
    auto* root = transform();
    _requestTypeIcon = PartAt<QuenFramework::UI::UriImage>(root, "TimeBg/RequestTypeIcon");
    _theLast = PartAt<TesselEngine::Image>(root, "TimeBg/TheLast");
    _avatarImage = PartAt<QuenFramework::UI::UriImage>(root, "Content/AvatarImage");
    _opText = PartAt<TesselEngine::Text>(root, "Content/OpText");
    _userNameText = PartAt<TesselEngine::Text>(root, "Content/UserNameText");
    _actionType = PartAt<TesselEngine::Text>(root, "Content/ActionType");
    _yes = PartAt<TesselEngine::Button>(root, "Yes");
    _no = PartAt<TesselEngine::Button>(root, "No");
    // Adding the listeners here rather than in UpdateContent keeps one tap from reporting several
    // times after redraws.
    if (auto* yes = _yes.Get()) yes->onClick().AddListener([this] { Report(1); });
    if (auto* no = _no.Get()) no->onClick().AddListener([this] { Report(0); });
}

// Does nothing while the list has set no DataContext or no callback in it.
void RequestCell::Report(int isOn) {
    if (DataContext != nullptr && DataContext->OnCellClicked) DataContext->OnCellClicked(this, isOn);
}

void RequestCell::UpdateContent(const std::shared_ptr<QuenFramework::UI::RecyclerView::ItemData>& record) {
    const auto row = std::dynamic_pointer_cast<RequestBroadcastData>(record);
    // The cast gives null for a null record or another type of item, and the cell then stays as it
    // is.
    if (!row) return;
    PlayerController* member = nullptr;
    if (!MaskedBallManager::Get().TryGetGameObjectWithMaskID(row->MaskedID, member) || member == nullptr || member->Info() == nullptr) return;
    const auto& info = *member->Info();
    const auto kind = RequestBroadcastData::Kind(row->Type);
    if (auto* op = _opText.Get()) op->SetText(Localized(kind.OpKey));
    if (auto* action = _actionType.Get()) action->SetText(Localized(kind.ActionKey));
    if (auto* name = _userNameText.Get()) {
        name->SetText(QuenFramework::Utils::TextUtils::EscapeRichText(info.GetName()));
        name->SetColor(MemberNameColor(info.Gender));
    }
    if (auto* avatar = _avatarImage.Get()) {
        MaskedBallUserCardManager::Get().DisplayAvatar(this, avatar, row->MaskedID, MaskedBallUserCardManager::AvatarSize::XXSmall);
    }
    // A row that was given no time at all draws an empty bar rather than dividing by zero.
    if (auto* bar = _theLast.Get()) bar->SetFillAmount(row->TotalDuration > 0 ? static_cast<float>(row->Duration) / row->TotalDuration : 0.0f);
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    if (auto* icon = _requestTypeIcon.Get(); icon != nullptr && loader != nullptr) {
        loader->DisplaySprite(this, icon, QuenGame::PathUtils::MaskedBallTexture(row->IconName), nullptr);
    }
}

} // namespace QuenFramework::Scenes::MaskedBall::Request
