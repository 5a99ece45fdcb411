/*
 * Picks what the 3D pet says and runs the marquee that says it. A refresh asks for the unread
 * state when the user is the owner, chooses a text by priority and passes it through the
 * DisplayMessage overloads, which end in the one taking a string. That one looks at the pet's
 * energy state, the red badge flag and the text now in the marquee to decide how long a tip lasts.
 * Timed changes run as a coroutine on the view's behaviour, one at a time.
 */
#include "farm/QuenGame/Farm/Pet/PetMessage3DTipView.h"

#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetHomeComingTip.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/UI/UriImage.h"
#include "framework/App.h"

namespace QuenGame::Farm::Pet {

using ::Modules::Farm::Pet::PetConfigManager;
using ::Modules::Farm::Pet::PetManager;
using QuenFramework::API::CppResponse::Model::Pet::PetStateInfo;

namespace {

// Shared by the code that shows the news and the test that recognises it in the marquee; the two
// must use the same key.
constexpr const char* NewMomentKey = "pet_has_new_moment";

} // namespace

PetMessage3DTipView::PetMessage3DTipView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _messageText = GetComponentInChild<QuenFramework::UI::TextExpand::ScrollText>("ScrollTextBGImage");
    _redBadge = GetComponentInChild<TesselEngine::Image>("RedBadgeImage");
    _button = GameObject()->GetComponent<TesselEngine::Button>();
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    auto* header = GameObject()->GetComponent<QuenFramework::UI::UriImage>();
    // Without a loader or a header image the picture stays as the prefab has it.
    if (loader != nullptr && header != nullptr) loader->DisplaySprite(ViewBehaviour(), header, PathUtils::FarmTexture(HeaderTexture), nullptr);
}

void PetMessage3DTipView::EnterText(const std::string& text) {
    if (auto* marquee = _messageText.Get()) marquee->SetText(text);
    QuenFramework::Log::QuenLogger::Info("3DPet Display Message:" + text);
}

void PetMessage3DTipView::CloseMessageTip(float span, std::optional<std::string> text) {
    auto* behaviour = ViewBehaviour();
    if (behaviour == nullptr) return;
    // A new wait replaces the one before: started at 0 s and again at 3 s with a span of 5, the
    // change comes at 8 s. This stops every coroutine on the behaviour, so another one started
    // there would end too.
    behaviour->StopAllCoroutines();
    behaviour->StartCoroutine(CloseAfter(span, std::move(text)));
}

// The text is taken by value because the routine goes on after its caller has returned.
TesselEngine::Routine PetMessage3DTipView::CloseAfter(float span, std::optional<std::string> text) {
    co_await TesselEngine::WaitForSeconds(span);
    if (text) {
        EnterText(*text);
        // A text that was put back stays open: no further wait is started for it.
        co_return;
    }
    SetVisibility(false);
}

void PetMessage3DTipView::DisplayMessage(Action action) {
    const auto* info = PetManager::Get().Info();
    if (info == nullptr || PetConfigManager::Get().IsSvgaPet(info->PetType)) return;
    // These three may replace a tip that is showing; any other action is dropped until the view is
    // hidden.
    const bool urgent = action == Action::NotHungry || action == Action::Feed || action == Action::ProtectVeg;
    if (Visibility() && !urgent) return;
    DisplayMessage(PetConfigManager::Get().GetTips(info->PetType, action));
}

