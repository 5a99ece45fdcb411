/*
 * Fills the farm's pet badge from a PetInfo and from the pet state that PetManager holds. Refresh
 * reads that state once and hands it first to the energy bar, then to the avatar image, so both
 * show the same moment. The unread badge stands apart: Refresh does not touch it, and its answer
 * comes through a callback. Child components are looked up once, in the constructor, and the
 * refresh methods test each one they use.
 */
#include "farm/QuenGame/Farm/Pet/PetAvatarView.h"

#include "comm/API/Http/PetHttpAPI.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/Modules/Farm/Pet/PetConfigManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "framework/App.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Scenes/LifeCycleBehaviour.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/UI/UriImage.h"
#include "framework/Utils/Format.h"

namespace QuenGame::Farm::Pet {

using ::Modules::Farm::Pet::PetConfigManager;
using ::Modules::Farm::Pet::PetManager;

PetAvatarView::PetAvatarView(const QuenFramework::Scenes::SceneGameObjectCache& cache) : SceneView(cache.GetUIPrefab(PathUtils::FarmUI(Template))) {
    _petButton = GameObject()->GetComponent<TesselEngine::Button>();
    _avatarImage = GetComponentInChild<TesselEngine::Image>("AvatarImage");
    _energySlider = GetComponentInChild<TesselEngine::Slider>("EnergyProgressSlider");
    _energyFill = GetComponentInChild<TesselEngine::Image>("EnergyProgressImage");
    _energyText = GetComponentInChild<TesselEngine::Text>("EnergyText");
    _redBadge = GetComponentInChild<TesselEngine::Image>("RedbadgeImage");
}

void PetAvatarView::Refresh(const PetInfo& info) {
    // Until a state has arrived there is no telling whether the pet is at home, so the badge keeps
    // what it showed before.
    const auto& state = PetManager::Get().State();
    if (!state) return;
    RefreshEngryProgress(*state, info);
    RefreshAvatarView(*state, info);
}

void PetAvatarView::RefreshEngryProgress(const PetStateInfo& state, const PetInfo& info) {
    auto* slider = _energySlider.Get();
    if (slider == nullptr) return;
    const bool shown = PetConfigManager::Get().IsSvgaPet(info.PetType) && state.State == PetStateInfo::PetState::InProfile;
    if (!shown) {
        slider->gameObject()->SetActive(false);
        return;
    }
    // A zero maximum would mean dividing by zero. Returning here leaves value, text, colour and
    // visibility as they were.
    if (info.PetMaxEnergy == 0) return;
    const float fraction = static_cast<float>(info.PetEnergy) / static_cast<float>(info.PetMaxEnergy);
    slider->SetValue(fraction);
    slider->gameObject()->SetActive(true);
    // The cast cuts off decimals: 2 of 3 energy gives 0.666 and shows as 66%.
    if (auto* text = _energyText.Get()) text->SetText(QuenFramework::Utils::Format("{0}%", static_cast<int>(fraction * 100)));
    // The colour compares raw energy with LowerEnergy, not the percentage; energy equal to
    // LowerEnergy already counts as fed.
    if (auto* fill = _energyFill.Get()) fill->SetColor(info.PetEnergy < info.LowerEnergy ? HungryFill : FedFill);
}

void PetAvatarView::RefreshAvatarView(const PetStateInfo& state, const PetInfo& info) {
    const auto name = PetManager::Get().GetStateResName(info.PetType, info.GradeLevel, state);
    auto* loader = QuenFramework::App::Current().UIImageLoader();
    // The loader draws into the UriImage on the same object as the avatar's Image. Without one
    // nothing is displayed, yet _avatarSource is still updated.
    auto* slot = _avatarImage.Get() != nullptr ? _avatarImage->gameObject()->GetComponent<QuenFramework::UI::UriImage>() : nullptr;
    if (name.empty()) {
        // No texture name for this type, level and state: the picture comes from a web address
        // built from type and level alone.
        _avatarSource = QuenFramework::API::Http::PetHttpAPI::BuildPetAvatarUrl(info.PetType, info.GradeLevel);
        if (loader != nullptr && slot != nullptr) loader->Display(ViewBehaviour(), slot, _avatarSource, false);
        return;
    }
    _avatarSource = PathUtils::PetTexture(name);
    if (loader != nullptr && slot != nullptr) loader->DisplaySprite(ViewBehaviour(), slot, _avatarSource, PetConfigManager::AssetBundle());
}

void PetAvatarView::RefreshRedBadge() {
    auto& pets = PetManager::Get();
    const auto* info = pets.Info();
    auto* badge = _redBadge.Get();
    if (badge == nullptr) return;
    // A missing PetInfo does not hide the badge by itself; then only farm ownership decides.
    if ((info != nullptr && !PetConfigManager::Get().IsSvgaPet(info->PetType)) || !FarmManager::Get().IsOwner()) {
        badge->gameObject()->SetActive(false);
        return;
    }
    // The callback holds a Ref to the badge instead of the view, and tests it again when the
    // answer arrives.
    pets.GetPetUnreadState([badge = TesselEngine::Ref<TesselEngine::Image>(badge)](const auto& state) {
        if (badge) badge->gameObject()->SetActive(state.HasUnread == QuenFramework::API::FromNative::Model::Pet::PetUnreadMsgState::UnreadType::Unread);
    });
}

} // namespace QuenGame::Farm::Pet
