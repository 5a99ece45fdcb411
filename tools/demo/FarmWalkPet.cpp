// The farm walk's pet: the own pet's badge and hunger bar once its record is in, its patrol on
// the walkable ground, a finger on it for its feed bar, and one feed (the ask-once question is
// answered over the home page, in FarmWalkShop.cpp) until its energy answer lands.
#include "tools/demo/FarmWalk.h"

#include "engine/Rendering/Camera.h"
#include "farm/Modules/Farm/Pet/PetCreatureManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetAnimatorCtrl.h"
#include "tools/demo/FarmWalkParts.h"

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

} // namespace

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
