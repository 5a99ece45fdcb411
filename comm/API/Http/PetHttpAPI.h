// The pet's help page and avatar image addresses.
#pragma once

#include <cstdint>
#include <string>

namespace QuenFramework::API::Http {

class PetHttpAPI final {
public:
    PetHttpAPI() = delete;

    [[nodiscard]] static std::string BuildPetHelpUrl(int64_t petID, bool isOwner);
    [[nodiscard]] static std::string BuildPetAvatarUrl(int32_t petType, int32_t level);
};

} // namespace QuenFramework::API::Http
