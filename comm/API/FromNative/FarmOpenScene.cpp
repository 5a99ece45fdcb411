/*
 * Keeps one process-wide record of the last farm opening, which OpenFarm normalises and stores and
 * the farm reads through Params or consumes through TakeParams; the friend id kept beside it
 * survives both TakeParams and an opening of the signed-in user's own farm.
 */
#include "comm/API/FromNative/FarmOpenScene.h"

#include "comm/API/HostLink.h"

namespace QuenFramework::API::FromNative {

using Model::Init::OpenSceneParams;

namespace {

// The farm manager's static open-scene state.
struct Opened {
    std::optional<OpenSceneParams> params;
    int32_t friendID = 0;
};

Opened& Current() {
    static Opened opened;
    return opened;
}

} // namespace

void FarmOpenScene::OpenFarm(OpenSceneParams& params) {
    const int32_t masterID = HostLink::LoadedMaster().UserID;
    if (params.UserID == 0 || params.UserID == masterID) {
        params.UserID = masterID;
        params.IsFriend = true;
    }
    auto& opened = Current();
    opened.params = params;
    if (params.UserID != masterID) opened.friendID = params.UserID;
}

const std::optional<OpenSceneParams>& FarmOpenScene::Params() { return Current().params; }

std::optional<OpenSceneParams> FarmOpenScene::TakeParams() {
    auto params = std::move(Current().params);
    // A moved-from optional still holds a value, so without the reset Params would go on reporting
    // an opening.
    Current().params.reset();
    return params;
}

int32_t FarmOpenScene::FriendID() { return Current().friendID; }

void FarmOpenScene::SetFriendID(int32_t userID) { Current().friendID = userID; }

} // namespace QuenFramework::API::FromNative
