// The pet page over the farm host: the page opened as a finger opens it (a tap on the pet badge
// on the farm home), its widgets found under the page's own screen object (the farm's 3D tip
// shares the tip template), taps on them, and the host operations the module sent as the host
// peer recorded their envelopes.
#pragma once

#include "farm/support/PetFarmFixture.h"
#include "farm/support/FarmScreens.h"

#include "engine/Animation/Animator.h"
#include "engine/UI/Image.h"
#include "farm/QuenGame/Farm/Pet/PetDetailViewController.h"
#include "farm/QuenGame/Farm/Pet/PetMessageTipView.h"
#include "framework/UI/UriImage.h"

#include <string>
#include <vector>

namespace QuenFarmTest {

using QuenGame::Farm::Pet::PetDetailViewController;

inline constexpr int DogType = 1;  // a 3D pet
inline constexpr int CatType = 2;  // an SVGA pet

class PetDetailTest : public PetFarmTest {
protected:
    // A pet of the farm host with the page's fields; extra replaces or adds keys.
    static Json PagePet(int64_t id, int32_t owner, int type, const Json& extra = Json::object()) {
        Json pet = {{"pet_id", id}, {"owner_id", owner}, {"type", type}, {"level", 1}, {"name", "Rex"}, {"intro", "Guarding the carrots"},
                    {"show_id", 42}, {"praise_cnt", 7}, {"gift_cnt", 3}, {"group_type", 2}, {"energy", 100}, {"max_energy", 100},
                    {"lower_energy", 30}, {"feed_coin", 10}, {"feed_energy", 20}, {"unread", {{"has_unread", 0}, {"go_home", 0}, {"send_dt", 0}}}};
        pet.update(extra);
        return pet;
    }
    // The farm host keeps these pets and answers the diary's state from the user's own pet.
    void UsePagePets(Json pets, int32_t shownUser = Master) { UsePets(std::move(pets), shownUser, true, -1); }

    // The host's pet changes: the farm host keeps this one from now on, and its state answer for
    // the shown farm names it; returns once the module has its record.
    bool HostChangesPet(Json pet) {
        const Json state = {{"_peerID", Farm().UserID()}, {"_petID", pet.value("pet_id", int64_t{0})}, {"_petType", pet.value("type", 1)},
                            {"_state", pet.value("state", 0)}, {"_roomID", pet.value("room_id", 0)}};
        UsePagePets(Json::array({std::move(pet)}), Farm().UserID());
        const size_t from = host.FrameCount();
        Answer("onQueryPetState", state);
        return AnsweredRequests("queryPetInfo", 1, from);
    }
    // Closes the page with its close button, lets the host change the pet and opens it again.
    bool ReopenWith(Json pet) {
        if (Page() != nullptr) TapPage("CloseButton");
        return Page() == nullptr && HostChangesPet(std::move(pet)) && OpenPage();
    }

    // A tap on the pet badge of the farm home; true once the page is the top screen.
    bool OpenPage() {
        TapWidget("PetAvatarView");
        return Page() != nullptr && Settle();
    }
    [[nodiscard]] static PetDetailViewController* Page() { return TopScreen<PetDetailViewController>(); }
    [[nodiscard]] static TesselEngine::GameObject* PageWidget(const char* name) {
        auto* page = Page();
        return page != nullptr && page->GameObject() != nullptr ? page->GameObject()->FindDescendant(name) : nullptr;
    }
    void TapPage(const char* name) {
        auto* widget = PageWidget(name);
        ASSERT_NE(widget, nullptr) << name;
        TapOn(*engine, widget->transform());
        Settle();
    }
    [[nodiscard]] static bool PageShown(const char* name) {
        const auto* widget = PageWidget(name);
        return widget != nullptr && widget->activeInHierarchy();
    }
    [[nodiscard]] static std::string PageText(const char* name) {
        const auto* widget = PageWidget(name);
        const auto* text = widget != nullptr ? widget->GetComponent<TesselEngine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<none>";
    }
    // What a URI image of the page was last asked to show.
    [[nodiscard]] static std::string PageImage(const char* name) {
        const auto* widget = PageWidget(name);
        const auto* image = widget != nullptr ? widget->GetComponent<QuenFramework::UI::UriImage>() : nullptr;
        return image != nullptr ? image->Uri() : "<none>";
    }
    [[nodiscard]] static std::string PageTip() {
        auto* page = Page();
        const auto* tip = page != nullptr ? page->MessageTipView() : nullptr;
        return tip != nullptr && tip->MessageText() != nullptr ? tip->MessageText()->Text() : "<none>";
    }

    // The names of the operations since the frame index, leaving out the diary-state questions
    // that the page's and the farm's views ask on their own schedule.
    [[nodiscard]] std::vector<std::string> OpNames(size_t from) const {
        std::vector<std::string> names;
        for (const auto& frame : host.Frames()) {
            if (frame.Index < from || !frame.IsBridgeData(Host::BridgeType::ToNativeOp) || frame.Name() == "syncPetUnreadMsgState") continue;
            names.push_back(frame.Name());
        }
        return names;
    }
    [[nodiscard]] static Json Op(const std::string& name, Json data) { return {{"op_name", name}, {"data", std::move(data)}}; }
};

} // namespace QuenFarmTest
