// The 32-bit tag in front of the text of a BridgeData packet: which envelope the text holds.
#pragma once

#include <cstdint>

namespace QuenFramework::Bridge {

enum class BridgeType : int32_t { CppRequest = 1, CppResponse = 2, FromNativeOp = 3, ToNativeOp = 4 };

} // namespace QuenFramework::Bridge
