// The farm walk's pet: the own pet's badge and hunger bar once its record is in, its patrol on
// the walkable ground, its page opened by a finger on the badge, read and closed again, a finger
// on the pet for its feed bar, and one feed (the ask-once question is answered over the home
// page, in FarmWalkShop.cpp) until its energy answer lands.
#include "tools/demo/FarmWalk.h"

#include "engine/Rendering/Camera.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Screen.h"
#include "farm/Modules/Farm/Pet/PetCreatureManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetAnimatorCtrl.h"
#include "farm/QuenGame/Farm/Pet/PetDetailViewController.h"
#include "farm/QuenGame/Farm/Home/HomeTopView.h"
#include "farm/QuenGame/Farm/Pet/PetMessageTipView.h"
#include "framework/UI/UriImage.h"
#include "tools/demo/FarmWalkParts.h"
#include "uikit/text/ScrollText.h"

#include <filesystem>
#include <optional>
#include <string>

namespace QuenDemo {

namespace {

using namespace WalkParts;
using ::Modules::Farm::Pet::PetCreatureManager;
using ::Modules::Farm::Pet::PetManager;
using QuenGame::Farm::Pet::PetAnimatorCtrl;
using PetAction = QuenGame::Farm::Pet::State::Action;

constexpr int PetTapsAtMost = 3;  // a walking pet may move out from under a finger
constexpr float ClearOfTopBar = 100;  // canvas units a pet the user taps stands below the top bar
constexpr float ClearOfSides = 200;   // and right of the friend strip, left of the screen's edge: its feed bar's width

// The own farm's 3D pet, walking on the farm; null without one.
PetAnimatorCtrl* OwnPet() {
    const auto& pets = PetCreatureManager::Get().Farm3DPet();
    const auto found = pets.find(MasterID());
    return found != pets.end() ? found->second.PetWanderCtrl() : nullptr;
}

// The pet's energy as its badge (an SVGA pet) or its hunger bar (a 3D pet) writes it.
std::string EnergyShown() {
    auto* badge = TesselEngine::GameObject::Find("PetAvatarView");
    auto* badgeBar = badge != nullptr ? badge->FindDescendant("EnergyProgressSlider") : nullptr;
    if (Shown(badgeBar)) return TextOf(badgeBar->FindDescendant("EnergyText")) + " on its badge";
    auto* hunger = TesselEngine::GameObject::Find("PetHungerUI");
    if (Shown(hunger)) return TextOf(hunger->FindDescendant("HungerText")) + " on its hunger bar";
    return "not shown";
}

// Where the main camera shows the pet's body.
std::optional<TesselEngine::Vector2> PetPoint(const PetAnimatorCtrl& pet) {
    const auto* camera = TesselEngine::Camera::main();
    if (camera == nullptr) return std::nullopt;
    const auto screen = camera->WorldToScreenPoint(pet.transform()->position() + TesselEngine::Vector3{0, 0.4F, 0});
    return TesselEngine::Vector2{screen.x, screen.y};
}

// The pet page's speech tip as the user reads it; empty until it has spoken.
std::string TipShown(const QuenGame::Farm::Pet::PetDetailViewController& page) {
    const auto* tip = page.MessageTipView();
    const auto* text = tip != nullptr ? tip->MessageText() : nullptr;
    return text != nullptr && Shown(text->gameObject()) ? text->Text() : std::string();
}

// The picture a badge image of the page was asked to show, by its file name.
std::string BadgeOf(const QuenFramework::Scenes::UI::SceneViewController& page, std::string_view name) {
    const auto* widget = WidgetOf(page, name);
    const auto* image = Shown(widget) ? widget->GetComponent<QuenFramework::UI::UriImage>() : nullptr;
    return image != nullptr && !image->Uri().empty() ? std::filesystem::path(image->Uri()).filename().string() : std::string("none");
}

} // namespace

// The pet page as the user reads it: the pet's name, id, badges, introduction and counts, its
// energy bar (an SVGA pet's), the tip beside it and the live 3D show.
void FarmWalk::ReadPetPage(const QuenGame::Farm::Pet::PetDetailViewController& page) {
    Say("  page  %s, id %s, level badge %s, group badge %s\n", TextOf(WidgetOf(page, "NameText")).c_str(),
        TextOf(WidgetOf(page, "IDText")).c_str(), BadgeOf(page, "Levelicon").c_str(), BadgeOf(page, "GroupTypeImage").c_str());
    Say("  page  \"%s\", %s gifts, %s likes\n", TextOf(WidgetOf(page, "Manifesto")).c_str(),
        TextOf(WidgetOf(page, "GiftValueText")).c_str(), TextOf(WidgetOf(page, "LikeValueText")).c_str());
    auto* energy = WidgetOf(page, "EnergyView");
    if (Shown(energy)) {
        Say("  page  energy %s, feed for %s gold\n", TextOf(energy->FindDescendant("EnergyText")).c_str(),
            TextOf(energy->FindDescendant("CoinText")).c_str());
    } else {
        Say("  page  no energy bar\n");
    }
    Say("  page  tip \"%s\"\n", TipShown(page).c_str());
    const auto* show = WidgetOf(page, "StandbyImage");
    const auto* picture = Shown(show) ? show->GetComponent<TesselEngine::RawImage>() : nullptr;
    if (picture != nullptr && picture->texture() != nullptr) {
        Say("  page  the 3D show's picture shows (%d x %d)\n", picture->texture()->width(), picture->texture()->height());
    } else {
        Say("  page  the 3D show's picture is not shown\n");
    }
}

bool FarmWalk::OnPetPage(QuenFramework::Scenes::UI::SceneViewController& top) {
    auto* page = dynamic_cast<QuenGame::Farm::Pet::PetDetailViewController*>(&top);
    if (page == nullptr) return false;
    switch (_step) {
    case Step::PetPage:
        Describe();
        // The owner's tip waits for the host's diary state: the user reads the page once it speaks.
        if (++_popupFrames < ReadingFrames || (TipShown(*page).empty() && _popupFrames < 10 * ReadingFrames)) return true;
        ReadPetPage(*page);
        Say("== the user closes the pet page\n");
        CloseScreen(top);
        Next();
        return true;
    case Step::PetPageClosed:
        Describe();
        if (++_popupFrames % ReadingFrames != 0) return true;  // again should the finger miss
        Say("== the user closes the pet page\n");
        CloseScreen(top);
        return true;
    default: return false;  // at any other step the page is closed like any other popup
    }
}

void FarmWalk::WalkPet() {
    auto& pets = PetManager::Get();
    switch (_step) {
    case Step::PetShown: {
        // Back home the farm asks for the own pet again; its badge shows once the record is in.
        const auto& state = pets.State();
        const bool asked = state && state->PeerID == MasterID();
        if (asked && state->PetID <= 0) {
            Say("== the own farm keeps no pet\n");
            _step = Step::OpenShop;
            return;
        }
        const auto* info = pets.Info();
        const bool in = asked && info != nullptr && info->PetID == state->PetID && Shown(TesselEngine::GameObject::Find("PetAvatarView"));
        if (!in) {
            if (++_waitFrames < 10 * ReadingFrames) return;
            Say("== the own pet's badge did not show\n");
            _step = Step::OpenShop;
            return;
        }
        Say("== the own pet %s (level %d) is on the farm\n", info->PetName.value_or("").c_str(), info->GradeLevel);
        Say("  pet   badge shown, energy %d of %d, %s\n", info->PetEnergy, info->PetMaxEnergy, EnergyShown().c_str());
        if (OwnPet() == nullptr) {
            Say("== the pet has no 3D body on the farm to feed\n");
            _step = Step::OpenShop;
            return;
        }
        Next();
        return;
    }
    case Step::PetPatrol: {
        // The pet stands a few seconds between its walks to the patrol points.
        const auto* pet = OwnPet();
        if (pet == nullptr) {
            Say("== the pet left the farm\n");
            _step = Step::OpenShop;
            return;
        }
        const bool walking = pet->PetAction == PetAction::Walk;
        if (!walking && ++_waitFrames < 20 * ReadingFrames) return;
        const auto at = pet->transform()->position();
        Say(walking ? "  pet   walks its patrol on the walkable ground, now at (%.1f, %.1f)\n" : "  pet   stands at (%.1f, %.1f)\n", at.x, at.z);
        Next();
        return;
    }
    case Step::OpenPetPage: {
        auto* badge = TesselEngine::GameObject::Find("PetAvatarView");
        if (!Shown(badge)) {
            Say("== the pet's avatar badge is not on screen\n");
            _step = Step::FeedPet;
            return;
        }
        // The walking pet's hunger bar follows it over the screen and may pass over the badge:
        // the user waits for it to walk on (and taps all the same after a while).
        if (!Uncovered(*badge) && ++_waitFrames < 20 * ReadingFrames) {
            if (_waitFrames == 1) Say("== the pet's hunger bar covers its avatar badge; the user waits\n");
            return;
        }
        Say("== the user taps the pet's avatar badge\n");
        TapOn(badge);
        Next();
        return;
    }
    case Step::PetPage:
        // The page opens over the home page (OnPetPage reads it); the home page still on top
        // after a while means it did not open.
        if (++_waitFrames < 10 * ReadingFrames) return;
        Say("== the pet page did not open\n");
        _step = Step::FeedPet;
        _waitFrames = 0;
        return;
    case Step::PetPageClosed:
        Say("== the pet page closed, the home page is back\n");
        Next();
        return;
    case Step::FeedPet: {
        auto* pet = OwnPet();
        if (pet == nullptr) {
            Say("== the pet left the farm before the user fed it\n");
            _step = Step::OpenShop;
            return;
        }
        auto* bar = TesselEngine::GameObject::Find("PetFeedUI");
        if (Shown(bar)) {
            auto* button = bar->FindDescendant("FeedBtn");
            const auto* info = pets.Info();
            _petEnergy = info != nullptr ? info->PetEnergy : 0;
            Say("== the pet's feed bar shows; the user taps its feed button (%s gold)\n",
                TextOf(button != nullptr ? button->FindDescendant("CoinText") : nullptr).c_str());
            TapOn(button);
            Next();
            return;
        }
        if (_waitFrames++ % ReadingFrames != 0) return;  // a finger every half second until the bar shows
        if (_petTaps == PetTapsAtMost) {
            Say("== the pet's feed bar did not show\n");
            _step = Step::OpenShop;
            return;
        }
        const auto point = PetPoint(*pet);
        if (!point) return;
        // The feed bar opens beside the pet: a pet far back under the top bar would put its feed
        // button behind the bar, one at the left edge over the friend strip and one at the right
        // edge off the screen, out of a finger's reach, so the user waits for it to come nearer.
        const auto* shown = Home();
        const auto* top = shown != nullptr && shown->TopView() != nullptr ? shown->TopView()->GameObject()->GetComponent<TesselEngine::RectTransform>() : nullptr;
        if (top != nullptr && point->y > top->GetWorldCorners()[0].y - ClearOfTopBar) return;
        const auto* strip = shown != nullptr && shown->FriendStrip() != nullptr ? shown->FriendStrip()->GameObject()->GetComponent<TesselEngine::RectTransform>() : nullptr;
        if (strip != nullptr && point->x < strip->GetWorldCorners()[2].x + ClearOfSides) return;
        if (point->x > static_cast<float>(TesselEngine::Screen::width()) - ClearOfSides) return;
        ++_petTaps;
        Say("== the user taps the pet\n");
        TesselEngine::InputScript::Tap(*point);
        return;
    }
    case Step::Fed: {
        // The energy answer lands after the question (when asked) and the host's feed.
        const auto* info = pets.Info();
        const bool fed = info != nullptr && info->PetEnergy != _petEnergy;
        if (!fed && ++_waitFrames < 10 * ReadingFrames) return;
        if (!fed) {
            Say("== the pet's energy stays at %d\n", _petEnergy);
        } else {
            Say("== the pet is fed: energy %d of %d, %s\n", info->PetEnergy, info->PetMaxEnergy, EnergyShown().c_str());
        }
        Next();
        return;
    }
    default: return;
    }
}

} // namespace QuenDemo
