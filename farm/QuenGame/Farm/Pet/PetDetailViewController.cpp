/*
 * Runs the pet page: it builds the content, show and tip views, keeps its own copy of the shown
 * PetInfo and redraws from that copy. Button presses lead to host routes or into the feed flow,
 * while host answers come back as event messages that update the copy and refresh only the parts
 * concerned. Where the pet is comes from PetManager on each use and is not copied. Refresh steps
 * run separately guarded, so one that throws leaves the others working. Callbacks that may arrive
 * late hold a weak reference to _alive and test it before they touch the page.
 */
#include "farm/QuenGame/Farm/Pet/PetDetailViewController.h"

#include "comm/API/CppRequest/PetCppRequest.h"
#include "comm/API/Http/PetHttpAPI.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Templates/ComponentRegistry.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/Pet/PetContentView.h"
#include "farm/QuenGame/Farm/Pet/PetFeedFlow.h"
#include "farm/QuenGame/Farm/Pet/PetMessageTipView.h"
#include "farm/QuenGame/Farm/Pet/PetShowStandbyView.h"
#include "framework/App.h"
#include "framework/Core/EventMessage.h"
#include "framework/EventBus.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/Scenes/SceneController.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/Utils/Format.h"
#include "uikit/UIKitComponents.h"

#include <string>

