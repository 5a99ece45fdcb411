// What the host tells of the phone: status-bar height, model and Android SDK version. Zero or
// empty until the host's device-information operation fills them.
#pragma once

#include <cstdint>
#include <string>

namespace QuenFramework {

class DeviceInfo final {
public:
    int32_t StatusBarHeight = 0;    // top inset of the character screens' navigation bars
    std::string Machine;            // sent to the HTTP servers as "phone_type"
    int32_t AndriodSDKVersion = 0;

    // 1 on Android, 0 elsewhere.
    [[nodiscard]] static int PhoneType();
};

} // namespace QuenFramework
