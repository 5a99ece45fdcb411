/*
 * Answers the phone-type query from the platform the environment utility reports.
 */
#include "framework/DeviceInfo.h"

#include "framework/Utils/EnvUtils.h"

namespace QuenFramework {

int DeviceInfo::PhoneType() { return Utils::EnvUtils::GetPlatform() == Utils::Platform::Android ? 1 : 0; }

} // namespace QuenFramework
