// The raw module-side client of the host-peer tests: the shared one, reading frames as the host
// writes them (the length counts the whole frame).
#pragma once

#include "support/RawClient.h"
#include "tools/host_peer/Wire.h"

namespace HostPeerTest {

using QuenTools::Host::Bytes;

class RawClient final : public QuenTest::RawClient {
public:
    using QuenTest::RawClient::RawClient;

    [[nodiscard]] Bytes ReadHostFrame() const { return ReadFrame(); }
};

} // namespace HostPeerTest
