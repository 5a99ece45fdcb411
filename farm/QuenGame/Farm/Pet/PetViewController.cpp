/*
 * Feeds pet events into the home screen's pet views. OnCreate builds the four subviews from the
 * templates OnSceneLoading put in the cache, then subscribes to the events, which pass through
 * HandleEventMessage to Handle. A state event sets up or drops the 3D pet and its views, and an
 * info event fills those views and opens them. The click handlers read the pet from PetManager at
 * the time of the click, so they keep no pet data of their own.
 */
#include "farm/QuenGame/Farm/Pet/PetViewController.h"

#include "comm/API/CppRequest/PetCppRequest.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Tween/TransformTweens.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/FarmBehaviour.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetCreatureManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetAnimatorCtrl.h"
#include "farm/QuenGame/Farm/Pet/PetAvatarView.h"
#include "farm/QuenGame/Farm/Pet/PetDetailViewController.h"
#include "farm/QuenGame/Farm/Pet/PetFeedFlow.h"
#include "farm/QuenGame/Farm/Pet/PetFeedView.h"
#include "farm/QuenGame/Farm/Pet/PetHungerView.h"
#include "farm/QuenGame/Farm/Pet/PetMessage3DTipView.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/SceneController.h"
#include "uikit/UIKitComponents.h"

namespace QuenGame::Farm::Pet {

using ::Modules::Farm::Pet::PetConfigManager;
using ::Modules::Farm::Pet::PetCreatureManager;
using ::Modules::Farm::Pet::PetManager;
using QuenFramework::API::CppResponse::Model::Pet::PetInfo;
using QuenFramework::API::CppResponse::Model::Pet::PetStateInfo;
using QuenFramework::Modules::EventMsgTypes;
using Action = State::Action;

namespace {

// A button presses in to 0.8 and springs back over 0.4 s.
void Squeeze(TesselEngine::Button* button) {
    // The views hand out their buttons as pointers that may be null, so the test is made here once
    // for both callers.
    if (button == nullptr) return;
    auto& transform = *button->transform();
    // The way back starts 0.2 s later, when the button may be gone, so the callback holds a Ref
    // and tests it instead of keeping a plain pointer.
    TesselEngine::Tweening::DOScale(transform, 0.8f, 0.2f)->OnComplete([target = TesselEngine::Ref<TesselEngine::Transform>(&transform)] {
        if (target) (void)TesselEngine::Tweening::DOScale(*target, 1.0f, 0.2f);
    });
}

} // namespace

void PetViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& sceneController) {
    // The tip's marquee is a UI-kit component; its templates need it known before they are read.
    QuenFramework::UI::RegisterUIKitComponents(TesselEngine::ComponentRegistry::Current());
    auto& cache = sceneController.GameObjectCache();
    // One entry for each view OnCreate makes; a further subview with its own template needs its
    // name added here.
    for (const char* name : {PetHungerView::Template, PetMessage3DTipView::Template, PetFeedView::Template, PetAvatarView::Template}) {
        cache.TryAddUIPrefab(PathUtils::FarmUI(name));
    }
}

void PetViewController::OnCreate(const std::any&) {
    auto& cache = *GameObjectCache();
    auto avatar = std::make_unique<PetAvatarView>(cache);
    auto hunger = std::make_unique<PetHungerView>(cache);
    auto tip = std::make_unique<PetMessage3DTipView>(cache);
    auto feed = std::make_unique<PetFeedView>(cache);
    // The plain pointers are taken before the unique_ptrs are moved into AddSubview, which leaves
    // the locals empty.
    _petAvatarView = avatar.get();
    _petHungerView = hunger.get();
    _messageTipView = tip.get();
    _petFeedView = feed.get();
    if (auto* button = _petAvatarView->PetButton()) button->onClick().AddListener([this] { OnPetViewClick(); });
    AddSubview(std::move(avatar), nullptr);
    AddSubview(std::move(feed), nullptr);
    AddSubview(std::move(hunger), nullptr);
    AddSubview(std::move(tip), nullptr);
    // Hunger and tip start hidden; Farm3DPetInIt decides later, on a state or info event, what
    // they show.
    _petHungerView->SetVisibility(false);
    _messageTipView->SetVisibility(false);
    if (auto* button = _petFeedView->FeedButton()) button->onClick().AddListener([this] { OnClickFeedPet(); });
    if (auto* button = _petFeedView->DiaryButton()) button->onClick().AddListener([this] { OnClickOpenDaily(); });
    if (auto* button = _messageTipView->PetMessageTipBtn()) {
        button->onClick().AddListener([this] {
            // The badge is tested at the click, so a tip without a red badge does not open the
            // diary.
            if (_messageTipView->IsRedBadge()) OnClickOpenDaily();
        });
    }
    // Subscribed last, because Handle uses the view pointers without a null test and needs all
    // four set.
    for (int id : {EventMsgTypes::Pet::OnQueryPetState, EventMsgTypes::Pet::OnGetPetInfo, EventMsgTypes::Pet::OnNotifyPetActivate,
                   EventMsgTypes::Pet::OnNotifyPetBack, EventMsgTypes::Pet::OnFeedPet, EventMsgTypes::Pet::OnNotifyRefreshPetRedBadge,
                   EventMsgTypes::Pet::OnClickFeedPet, EventMsgTypes::Farm::OnStealVegetables}) {
        RegisterEventMessage(id);
    }
}

void PetViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    // The base class gets its turn outside the try, so an exception from it still reaches the
    // caller.
    SceneViewController::HandleEventMessage(message);
    // The events come from host answers: a pet or level the configuration lacks is skipped here
    // rather than thrown back into the answer's handler.
    try {
        // Work done before a throw stays done: if the creature manager fails on a state event, the
        // badge has already been updated.
        Handle(message);
    } catch (const std::exception& e) {
        QuenFramework::Log::QuenLogger::Error("PetViewController skips event {0}: {1}", message.Type, e.what());
    }
}

void PetViewController::Handle(const QuenFramework::Core::EventMessage& message) {
    auto& creatures = PetCreatureManager::Get();
    auto& pets = PetManager::Get();
    switch (message.Type) {
        case EventMsgTypes::Pet::OnQueryPetState: {
            // The pointer form of any_cast gives null for a payload of another type instead of
            // throwing, and the event is then dropped.
            const auto* state = std::any_cast<PetStateInfo>(&message.Data);
            if (state == nullptr) return;
            // The badge needs only a PetID, the 3D part a PetType as well. With PetID 5 and
            // PetType 0 the badge shows, yet the creature is cleared below.
            RefreshPetAvatarState(*state);
            if (state->PetID != 0 && state->PetType != 0) {
                // Apart from being set to null, _farm3dPet gets its value only through this call
                // and UpdateFarmPet.
                creatures.PetState(*state, _farm3dPet);
                // False keeps the hunger view hidden for now: the state carries no hunger data,
                // and the info event opens the view once it has filled it.
                if (!PetConfigManager::Get().IsSvgaPet(state->PetType)) Farm3DPetInIt(_farm3dPet, false);
                else Farm3DPetClose();
                return;
            }
            // The pointer is dropped before the manager clears its pet, so no later event can
            // reach the old pet through it.
            _farm3dPet = nullptr;
            creatures.PetClear();
            Farm3DPetClose();
            return;
        }
        case EventMsgTypes::Pet::OnGetPetInfo: {
            const auto* info = std::any_cast<PetInfo>(&message.Data);
            if (info == nullptr) return;
            // Only a true result touches the 3D pet's views; the badge below is refreshed either
            // way, which covers SVGA pets.
            if (creatures.UpdateFarmPet(*info, _farm3dPet)) {
                _petHungerView->Refresh(*info);
                _petFeedView->Refresh(*info);
                _messageTipView->RefreshRedBadge();
                _messageTipView->RefreshTipsMessageView();
                // Runs after the refreshes, so the hunger view appears with the new values.
                Farm3DPetInIt(_farm3dPet, true);
            }
            _petAvatarView->Refresh(*info);
            _petAvatarView->RefreshRedBadge();
            return;
        }
        case EventMsgTypes::Pet::OnFeedPet: {
            const auto* info = pets.Info();
            if (info == nullptr) return;
            // Copied because the pointer leads into PetManager's data; both views then show the
            // same snapshot.
            const PetInfo fed = *info;
            _petAvatarView->Refresh(fed);
            // From here on a 3D pet with a wander control is needed; without one, feeding updates
            // only the badge.
            if (_farm3dPet == nullptr || _farm3dPet->PetWanderCtrl() == nullptr) return;
            _petHungerView->Refresh(fed);
            _farm3dPet->PetWanderCtrl()->StartActiveAnimator(Action::Feed);
            return;
        }
        case EventMsgTypes::Pet::OnNotifyPetActivate:
            // The message's data is not read; the state is asked for anew, for the farm being
            // shown.
            QuenFramework::API::CppRequest::PetCppRequest::QueryPetState(FarmManager::Get().UserID());
            return;
        case EventMsgTypes::Pet::OnNotifyPetBack:
        case EventMsgTypes::Pet::OnNotifyRefreshPetRedBadge:
            _messageTipView->RefreshRedBadge();
            _petAvatarView->RefreshRedBadge();
            return;
        case EventMsgTypes::Farm::OnStealVegetables: {
            const auto* info = pets.Info();
            const auto& state = pets.State();
            // Only a pet at home guards the vegetables, and the next test also asks for a 3D pet
            // with energy left.
            if (info == nullptr || !state || state->State != PetStateInfo::PetState::InProfile) return;
            if (_farm3dPet == nullptr || _farm3dPet->PetWanderCtrl() == nullptr || info->PetEnergy == 0) return;
            auto* control = _farm3dPet->PetWanderCtrl();
            // Steals can come in quick succession; one that arrives while the guard animation
            // plays does not start it again.
            if (auto* animator = control->Animator(); animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName("protectVeg")) return;
            control->StartActiveAnimator(Action::ProtectVeg);
            return;
        }
        default: return;
    }
}