namespace QuenGame::Farm::Pet {

using ::Modules::Farm::Pet::PetConfigManager;
using ::Modules::Farm::Pet::PetManager;
using QuenFramework::API::CppRequest::PetCppRequest;
using QuenFramework::API::ToNative::RouteOpToNative;
using QuenFramework::Log::QuenLogger;
using QuenFramework::Modules::EventMsgTypes;
using Energy = QuenFramework::Modules::Farm::Pet::State::Energy;

namespace {

// The same two colours as in PetAvatarView; change both places together, or the farm badge and the
// page will differ.
constexpr TesselEngine::Color HungryFill{1, 0.3529412f, 0, 1};
constexpr TesselEngine::Color FedFill{0, 0.7882353f, 0.043137256f, 1};

// The id of the current user, compared with a pet's OwnerID to tell an owner from a visitor.
int32_t MasterID() { return QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>().UserID(); }

// One refresh step: a pet type or level the configuration lacks stops this step only, and never
// reaches the host handler or button that asked for the refresh.
template <class Step>
void Guarded(const char* step, Step&& run) {
    // Only exceptions derived from std::exception are caught; others pass through.
    try {
        run();
    } catch (const std::exception& e) {
        QuenLogger::Error("PetDetailViewController.{0} stopped: {1}", step, e.what());
    }
}

// A child missing from the prefab costs only its own text, not the rest of the refresh.
void SetText(TesselEngine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// Switches the whole object, so other components on it go with it.
void SetActive(const TesselEngine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

// Shows a texture from the pet asset bundle; name is the bare file name, and PathUtils adds the
// path.
void ShowPetTexture(const PetContentView& view, QuenFramework::UI::UriImage* image, const std::string& name) {
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    if (loader == nullptr || image == nullptr) return;
    loader->DisplaySprite(view.ViewBehaviour(), image, PathUtils::PetTexture(name), PetConfigManager::AssetBundle());
}

} // namespace

// Runs while the scene loads, before a page is created. The three prefabs are put in the cache
// here because the views that OnCreate builds take them from it by the same names.
void PetDetailViewController::OnSceneLoading(QuenFramework::Scenes::SceneController& sceneController) {
    // The tip's marquee and the show's SVGA player are UI-kit components.
    QuenFramework::UI::RegisterUIKitComponents(TesselEngine::ComponentRegistry::Current());
    auto& cache = sceneController.GameObjectCache();
    for (const char* name : {PetContentView::Template, PetShowStandbyView::Template, PetMessageTipView::Template}) {
        cache.TryAddUIPrefab(PathUtils::FarmUI(name));
    }
}

// Refers to PetManager's own state, so each call sees the current one; it is empty until a state
// has arrived.
const std::optional<PetDetailViewController::PetStateInfo>& PetDetailViewController::_state() { return PetManager::Get().State(); }

void PetDetailViewController::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter. The
    // page then opens without a pet instead of throwing, and OnGetPetInfo can supply one later.
    if (const auto* info = std::any_cast<PetInfo>(&param)) _petInfo = *info;
    auto& cache = *GameObjectCache();

    // The content view comes first because the show is placed inside it. Here and below the plain
    // pointer is taken before the unique_ptr is moved away, since afterwards the local is null.
    auto content = std::make_unique<PetContentView>(cache);
    _contentView = content.get();
    SetContentView(std::move(content));
    const auto* drag = _contentView->PetShowStandbyDrag();
    // The show goes into the drag area, or into the page's root object when the prefab has none.
    auto standby = std::make_unique<PetShowStandbyView>(cache, drag != nullptr ? *drag->gameObject() : *_contentView->GameObject());
    _showStandbyView = standby.get();
    AddSubview(std::move(standby), nullptr);
    auto tip = std::make_unique<PetMessageTipView>(cache);
    _messageTipView = tip.get();
    // With anchors and pivot in the middle, TipX and TipY are offsets from the parent's centre.
    if (auto* rect = tip->GameObject()->GetComponent<TesselEngine::RectTransform>()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({TipX, TipY});
    }
    AddSubview(std::move(tip), nullptr);

    if (auto* button = _contentView->PetStoreBtn()) button->onClick().AddListener([this] { OpenPetStore(); });
    if (auto* button = _contentView->CloseButton()) button->onClick().AddListener([this] { Close(); });
    if (auto* button = _contentView->ExplainButton()) button->onClick().AddListener([this] { OpenPetHelpIntro(); });
    if (auto* button = _contentView->DailyButton()) button->onClick().AddListener([this] { OpenPetDaily(); });
    if (auto* button = _contentView->FeedButton()) button->onClick().AddListener([this] { OnClickFeedPet(); });
    if (auto* button = _contentView->PetClickImage()) button->onClick().AddListener([this] { OnPetClick(); });
    _contentView->AddTouchEmptyCloseListener([this] { Close(); });

    // The three events Handle knows. An event added to its switch needs registering here too.
    for (int id : {EventMsgTypes::Pet::OnFeedPet, EventMsgTypes::Pet::OnNotifyPetBack, EventMsgTypes::Pet::OnGetPetInfo}) RegisterEventMessage(id);
    // Last, because the refresh steps need the views created above.
    RefreshAllView();
}

void PetDetailViewController::OnResume() {
    // The show's animation is paused and resumed along with the page.
    if (_showStandbyView != nullptr) _showStandbyView->ResumeSvgaPlay();
    SceneViewController::OnResume();
}

void PetDetailViewController::OnPause() {
    if (_showStandbyView != nullptr) _showStandbyView->PauseSvgaPlay();
    SceneViewController::OnPause();
}

// The SVGA clone lives under the farm scene's "SvgaCanvas", not under the page.
void PetDetailViewController::OnDestroy() {
    // Has to come before the pointer is cleared, or the animation could no longer be reached.
    if (_showStandbyView != nullptr) _showStandbyView->StopSvgaPlay();
    // The refresh methods and the unread callback test these pointers, so after this they do
    // nothing.
    _contentView = nullptr;
    _showStandbyView = nullptr;
    _messageTipView = nullptr;
    SceneViewController::OnDestroy();
}

void PetDetailViewController::OnApplicationPauseChanged(bool pause) {
    SceneViewController::OnApplicationPauseChanged(pause);
    // Coming back with the diary flag still set skips this refresh. The flag survives only when the
    // app was not paused after the diary opened: the usual diary -> pause -> resume refreshes on the
    // pause, which clears the flag, and again on the resume.
    if (!pause && _isOpenDaily) return;
    if (_messageTipView != nullptr) Guarded("RefreshTipsMessageView", [&] { _messageTipView->RefreshTipsMessageView(); });
    Guarded("RefreshRedBadge", [&] { RefreshRedBadge(); });
    if (_petInfo) PetCppRequest::QueryPetInfo(_petInfo->PetID);
    // Carries no data; it tells listeners elsewhere to refresh their own unread badge.
    QuenFramework::App::Current().EventBus()->Post(QuenFramework::Core::EventMessage(EventMsgTypes::Pet::OnNotifyRefreshPetRedBadge, std::any()));
    _isOpenDaily = false;
}

void PetDetailViewController::HandleEventMessage(const QuenFramework::Core::EventMessage& message) {
    // The base class sees the message first, outside the try below, so an exception of its own is
    // not caught here.
    SceneViewController::HandleEventMessage(message);
    // The events come from host answers: nothing of the page's may throw back into their handlers.
    try {
        Handle(message);
    } catch (const std::exception& e) {
        QuenLogger::Error("PetDetailViewController skips event {0}: {1}", message.Type, e.what());
    }
}

void PetDetailViewController::Handle(const QuenFramework::Core::EventMessage& message) {
    switch (message.Type) {
        case EventMsgTypes::Pet::OnGetPetInfo: {
            // The event only signals that something arrived; the pet itself is read from
            // PetManager.
            const auto* pet = PetManager::Get().GetPet();
            if (pet == nullptr) return;
            // Compared before _petInfo is overwritten, since afterwards the ids would always
            // match. With pet 7 on the page, new data for pet 7 renews texts and pictures and
            // leaves the running show alone, while pet 8 refreshes everything.
            const bool samePet = _petInfo && _petInfo->PetID == pet->PetID;
            _petInfo = *pet;
            if (samePet) {
                Guarded("RefreshPetInfo", [&] { RefreshPetInfo(); });
                return;
            }
            RefreshAllView();
            return;
        }
        case EventMsgTypes::Pet::OnFeedPet: {
            // A message with another payload, or one that arrives while no pet is shown, is
            // ignored.
            const auto* fed = std::any_cast<QuenFramework::PetFeedInfo>(&message.Data);
            if (fed == nullptr || !_petInfo) return;
            // Changes only the page's copy, and has to happen before RefreshEnergyView, which
            // reads it.
            _petInfo->PetEnergy = fed->CurrentEnergy;
            if (_messageTipView != nullptr) Guarded("DisplayFeedSuccess", [&] { _messageTipView->DisplayFeedSuccess(); });
            Guarded("RefreshEnergyView", [&] { RefreshEnergyView(); });
            return;
        }
        case EventMsgTypes::Pet::OnNotifyPetBack: Guarded("RefreshRedBadge", [&] { RefreshRedBadge(); }); return;
        default: return;
    }
}

void PetDetailViewController::RefreshAllView() {
    // Each step has its own guard, so a failing lookup in one still lets the following ones run.
    Guarded("RefreshPetInfo", [&] { RefreshPetInfo(); });
    Guarded("RefreshEnergyView", [&] { RefreshEnergyView(); });
    Guarded("RefreshRedBadge", [&] { RefreshRedBadge(); });
    if (_messageTipView != nullptr) Guarded("RefreshTipsMessageView", [&] { _messageTipView->RefreshTipsMessageView(); });
    // The show catches and logs its own failures.
    if (_showStandbyView != nullptr) _showStandbyView->RefreshView(_petInfo ? &*_petInfo : nullptr);
}

void PetDetailViewController::RefreshPetInfo() {
    if (_contentView == nullptr || !_petInfo) return;
    const auto& pet = *_petInfo;
    auto& view = *_contentView;
    // Pads with zeros to five digits: 42 becomes 00042.
    SetText(view.ShowIDText(), QuenFramework::Utils::Format("{0:00000}", pet.ShowID));
    SetText(view.SignText(), pet.PetIntro.value_or(""));
    SetText(view.GiftCntText(), std::to_string(pet.ReceiveGiftCnt));
    SetText(view.PariseCntText(), std::to_string(pet.AllPraiseCnt));
    SetText(view.NameText(), pet.PetName.value_or(""));
    // Visitors do not see the diary button; OpenPetDaily checks ownership again because a press on
    // the pet leads there too.
    SetActive(view.DailyButton(), PetManager::Get().IsOwner());
    // If the food lookup throws, the texts above are already set and the three pictures keep what
    // they had.
    ShowPetTexture(view, view.FoodImage(), PetConfigManager::Get().GetFoodRes(pet.PetType, pet.GradeLevel));
    // Level 3 gives farm_img_pet_lv3.png.
    ShowPetTexture(view, view.LevelImage(), QuenFramework::Utils::Format("farm_img_pet_lv{0}.png", pet.GradeLevel));
    ShowPetTexture(view, view.GroupTypeImage.Get(), QuenFramework::Utils::Format("farm_pet_group_type_{0}.png", pet.GroupType));
}

// Decides in two rounds: first the pet's state shows or hides the bar, then the configuration may
// hide it again. The second round never shows it, so a pet that is away keeps its bar hidden
// whatever its type.
void PetDetailViewController::RefreshEnergyView() {
    auto* energyView = _contentView != nullptr ? _contentView->EnergyView() : nullptr;
    if (energyView == nullptr || !_petInfo) return;
    const auto& pet = *_petInfo;
    auto& view = *_contentView;
    const auto& state = _state();
    if (!state || state->State != PetStateInfo::PetState::InProfile) {
        SetActive(energyView, false);
    } else {
        SetActive(energyView, true);
        SetText(view.CoinText(), std::to_string(pet.FeedCoin));
        // Strictly below: with LowerEnergy 20, a pet at 19 is hungry and one at 20 is not.
        const bool hungry = pet.PetEnergy < pet.LowerEnergy;
        // Only the owner sees the food move for a hungry pet; visitors get the resting animation.
        if (auto* animator = view.FoodAnimator()) animator->Play(MasterID() == pet.OwnerID && hungry ? "play" : "Normal");
        // Without a maximum there is no share of it: the bar stays as it was.
        if (pet.PetMaxEnergy != 0) {
            const float fraction = static_cast<float>(pet.PetEnergy) / static_cast<float>(pet.PetMaxEnergy);
            // Cut off, not rounded: 199 of 200 shows 99%.
            SetText(view.EnergyText(), QuenFramework::Utils::Format("{0}%", static_cast<int>(fraction * 100)));
            if (auto* slider = view.EnergyProgressSlider()) slider->SetValue(fraction);
            if (auto* fill = view.EnergyProgressImage()) fill->SetColor(hungry ? HungryFill : FedFill);
        }
    }
    // The tip hides only while the shown level has no SVGA show: a pet that arrives later on this
    // open page brings it back, and with it the tip's reset after a message.
    if (_messageTipView != nullptr) _messageTipView->SetVisibility(true);
    const auto& config = PetConfigManager::Get();
    // A pet without SVGA has no energy bar, but its tip stays visible.
    if (!config.IsSvgaPet(pet.PetType)) {
        SetActive(energyView, false);
        return;
    }
    // An animation exists for this type and level, so what the state decided above stands.
    if (!config.GetSvgaRes(pet.PetType, pet.GradeLevel, Energy::Default).empty()) return;
    SetActive(energyView, false);
    if (_messageTipView != nullptr) _messageTipView->SetVisibility(false);
}

void PetDetailViewController::RefreshRedBadge() {
    if (_contentView == nullptr) return;
    // On someone else's farm both marks are hidden at once and the unread state is not asked for.
    if (!FarmManager::Get().IsOwner()) {
        if (_messageTipView != nullptr) _messageTipView->RefreshRedbadge(false);
        SetActive(_contentView->FingerAnimaitonImage(), false);
        return;
    }
    PetManager::Get().GetPetUnreadState([this, alive = std::weak_ptr<const char>(_alive)](const ::Modules::Farm::Pet::PetUnreadMsgState& state) {
        // alive has to be tested first: the other two tests read members through this, which may
        // be gone when the answer comes.
        if (alive.expired() || _messageTipView == nullptr || _contentView == nullptr) return;
        auto* finger = _contentView->FingerAnimaitonImage();
        if (finger == nullptr) return;
        _messageTipView->RefreshRedbadge(state.HasUnread == ::Modules::Farm::Pet::PetUnreadMsgState::UnreadType::Unread);
        // Depends on the homecoming alone, so the finger can show without an unread message and
        // the other way round.
        SetActive(finger, state.GoHome == ::Modules::Farm::Pet::PetUnreadMsgState::HomeType::Home);
    });
}

void PetDetailViewController::OpenPetStore() { RouteOpToNative::OpenPetStore(); }

void PetDetailViewController::OpenPetHelpIntro() {
    if (!_petInfo) return;
    // The flag tells the help page whether the viewer owns this pet.
    RouteOpToNative::OpenBrowser(QuenFramework::API::Http::PetHttpAPI::BuildPetHelpUrl(_petInfo->PetID, _petInfo->OwnerID == MasterID()));
}

void PetDetailViewController::OpenPetDaily() {
    if (!_petInfo || !PetManager::Get().IsOwner()) return;
    // CpID is passed on only for OwnerType 1; other pets send 0.
    RouteOpToNative::OpenPetDaily(_petInfo->PetID, _petInfo->OwnerType == 1 ? _petInfo->CpID : 0);
    // Read by OnApplicationPauseChanged, which clears it after a refresh.
    _isOpenDaily = true;
}

void PetDetailViewController::OnPetClick() {
    const auto& state = _state();
    // Following needs a travelling pet and a room id of at least 1. Anything else falls through to
    // the diary, where a visitor's press does nothing.
    if (_petInfo && state && state->State == PetStateInfo::PetState::InTravel && state->RoomID >= 1) {
        // The host follows the pet by its id as a user id: the low 32 bits.
        RouteOpToNative::JoinChatRoom(state->RoomID, JoinTypeFollowPet, static_cast<int32_t>(_petInfo->PetID), _petInfo->PetName.value_or(""));
        return;
    }
    OpenPetDaily();
}

void PetDetailViewController::OnClickFeedPet() {
    // The step may run only after a dialog has been answered, so it checks that the page still
    // exists before calling Feed.
    PetFeedFlow::AskOnceThenFeed(*this, PetManager::Get().IsOwner(), [this, alive = std::weak_ptr<const char>(_alive)] {
        if (!alive.expired()) Feed();
    });
}

// The pet as it is when the step runs: the first-time dialog may have stood open meanwhile.
void PetDetailViewController::Feed() {
    // The order matters: FeedOrTopUp runs only with a pet, and the "not hungry" message appears
    // only when it returns false. A true result ends the method here.
    if (!_petInfo || PetFeedFlow::FeedOrTopUp(*this, *_petInfo) || _messageTipView == nullptr) return;
    _messageTipView->DisplayMessage(QuenFramework::LocalizedString::Get("pet_feed_not_hungry"));
    _messageTipView->ResetMessageTip();
}

} // namespace QuenGame::Farm::Pet
