/*
 * Puts a one-time question before a feed, then either sends the feed request or offers to buy
 * coins. Neither function calls the other: the caller hands its feeding step to the first as a
 * callback and runs the second from there. What lasts between calls is the asked mark in the
 * user's stored preferences.
 */
#include "farm/QuenGame/Farm/Pet/PetFeedFlow.h"

#include "comm/API/CppRequest/PetCppRequest.h"
#include "comm/API/ToNative/RouteOpToNative.h"
#include "comm/Modules/Foundation/MasterManager.h"
#include "farm/QuenGame/Farm/Common/AlertViewController.h"
#include "framework/GlobalManagerCenter.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Scenes/UI/SceneViewController.h"
#include "framework/Storage/UserSpacePrefKey.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "framework/Utils/Format.h"

#include <string>
#include <utility>

namespace QuenGame::Farm::Pet::PetFeedFlow {

using QuenFramework::LocalizedString;
using QuenFramework::Storage::UserSpacePrefKey;

void AskOnceThenFeed(QuenFramework::Scenes::UI::SceneViewController& controller, bool owner, std::function<void()> feed) {
    auto& prefs = QuenFramework::Storage::UserSpacePrefs::Current();
    // Each role has its own mark: a user already asked as owner is still asked once as helper.
    const auto name = QuenFramework::Storage::ToString(owner ? UserSpacePrefKey::MasterFeedPet : UserSpacePrefKey::FeedPet);
    if (prefs.GetBool(name, false)) {
        feed();
        return;
    }
    // Marked before the dialog opens, so closing it unconfirmed still counts as asked and the next
    // call feeds at once.
    prefs.SetBool(name, true);
    std::string text = owner ? LocalizedString::Get("farm_first_feed_pet_tips")
                             : QuenFramework::Utils::Format(LocalizedString::Get("farm_first_help_feed_pet_tips"), "");
    // The callback runs after this function has returned, so whatever it captures must live as
    // long as the dialog.
    controller.Popup<Common::AlertViewController>(Common::AlertParams(std::move(text), nullptr, std::move(feed)));
}

bool FeedOrTopUp(QuenFramework::Scenes::UI::SceneViewController& controller, const QuenFramework::API::CppResponse::Model::Pet::PetInfo& pet) {
    // Equal counts as full: 100 of 100 gives false, 99 of 100 goes on.
    if (pet.PetEnergy >= pet.PetMaxEnergy) return false;
    const auto& master = QuenFramework::GlobalManagerCenter::Get<QuenFramework::Modules::Foundation::MasterManager>();
    if (master.TotalGoldCoinCount() >= pet.FeedCoin) {
        // The true that follows says only that the request was made; its outcome is not reported
        // here.
        QuenFramework::API::CppRequest::PetCppRequest::FeedPet(pet.PetID);
        return true;
    }
    controller.Popup<Common::AlertViewController>(Common::AlertParams(LocalizedString::Get("gold_not_enough_and_topup"), nullptr,
                                                                      [] { QuenFramework::API::ToNative::RouteOpToNative::OpenBuyGolds(); }));
    return true;
}

} // namespace QuenGame::Farm::Pet::PetFeedFlow
