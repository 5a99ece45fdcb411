// The feed step both pet views run, from the farm's feed button and from the pet page: the first
// feed of each user and role (owner or helper) is asked once; a hungry pet is fed when the user
// has its coins, and otherwise the user is offered the top-up. A pet that is not hungry is the
// caller's own to answer.
//
//   PetFeedFlow::AskOnceThenFeed(*this, PetManager::Get().IsOwner(), [this] { Feed(); });
//   if (!PetFeedFlow::FeedOrTopUp(*this, pet)) tip->DisplayMessage(...);
#pragma once

#include "comm/API/CppResponse/Model/Pet/PetModels.h"

#include <functional>

namespace QuenFramework::Scenes::UI {
class SceneViewController;
}

namespace QuenGame::Farm::Pet::PetFeedFlow {

// Runs `feed` now when this user and role were asked before; otherwise marks them asked and runs
// `feed` once the user confirms the dialog popped up from `controller`.
void AskOnceThenFeed(QuenFramework::Scenes::UI::SceneViewController& controller, bool owner, std::function<void()> feed);

// For a hungry pet: sends the feed request or, short of coins, pops up the top-up offer from
// `controller`; true. False for a pet that is not hungry, which nothing was done for.
bool FeedOrTopUp(QuenFramework::Scenes::UI::SceneViewController& controller, const QuenFramework::API::CppResponse::Model::Pet::PetInfo& pet);

} // namespace QuenGame::Farm::Pet::PetFeedFlow
