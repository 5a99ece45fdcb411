/*
 * Collects a friend application from several user lookups and releases it as a single request.
 * BuildAddFriend fills in what it already knows, then starts the lookups, whose callbacks share
 * one PendingApplication. Each callback adds its fields and tries to hand over, so the lookups may
 * answer in any order.
 */
#include "comm/API/CppRequest/FriendCppRequest.h"

#include "comm/API/Handlers/FeatureRegistry.h"
#include "comm/API/Handlers/IUserLookup.h"
#include "comm/API/HostLink.h"
#include "framework/Utils/DateUtils.h"

#include <memory>

namespace QuenFramework::API::CppRequest {

using Bridge::Json;
using API::Handlers::IUserLookup;

namespace {

// The application filled by the lookups' callbacks; the last of them hands it over.
struct PendingApplication final {
    Json params;
    FriendCppRequest::BuiltCallback onBuilt;
    bool handedOver = false;

    // Completeness is judged by the presence of keys, not their values, so an empty "_friendName"
    // counts as answered.
    void HandOverWhenComplete() {
        if (handedOver) return;
        if (!params.contains("_friendName") || !params.contains("_userName") || !params.contains("_wealth")) return;
        // Set before onBuilt runs and params is moved away, so a repeated answer cannot hand over
        // a second time.
        handedOver = true;
        onBuilt(HostCall{"addFriend", std::move(params)});
    }
};

} // namespace

void FriendCppRequest::BuildAddFriend(int32_t userID, const std::string& remark, ApplyFriendModule applyModule, BuiltCallback onBuilt) {
    auto* users = API::Handlers::FeatureRegistry<IUserLookup>::Get();
    if (users == nullptr) return;  // no user manager, no answers: the application never completes

    const auto module = static_cast<int32_t>(applyModule);
    // Shared ownership keeps the application alive after this function returns, for as long as a
    // callback still holds it.
    auto pending = std::make_shared<PendingApplication>();
    pending->onBuilt = std::move(onBuilt);
    pending->params = Json{{"_friendID", userID},
                           {"_friendGrpID", 0},
                           {"_addDT", Utils::DateUtils::GetTimestamp()},
                           {"_applyModule", module},
                           {"_remark", Bridge::WriteJson(Json{{"md", module}, {"apply_msg", remark}})}};

    // An application from the masked ball carries an empty friend name and skips that lookup,
    // leaving only the sender's card and honour to wait for.
    if (applyModule == ApplyFriendModule::MaskedBall) {
        pending->params["_friendName"] = "";
    } else {
        users->GetUserCard(
            userID,
            [pending](int32_t, const IUserLookup::UserCard& card) {
                pending->params["_friendName"] = Text(card.UserName);
                pending->HandOverWhenComplete();
            },
            false);
    }
    const int32_t self = HostLink::Master().UserID;
    users->GetUserCard(
        self,
        [pending](int32_t, const IUserLookup::UserCard& card) {
            pending->params["_userName"] = Text(card.UserName);
            pending->HandOverWhenComplete();
        },
        false);
    users->GetUserHonor(
        self,
        [pending](int32_t, const IUserLookup::UserHonor& honor) {
            // All three honour fields are written before the hand-over check, which looks at
            // "_wealth" alone. "_grade" carries the online minutes.
            pending->params["_wealth"] = honor.Wealth;
            pending->params["_grade"] = honor.OnlineMinutes;
            pending->params["_charm"] = honor.Charm;
            pending->HandOverWhenComplete();
        },
        false);
}

void FriendCppRequest::AddFriend(int32_t userID, const std::string& remark, ApplyFriendModule applyModule) {
    // Sending happens inside the callback, so AddFriend may return before anything has gone out.
    BuildAddFriend(userID, remark, applyModule, [](HostCall request) { HostLink::SendCppRequest(std::move(request)); });
}

} // namespace QuenFramework::API::CppRequest
