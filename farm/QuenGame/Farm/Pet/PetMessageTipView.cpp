#include "farm/QuenGame/Farm/Pet/PetMessageTipView.h"

#include "comm/Modules/Foundation/ConfigTableManager.h"
#include "comm/Modules/Foundation/ConfigTables/PetConfigTable.h"
#include "engine/Time/Clock.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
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

namespace {

constexpr int64_t SixHours = 21600;
constexpr int64_t OneDay = 86400;

// How long ago the host stamped its message: its stamps are seconds since 1970 in UTC, so the
// device's own time zone never enters.
PetMessageTipView::TipsType HomeSince(int64_t sendDt) {
    using TipsType = PetMessageTipView::TipsType;
    const int64_t elapsed = TesselEngine::Clock::UtcNowMilliseconds() / 1000 - sendDt;
    if (elapsed <= SixHours) return TipsType::UnreadMsg6Hours;
    if (elapsed <= OneDay) return TipsType::UnreadMsg24Hours;
    return TipsType::UnreadMsg1Day;
}

} // namespace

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
    pets.GetPetUnreadState([this, alive = std::weak_ptr<const char>(_alive)](const PetUnreadMsgState& state) {
        if (!alive.expired()) RefreshTipsMessageView(state);
    });
}

void PetMessageTipView::RefreshTipsMessageView(const std::optional<PetUnreadMsgState>& unreadState) {
    auto& pets = PetManager::Get();
    const auto& state = pets.State();
    const auto* info = pets.GetPet();
    if (!state || info == nullptr) return;
    if (unreadState && unreadState->HasUnread == PetUnreadMsgState::UnreadType::Unread) {
        DisplayMessage(QuenFramework::LocalizedString::Get("pet_has_new_moment"));
        return;
    }
    TipsType type;
    switch (state->State) {
        case PetStateInfo::PetState::InTravel: type = TipsType::Travelling; break;
        case PetStateInfo::PetState::InFosterCare: type = TipsType::FosterCare; break;
        case PetStateInfo::PetState::InProfile:
            type = info->PetEnergy < 100 ? TipsType::Hungry : TipsType::NotUnreadMsg;
            // A pet that has just come home says since when, hungry or not.
            if (unreadState && unreadState->GoHome == PetUnreadMsgState::HomeType::Home && pets.IsOwner()) type = HomeSince(unreadState->SendDt);
            break;
        default: return;
    }
    DisplayMessage(type, info->PetType);
}

void PetMessageTipView::DisplayMessage(const std::string& text) {
    auto* marquee = _messageText.Get();
    if (marquee == nullptr) return;
    marquee->SetText(text);
    QuenFramework::Log::QuenLogger::Info("Pet Display Message:{0}", text);
}

void PetMessageTipView::DisplayMessage(TipsType type, int32_t petType) {
    const auto& config = PetConfigManager::Get();
    if (!config.IsSvgaPet(petType)) {
        if (type == TipsType::NotUnreadMsg) {
            DisplayMessage(config.GetTips(petType, Action::Stand));
            return;
        }
        if (type == TipsType::Hungry) {
            DisplayMessage(config.GetTips(petType, Action::Hungry));
            return;
        }
    }
    const auto& tables = QuenFramework::GlobalManagerCenter::Get<::Modules::Foundation::ConfigTableManager>();
    DisplayMessage(tables.Get<::Modules::Foundation::ConfigTables::PetConfigTable>().GetTip(petType, type));
}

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
    if (_amount > 0) co_return;
    ++_amount;
    co_await TesselEngine::WaitForSeconds(ResetSeconds);
    --_amount;
    // A routine has no caller to hand an error to: the pet's type may have left the configuration.
    try {
        RefreshTipsMessageView();
    } catch (const std::exception& e) {
        QuenFramework::Log::QuenLogger::Error("PetMessageTipView reset stopped: {0}", e.what());
    }
}

void PetMessageTipView::RefreshRedbadge(bool show) {
    if (auto* badge = _petRedBadgeImage.Get()) badge->gameObject()->SetActive(show);
}

} // namespace QuenGame::Farm::Pet
