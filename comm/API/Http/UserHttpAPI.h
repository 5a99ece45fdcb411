// User avatar images and the content server's copy of the configuration tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::API::Http {

class UserHttpAPI final {
public:
    enum class UserAvatarSize : int32_t { Large = 0, Small = 1, XSmall = 2, XXSmall = 3 };

    UserHttpAPI() = delete;

    // fileName comes from the server ("0" in its place when empty or absent): one plain path
    // component (ArgumentException).
    [[nodiscard]] static std::string BuildUserAvatarUrl(int32_t userID, const std::optional<std::string>& fileName, UserAvatarSize size);
    [[nodiscard]] static std::string BuildConfigTableUrl();
};

} // namespace QuenFramework::API::Http
