// A table of a test peer's deliberate writes, each checked on a fresh raw connection: what the
// client reads until the peer closes must be exactly the case's bytes.
#pragma once

#include "support/RawClient.h"
#include "tools/peer_common/Bytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

namespace QuenTest {

template <typename PeerType>
struct PeerWriteCase {
    const char* name;
    std::function<void(PeerType&)> act;
    std::string bytes;  // everything the module reads until the close
};

template <typename PeerType, std::size_t Count>
void ExpectEachCaseWritesExactly(const PeerWriteCase<PeerType> (&cases)[Count], std::chrono::milliseconds guard) {
    PeerType peer;
    peer.Start();
    std::size_t connection = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(peer.Port());
        ASSERT_TRUE(peer.WaitForConnection(guard, ++connection));
        c.act(peer);
        peer.Close();  // a no-op where the mode closed already
        EXPECT_EQ(QuenTools::Peer::ToHex(client.ReadToEnd()), c.bytes);
        EXPECT_TRUE(peer.WaitForDisconnection(guard));
    }
    EXPECT_EQ(peer.ConnectionCount(), Count);
}

} // namespace QuenTest
