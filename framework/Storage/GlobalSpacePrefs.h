// The "Global" preference space, shared by every user of the device.
#pragma once

#include "framework/Core/SpacePrefs.h"

namespace QuenFramework::Storage {

class GlobalSpacePrefs final : public Core::SpacePrefs {
public:
    // The one instance, made on first use from any thread.
    [[nodiscard]] static Core::SpacePrefs& Default();

private:
    GlobalSpacePrefs();
};

} // namespace QuenFramework::Storage