void PetMessage3DTipView::DisplayMessage(const std::string& text) {
    const auto* info = PetManager::Get().Info();
    if (info == nullptr || _messageText.Get() == nullptr) return;
    const auto& config = PetConfigManager::Get();
    if (config.IsSvgaPet(info->PetType)) return;
    const bool hungry = info->EnergyState() == QuenFramework::Modules::Farm::Pet::State::Energy::Hungry;
    // The marquee's text is the only record of which tip is up, so it is read before EnterText
    // overwrites it.
    const std::string shown = _messageText->Text();
    const bool sticky = (hungry && shown == config.GetTips(info->PetType, Action::Hungry)) ||
                        (_isRedBadge && shown == QuenFramework::LocalizedString::Get(NewMomentKey));
    if (sticky && !shown.empty()) {
        SetVisibility(!text.empty());
        if (Visibility()) CloseMessageTip(TipSeconds, shown);
    }
    EnterText(text);
    SetVisibility(!text.empty());
    // For a hungry pet or with the badge on, this call starts no closing wait.
    if (hungry || _isRedBadge) return;
    _messageTipState = false;
    // No text to put back, so the wait ends by closing the view.
    if (Visibility()) CloseMessageTip(TipSeconds, std::nullopt);
}

void PetMessage3DTipView::DisplayMessage(TipsType type, int32_t petType) {
    const auto& tables = QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>();
    DisplayMessage(tables.Get<::Modules::Foundation::ConfigTables::PetConfigTable>().GetTip(petType, type));
}

void PetMessage3DTipView::RefreshTipsMessageView() {
    auto& pets = PetManager::Get();
    if (!pets.IsOwner()) {
        RefreshTipsMessageView(std::nullopt);
        return;
    }
    // The answer may come after the view's object is gone; the captured reference is tested before
    // this is used.
    pets.GetPetUnreadState([this, alive = TesselEngine::Ref<TesselEngine::GameObject>(GameObject())](const PetUnreadMsgState& state) {
        if (alive) RefreshTipsMessageView(state);
    });
}

void PetMessage3DTipView::RefreshTipsMessageView(const std::optional<PetUnreadMsgState>& unreadState) {
    auto& pets = PetManager::Get();
    const auto* info = pets.GetPet();
    if (!pets.State() || info == nullptr) return;
    // News from the diary comes first, whatever the pet is doing or however hungry it is.
    if (unreadState && unreadState->HasUnread == PetUnreadMsgState::UnreadType::Unread) {
        DisplayMessage(QuenFramework::LocalizedString::Get(NewMomentKey));
        return;
    }
    // A pet that is away changes nothing here, and the tip stays as it was.
    if (pets.State()->State != PetStateInfo::PetState::InProfile) return;
    // The limit is 100 points of energy, not a share of the maximum: 99 is hungry, 100 is not.
    if (info->PetEnergy < 100) {
        DisplayMessage(Action::Hungry);
        return;
    }
    auto type = TipsType::NotUnreadMsg;
    if (unreadState && unreadState->GoHome == PetUnreadMsgState::HomeType::Home && pets.IsOwner()) {
        // A return stamped 7 hours ago is 25200 s old, over 21600 and under 86400, which gives
        // UnreadMsg24Hours.
        type = PetHomeComingTip(unreadState->SendDt);
    }
    DisplayMessage(type, info->PetType);
}

void PetMessage3DTipView::RefreshRedBadge() {
    // Only the owner gets a badge; for others it goes off without a request, which also closes the
    // tip.
    if (!FarmManager::Get().IsOwner()) {
        RefreshRedbadge(false);
        return;
    }
    PetManager::Get().GetPetUnreadState([this, alive = TesselEngine::Ref<TesselEngine::GameObject>(GameObject())](const PetUnreadMsgState& state) {
        if (alive) RefreshRedbadge(state.HasUnread == PetUnreadMsgState::UnreadType::Unread);
    });
}

void PetMessage3DTipView::RefreshRedbadge(bool show) {
    auto* badge = _redBadge.Get();
    if (badge == nullptr) return;
    // Set only when there is a badge image, so flag and image change together. DisplayMessage
    // reads the flag, so a refresh of the badge also affects how long later tips stay.
    _isRedBadge = show;
    badge->gameObject()->SetActive(show);
    // Taking the badge away closes the view whatever text it holds.
    if (!show) Close();
}

} // namespace QuenGame::Farm::Pet
