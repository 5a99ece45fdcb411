// The size text of avatar addresses: "l", "s", "xs", and "xxs" for the smallest and any other value.
#pragma once

#include <cstdint>

namespace QuenFramework::API::Http::Detail {

[[nodiscard]] constexpr const char* AvatarSizeText(int32_t size) {
    switch (size) {
    case 0:
        return "l";
    case 1:
        return "s";
    case 2:
        return "xs";
    default:
        return "xxs";
    }
}

} // namespace QuenFramework::API::Http::Detail
