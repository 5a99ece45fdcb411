// A peer's listening side on 127.0.0.1 with its own IO thread: accepts the module, again after
// each disconnect (a newer connection replaces an older, unless the peer keeps every one, as a
// server of many modules does), cuts what it sends into frames and writes what the peer
// queues, one write per piece, in call order.
#pragma once

#include "tools/peer_common/Bytes.h"
#include "tools/peer_common/FrameCutter.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuenTools::Peer {

class LoopbackListener final {
public:
    // One accepted connection, as the handlers see it on the IO thread.
    class Connection {
    public:
        virtual ~Connection() = default;
        // Which accepted connection this is, from 1.
        [[nodiscard]] virtual std::size_t Index() const = 0;
        // Queued behind the writes before it; dropped once the connection is closed.
        virtual void Enqueue(Bytes bytes) = 0;
    };

    // Called on the IO thread; an empty one is skipped, except NewCutter.
    struct Handlers {
        std::function<std::unique_ptr<FrameCutter>()> NewCutter;
        std::function<void(Connection&)> Connected;       // before its first read
        std::function<void(Connection&)> ReadingStarted;  // right after its first read was started
        std::function<void(const Connection&)> Disconnected;
        std::function<void(Connection&, Bytes raw)> Frame;
        // The stream cannot be cut any more; the connection is closed right after.
        std::function<void(const Connection&, const std::string& broken)> Broken;
    };

    // What a new connection does to the open ones.
    enum class Accepting { ReplaceOlder, KeepEvery };

    // `owner` names the peer in the errors Start throws.
    LoopbackListener(std::string owner, Handlers handlers, Accepting accepting = Accepting::ReplaceOlder);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Port 0: an ephemeral one. Throws std::logic_error when started already.
    void Start(std::uint16_t port);
    // Closes every open connection (their Disconnected is called) and joins the IO thread.
    void Stop();
    [[nodiscard]] bool IsStarted() const;
    [[nodiscard]] std::uint16_t Port() const;

    // From any thread: the pieces, then a close when asked, for the newest connection open when
    // the IO thread gets to it; nothing when none is.
    void Write(std::vector<Bytes> pieces, bool closeAfter);
    // From any thread: the pieces for that connection while it is open; nothing once it closed.
    void WriteTo(std::size_t index, std::vector<Bytes> pieces);
    // From any thread: while held, no connection (a later one included) reads anything more, so
    // what the module sends waits in the socket; released, reading goes on.
    void HoldReading(bool hold);

private:
    class Impl;  // the asio side, so that includers need not see asio
    std::unique_ptr<Impl> _impl;
};

} // namespace QuenTools::Peer
