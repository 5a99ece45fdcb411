/*
 * Holds the out-of-line definition of the bridge base's virtual destructor.
 */
#include "comm/Bridge/BasePlatformBridge.h"

namespace QuenFramework::Bridge {

BasePlatformBridge::~BasePlatformBridge() = default;

} // namespace QuenFramework::Bridge
