// The raw module-side client of the room-peer tests: the shared one, under the tests' namespace.
#pragma once

#include "support/RawClient.h"
#include "tools/room_peer/Wire.h"

namespace RoomPeerTest {

using QuenTools::Room::Bytes;
using QuenTest::RawClient;

} // namespace RoomPeerTest
