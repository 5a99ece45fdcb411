/*
 * Formats the pet's two addresses from the current server's hosts, without sending a request.
 */
#include "comm/API/Http/PetHttpAPI.h"

#include "comm/API/Http/HttpApiCall.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::Http {

std::string PetHttpAPI::BuildPetHelpUrl(int64_t petID, bool isOwner) {
    // The flag is written as a digit: pet 42 viewed by its owner gives is_owner=1&pet_id=42.
    return Utils::Format("{0}/pet/help?is_owner={1}&pet_id={2}", Detail::CurrentServer().Client(), isOwner ? 1 : 0, petID);
}

std::string PetHttpAPI::BuildPetAvatarUrl(int32_t petType, int32_t level) {
    return Utils::Format("{0}/7041/9/{1}/0/1/1/{2}", Detail::CurrentServer().Cdn(), petType, level);
}

} // namespace QuenFramework::API::Http
