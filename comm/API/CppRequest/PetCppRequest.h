// The pet requests: a farm owner's pet state, a pet's details, and feeding it. Feeding waits for
// the signed-in user's card, whose name goes with the request.
#pragma once

#include "comm/API/HostCall.h"

#include <cstdint>
#include <functional>

namespace QuenFramework::API::CppRequest {

class PetCppRequest final {
public:
    using BuiltCallback = std::function<void(HostCall request)>;

    PetCppRequest() = delete;

    [[nodiscard]] static HostCall BuildQueryPetState(int32_t peerID);
    [[nodiscard]] static HostCall BuildQueryPetInfo(int64_t petID);
    // Main thread. Calls onBuilt once the card is in (at once when cached); never without it.
    static void BuildFeedPet(int64_t petID, BuiltCallback onBuilt);

    static void QueryPetState(int32_t peerID);
    static void QueryPetInfo(int64_t petID);
    static void FeedPet(int64_t petID);
};

} // namespace QuenFramework::API::CppRequest
