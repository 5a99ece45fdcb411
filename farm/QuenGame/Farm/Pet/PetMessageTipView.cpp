/*
 * Keeps the pet page's tip in step with the pet's state and lets short-lived texts interrupt it. A
 * refresh gets the unread state for an owner, maps it and the pet's state to a tip type, and looks
 * up the words in the pet's own configuration or the common tips table. Feeding writes its text
 * directly and then schedules a reset, which runs the same refresh after the wait. The counter of
 * pending resets keeps a second one from starting.
 */
#include "farm/QuenGame/Farm/Pet/PetMessageTipView.h"

#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetHomeComingTip.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"

namespace QuenGame::Farm::Pet {

using ::Modules::Farm::Pet::PetConfigManager;
using ::Modules::Farm::Pet::PetManager;
using QuenFramework::API::CppResponse::Model::Pet::PetStateInfo;
using Action = QuenFramework::Modules::Farm::Pet::State::Action;

PetMessageTipView::PetMessageTipView(const QuenFramework::Scenes::SceneGameObjectCache& cache)
    : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _messageText = GetComponentInChild<QuenFramework::UI::TextExpand::ScrollText>("ScrollTextBGImage");
    _petRedBadgeImage = GetComponentInChild<TesselEngine::Image>("RedBadgeImage");
}

void PetMessageTipView::RefreshTipsMessageView() {
    auto& pets = PetManager::Get();
    if (!pets.IsOwner()) {
        RefreshTipsMessageView(std::nullopt);
        return;
    }
    // The view holds the only shared pointer to the token, so the weak one expires with the view
    // and a late answer is dropped before this is used.
    pets.GetPetUnreadState([this, alive = std::weak_ptr<const char>(_alive)](const PetUnreadMsgState& state) {
        if (!alive.expired()) RefreshTipsMessageView(state);
    });
}

void PetMessageTipView::RefreshTipsMessageView(const std::optional<PetUnreadMsgState>& unreadState) {
    auto& pets = PetManager::Get();
    const auto& state = pets.State();
    const auto* info = pets.GetPet();
    if (!state || info == nullptr) return;
    // Unread news wins over every state below, travelling included.
    if (unreadState && unreadState->HasUnread == PetUnreadMsgState::UnreadType::Unread) {
        DisplayMessage(QuenFramework::LocalizedString::Get("pet_has_new_moment"));
        return;
    }
    // Left without a value because each case that reaches the display sets one and the default
    // returns; a new case must do the same.
    TipsType type;
    switch (state->State) {
        case PetStateInfo::PetState::InTravel: type = TipsType::Travelling; break;
        case PetStateInfo::PetState::InFosterCare: type = TipsType::FosterCare; break;
        case PetStateInfo::PetState::InProfile:
            // Measured in points, not against the maximum: with 100 of 200 the pet does not count
            // as hungry here.
            if (info->PetEnergy < 100) {
                type = TipsType::Hungry;
                break;
            }
            // A fed pet back home tells its owner since when.
            type = unreadState && unreadState->GoHome == PetUnreadMsgState::HomeType::Home && pets.IsOwner() ? PetHomeComingTip(unreadState->SendDt)
                                                                                                              : TipsType::NotUnreadMsg;
            break;
        default: return;
    }
    DisplayMessage(type, info->PetType);
}

void PetMessageTipView::DisplayMessage(const std::string& text) {
    auto* marquee = _messageText.Get();
    // Without a marquee nothing is shown and nothing is logged.
    if (marquee == nullptr) return;
    marquee->SetText(text);
    QuenFramework::Log::QuenLogger::Info("Pet Display Message:{0}", text);
}

void PetMessageTipView::DisplayMessage(TipsType type, int32_t petType) {
    // A 3D pet at home speaks its own configuration's tips; only those two need the pet's kind.
    const bool ownTip = type == TipsType::NotUnreadMsg || type == TipsType::Hungry;
    if (const auto& config = PetConfigManager::Get(); ownTip && !config.IsSvgaPet(petType)) {
        // Hungry maps to the Hungry action and NotUnreadMsg to Stand. The other types, such as
        // Travelling, go on to the table for both kinds of pet.
        DisplayMessage(config.GetTips(petType, type == TipsType::Hungry ? Action::Hungry : Action::Stand));
        return;
    }
    const auto& tables = QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>();
    DisplayMessage(tables.Get<::Modules::Foundation::ConfigTables::PetConfigTable>().GetTip(petType, type));
}

// Owner and helper read different thanks. The text goes in first and the reset is scheduled after
// it, so the state tip comes back without the caller doing more.
void PetMessageTipView::DisplayFeedSuccess() {
    const char* key = PetManager::Get().IsOwner() ? "pet_feed_success_tips" : "pet_feed_other_success_tips";
    DisplayMessage(QuenFramework::LocalizedString::Get(key));
    ResetMessageTip();
}

void PetMessageTipView::ResetMessageTip() {
    auto* behaviour = ViewBehaviour();
    // A hidden tip (an SVGA pet without its show) has nothing to go back to.
    if (behaviour == nullptr || !behaviour->gameObject()->activeInHierarchy()) return;
    behaviour->StartCoroutine(ResetAfterDelay());
}

TesselEngine::Routine PetMessageTipView::ResetAfterDelay() {
    // A pending reset is not prolonged: asked for at 0 s and again at 3 s, the state tip still
    // returns at 5 s.
    if (_amount > 0) co_return;
    ++_amount;
    co_await TesselEngine::WaitForSeconds(ResetSeconds);
    // Counted down before the refresh: if that throws, the counter is already back at 0 and later
    // resets can still start.
    --_amount;
    // A routine has no caller to hand an error to: the pet's type may have left the configuration.
    try {
        RefreshTipsMessageView();
    } catch (const std::exception& e) {
        // The text shown so far stays when the refresh fails.
        QuenFramework::Log::QuenLogger::Error("PetMessageTipView reset stopped: {0}", e.what());
    }
}

void PetMessageTipView::RefreshRedbadge(bool show) {
    // Touches the badge alone; the tip's text and visibility do not depend on it.
    if (auto* badge = _petRedBadgeImage.Get()) badge->gameObject()->SetActive(show);
}

} // namespace QuenGame::Farm::Pet
