// The farm booted with pets on the farm host: the host's pets, its answer to the unread-diary
// operation and to the user card that feeding waits for, taps on the 3D pet through the farm
// camera, and the pet's views found by their template names.
#pragma once

#include "farm/support/FarmSceneFixture.h"

#include "engine/Core/Random.h"
#include "engine/Rendering/Camera.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "farm/Modules/Farm/Pet/PetCreatureManager.h"
#include "farm/Modules/Farm/Pet/PetManager.h"
#include "farm/QuenGame/Farm/Pet/PetAnimatorCtrl.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "uikit/text/ScrollText.h"
#include "TestPaths.h"

#include <string>

namespace QuenFarmTest {

using ::Modules::Farm::Pet::PetCreatureManager;
using ::Modules::Farm::Pet::PetManager;
using QuenGame::Farm::Pet::PetAnimatorCtrl;
using PetAction = QuenGame::Farm::Pet::State::Action;

inline constexpr int64_t OwnPet = 501;
inline constexpr int64_t FriendPet = 601;
inline constexpr const char* CardName = "Mia";

class PetFarmTest : public FarmSceneTest {
protected:
    // The start-up for that user's farm with the pets; every unread-state question is answered
    // with hasUnread (and the extra keys; a negative hasUnread leaves it unanswered), every
    // user-card question with the card of CardName.
    void UsePets(Json pets, int32_t shownUser = Master, bool isFriend = true, int hasUnread = 0, const Json& unreadExtra = Json::object()) {
        UseScenario(PetScenario(std::move(pets), shownUser, isFriend, hasUnread, unreadExtra));
    }
    // That start-up script, to be changed further before use.
    [[nodiscard]] static Host::Scenario PetScenario(Json pets, int32_t shownUser = Master, bool isFriend = true, int hasUnread = 0,
                                                    const Json& unreadExtra = Json::object()) {
        auto scenario = Host::Scenario::Load(FARM_HOST_SCENARIO);
        for (auto& op : scenario.Init) {
            if (op.Name != "openScene") continue;
            auto data = nlohmann::json::parse(op.Text);
            data["user_id"] = shownUser;
            data["is_friend"] = isFriend;
            op.Text = data.dump();
        }
        (*scenario.Farm)["pets"] = std::move(pets);
        Json unread = {{"pet_id", 0}, {"pet_type", 0}, {"_sendDT", 0}, {"has_unread", hasUnread}, {"go_home", 0}};
        unread.update(unreadExtra);
        if (hasUnread >= 0) {
            scenario.Notices.push_back({"unread", "syncPetUnreadMsgState", {Host::BridgeType::FromNativeOp, "onSyncPetUnreadMsgState", 0, unread.dump()}});
        }
        const Json card = {{"user_id", Master}, {"user_name", CardName}, {"gender", 2}};
        scenario.Notices.push_back({"card", "syncUserCard", {Host::BridgeType::FromNativeOp, "onSyncUserCard", 0, card.dump()}});
        return scenario;
    }

    // Opens the farm (the home screen adds the pet screen and asks for the pet) and waits until
    // the pet's record is in when the host has a pet for the shown farm.
    bool OpenFarmWithPet(uint32_t seed = 7) {
        TesselEngine::Random::InitState(seed);
        if (!OpenFarm()) return false;
        if (PetManager::Get().State() && PetManager::Get().State()->PetID > 0 && !AnsweredRequests("queryPetInfo", 1)) return false;
        return Settle();
    }

    [[nodiscard]] static PetAnimatorCtrl* ShownPet() {
        const auto& pets = PetCreatureManager::Get().Farm3DPet();
        const auto found = pets.find(Farm().UserID());
        return found != pets.end() ? found->second.PetWanderCtrl() : nullptr;
    }
    [[nodiscard]] static TesselEngine::Vector2 ScreenPointOf(TesselEngine::Vector3 world) {
        const auto point = TesselEngine::Camera::main()->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    // A press on the pet's body, as a finger on the screen: down in one frame, up in the next.
    void TapPet() {
        Tap(ScreenPointOf(ShownPet()->transform()->position() + TesselEngine::Vector3{0, 0.4f, 0}));
        engine->Step(0);
        engine->Step(0);
    }
    void TapWidget(const char* objectName) {
        auto* widget = TesselEngine::GameObject::Find(objectName);
        ASSERT_NE(widget, nullptr) << objectName;
        Tap(CenterOf(*widget->transform()));
        engine->Step(0);
        engine->Step(0);
        Settle();
    }
    [[nodiscard]] static bool Shown(const char* objectName) {
        const auto* object = TesselEngine::GameObject::Find(objectName);
        return object != nullptr && object->activeInHierarchy();
    }
    [[nodiscard]] static std::string TipText() {
        auto* tip = TesselEngine::GameObject::Find("ScrollTextBGImage");
        return tip != nullptr ? tip->GetComponent<QuenFramework::UI::TextExpand::ScrollText>()->Text() : "";
    }
    [[nodiscard]] static float HungerValue() {
        return TesselEngine::GameObject::Find("PetHungerUI")->GetComponent<TesselEngine::Slider>()->value();
    }
    static void ResetFeedQuestion() {
        auto& prefs = QuenFramework::Storage::UserSpacePrefs::Current();
        prefs.SetBool("MasterFeedPet", false);
        prefs.SetBool("FeedPet", false);
    }
};

} // namespace QuenFarmTest