void PetViewController::RefreshPetAvatarState(const PetStateInfo& state) {
    // This screen's own farm component: its overlays hold only the pet badge.
    auto* farm = GameObject()->GetComponent<QuenGame::FarmBehaviour>();
    if (farm == nullptr) farm = GameObject()->AddComponent<QuenGame::FarmBehaviour>();
    const bool shown = state.PetID > 0;
    _petAvatarView->SetVisibility(shown);
    // Without a pet the overlays get null, so they do not go on holding a hidden badge.
    farm->Overlays->SavePetView(shown ? _petAvatarView : nullptr);
}

// Ties the pet's wander control to the three views and sets what they show at first. A null pet is
// allowed: the binding is skipped and the hunger view hidden.
void PetViewController::Farm3DPetInIt(QuenGame::Farm3DPet* pet, bool isOpem) {
    if (pet != nullptr && pet->PetWanderCtrl() != nullptr) pet->PetWanderCtrl()->PetBindView(_petHungerView, _messageTipView, _petFeedView);
    const auto& state = PetManager::Get().State();
    // All conditions must hold: an info event for a pet away from home passes true and still
    // leaves the hunger view hidden.
    _petHungerView->RefreshShow(isOpem && pet != nullptr && state && state->State == PetStateInfo::PetState::InProfile);
    _messageTipView->RefreshTipsMessageView();
    _petFeedView->RefreshShow(false);
}

// Used when there is no pet and for SVGA pets, which have no 3D body for these views to follow;
// the badge is left alone.
void PetViewController::Farm3DPetClose() {
    _petHungerView->RefreshShow(false);
    _messageTipView->Close();
    _petFeedView->RefreshShow(false);
}

void PetViewController::OnClickFeedPet() {
    Squeeze(_petFeedView->FeedButton());
    auto& pets = PetManager::Get();
    const auto* pet = pets.GetPet();
    if (pet == nullptr) return;
    // Only the id goes into the callback, since the pet pointer may no longer be valid when the
    // question is answered.
    PetFeedFlow::AskOnceThenFeed(*this, pets.IsOwner(), [this, petID = pet->PetID] { Feed(petID); });
}

// The pet as it is when the feed step runs: the dialog may have stood open meanwhile.
void PetViewController::Feed(int64_t petID) {
    const auto* pet = PetManager::Get().GetPet();
    // If pet 7 was asked about and pet 8 is now shown, nothing is fed.
    if (pet == nullptr || pet->PetID != petID) return;
    if (!PetFeedFlow::FeedOrTopUp(*this, *pet)) _messageTipView->DisplayMessage(Action::NotHungry);
}

// Reached from the diary button and from the tip, but the diary button is squeezed in both cases.
// A visitor sees the squeeze and nothing more.
void PetViewController::OnClickOpenDaily() {
    Squeeze(_petFeedView->DiaryButton());
    auto& pets = PetManager::Get();
    if (!pets.IsOwner()) return;
    const auto* info = pets.Info();
    if (info == nullptr) return;
    _messageTipView->RefreshRedbadge(false);
    // CpID counts only for OwnerType 1; for another owner type 0 is passed, even if the info holds
    // a CpID.
    QuenFramework::API::ToNative::RouteOpToNative::OpenPetDaily(info->PetID, info->OwnerType == 1 ? info->CpID : 0);
}

void PetViewController::OnPetViewClick() {
    const auto* pet = PetManager::Get().GetPet();
    if (pet == nullptr) return;
    Popup<PetDetailViewController>(*pet);
}

} // namespace QuenGame::Farm::Pet
