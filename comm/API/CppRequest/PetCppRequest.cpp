/*
 * Turns pet ids and peer ids into named host calls with JSON arguments and sends them through
 * HostLink. The two queries are built and sent in one step. Feeding is built in a callback,
 * because the user's name has to come from a card lookup first, so its request may go out after
 * FeedPet has returned.
 */
#include "comm/API/CppRequest/PetCppRequest.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/IUserLookup.h"
#include "comm/API/HostLink.h"

namespace QuenFramework::API::CppRequest {

using Bridge::Json;
using API::Handlers::IUserLookup;

HostCall PetCppRequest::BuildQueryPetState(int32_t peerID) { return {"queryPetState", Json{{"_peerID", peerID}}}; }

HostCall PetCppRequest::BuildQueryPetInfo(int64_t petID) { return {"queryPetInfo", Json{{"_petID", petID}}}; }

// The result comes through onBuilt and not as a return value, since the card may not be there yet.
void PetCppRequest::BuildFeedPet(int64_t petID, BuiltCallback onBuilt) {
    auto* users = API::Handlers::FeatureRegistry<IUserLookup>::Get();
    if (users == nullptr) return;  // no user manager, no card: the request never completes
    // The id is noted now: the card may arrive after another user signed in.
    const int32_t self = HostLink::Master().UserID;
    // The lambda owns copies of petID and self and takes over onBuilt, so nothing in it refers to
    // this call's locals when the card arrives later. The id passed back by the lookup is ignored
    // in favour of self.
    users->GetUserCard(
        self,
        [petID, self, onBuilt = std::move(onBuilt)](int32_t, const IUserLookup::UserCard& card) {
            onBuilt(HostCall{"feedPet", Json{{"_petID", petID}, {"_userID", self}, {"_userName", Text(card.UserName)}}});
        },
        false);
}

void PetCppRequest::QueryPetState(int32_t peerID) { HostLink::SendCppRequest(BuildQueryPetState(peerID)); }
void PetCppRequest::QueryPetInfo(int64_t petID) { HostLink::SendCppRequest(BuildQueryPetInfo(petID)); }
void PetCppRequest::FeedPet(int64_t petID) {
    BuildFeedPet(petID, [](HostCall request) { HostLink::SendCppRequest(std::move(request)); });
}

} // namespace QuenFramework::API::CppRequest
