// The farm's open-scene parameters, kept from the host's scene-opening operations in every scene
// so the farm finds them when it starts. The farm manager's OpenFarm is this.
//
//   FarmOpenScene::OpenFarm(params);   // params now name the user whose farm is shown
#pragma once

#include "comm/API/FromNative/Model/Init/InitModels.h"

#include <cstdint>
#include <optional>

namespace QuenFramework::API::FromNative {

class FarmOpenScene final {
public:
    FarmOpenScene() = delete;

    // Normalises params in place and keeps them: a user id of 0 or of the signed-in user becomes
    // the signed-in user, a friend; another user is remembered as the friend whose farm is shown.
    // Needs this load's MasterManager (KeyNotFoundException otherwise). Main thread.
    static void OpenFarm(Model::Init::OpenSceneParams& params);

    // The parameters of the last opening, absent before any.
    [[nodiscard]] static const std::optional<Model::Init::OpenSceneParams>& Params();
    // The parameters of the last opening, handed to the farm scene that opens next and cleared.
    [[nodiscard]] static std::optional<Model::Init::OpenSceneParams> TakeParams();
    // The other user whose farm was last asked for; 0 before any. The friend strip clears it once
    // it has scrolled to that friend.
    [[nodiscard]] static int32_t FriendID();
    static void SetFriendID(int32_t userID);
};

} // namespace QuenFramework::API::FromNative
