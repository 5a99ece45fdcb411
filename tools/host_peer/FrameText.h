// One line of readable text for a frame the module sent, for the host_peer program's log.
#pragma once

#include "tools/host_peer/ReceivedFrame.h"

#include <string>

namespace QuenTools::Host {

// "Echo 7", "CppRequest func=harvestVegetables json={...}", "ToNativeOp op_name=... data=...";
// gzipped texts are marked "(gzip)", malformed frames end with "!! " + what is wrong and the
// frame's first bytes in hex.
[[nodiscard]] std::string DescribeFrame(const ReceivedFrame& frame);

} // namespace QuenTools::Host
