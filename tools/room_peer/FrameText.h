// Readable one-line descriptions of recorded frames, for the room_peer program's output.
#pragma once

#include "tools/room_peer/ReceivedFrame.h"

#include <string>

namespace QuenTools::Room {

// "DEF_CLIENT_GRS_REG_RQ_V2 session=7 UserID=1 SeatID=2 ChannelID=3 Version=4"; a frame with
// an error ends with " !! " + the error and the first bytes in hex.
[[nodiscard]] std::string DescribeFrame(const ReceivedFrame& frame);

} // namespace QuenTools::Room
