// The listener's asio side: one acceptor and its connections on an asio loop.
#include "tools/peer_common/LoopbackListener.h"

#include <asio.hpp>

#include <array>
#include <atomic>
#include <deque>
#include <stdexcept>
#include <thread>
#include <vector>

namespace QuenTools::Peer {

class LoopbackListener::Impl final {
public:
    class Socket;

    Impl(std::string owner, Handlers handlers, Accepting accepting)
        : _owner(std::move(owner)), _handlers(std::move(handlers)), _accepting(accepting), _acceptor(_io) {}

    void Start(std::uint16_t port);
    void Stop();
    void Write(std::vector<Bytes> pieces, bool closeAfter);
    void WriteTo(std::size_t index, std::vector<Bytes> pieces);
    void HoldReading(bool hold);

    void Accept();
    void OnConnected(std::shared_ptr<Socket> connection);

    const std::string _owner;
    const Handlers _handlers;
    const Accepting _accepting;
    asio::io_context _io;
    asio::ip::tcp::acceptor _acceptor;
    std::vector<std::shared_ptr<Socket>> _connections;  // IO thread only; the newest last
    std::size_t _accepted = 0;            // IO thread only
    bool _readingHeld = false;            // IO thread only
    std::thread _ioThread;
    std::atomic<std::uint16_t> _port{0};
};

class LoopbackListener::Impl::Socket final : public Connection, public std::enable_shared_from_this<Socket> {
public:
    Socket(Impl& owner, asio::ip::tcp::socket socket, std::size_t index)
        : _owner(owner), _socket(std::move(socket)), _index(index), _cutter(owner._handlers.NewCutter()) {}

    [[nodiscard]] std::size_t Index() const override { return _index; }
    [[nodiscard]] bool IsClosed() const { return _closed; }
    void Enqueue(Bytes bytes) override { Enqueue(std::move(bytes), false); }

    void StartReading() {
        if (_owner._readingHeld) {
            _readWaiting = true;
            return;
        }
        _readWaiting = false;
        _socket.async_read_some(asio::buffer(_readBuffer), [self = shared_from_this()](const std::error_code& error, std::size_t size) {
            if (error) {
                self->CloseNow();
                return;
            }
            self->_cutter->Append(self->_readBuffer.data(), size);
            while (auto raw = self->_cutter->NextFrame()) {
                if (self->_closed) return;
                if (self->_owner._handlers.Frame) self->_owner._handlers.Frame(*self, std::move(*raw));
            }
            if (const auto broken = self->_cutter->Broken(); !broken.empty()) {
                if (self->_owner._handlers.Broken) self->_owner._handlers.Broken(*self, broken);
                self->CloseNow();
            }
            if (!self->_closed) self->StartReading();
        });
    }

    void Enqueue(Bytes bytes, bool closeAfter) {
        if (_closed) return;
        _writes.push_back({std::move(bytes), closeAfter});
        if (_writes.size() == 1) WriteNext();
    }

    // After a hold is released: reads again if a read waited for it.
    void ReleaseRead() {
        if (_readWaiting && !_closed) StartReading();
    }

    void CloseNow() {
        if (_closed) return;
        _closed = true;
        _writes.clear();
        std::error_code ignored;
        _socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
        if (_owner._handlers.Disconnected) _owner._handlers.Disconnected(*this);
    }

private:
    struct PendingWrite {
        Bytes Data;
        bool CloseAfter = false;
    };

    void WriteNext() {
        if (_closed || _writes.empty()) return;
        if (_writes.front().Data.empty()) {
            FinishWrite();
            return;
        }
        asio::async_write(_socket, asio::buffer(_writes.front().Data), [self = shared_from_this()](const std::error_code& error, std::size_t) {
            if (error) {
                self->CloseNow();
                return;
            }
            self->FinishWrite();
        });
    }

    void FinishWrite() {
        if (_closed) return;
        const bool close = _writes.front().CloseAfter;
        _writes.pop_front();
        if (close) {
            CloseNow();
            return;
        }
        WriteNext();
    }

    Impl& _owner;
    asio::ip::tcp::socket _socket;
    std::size_t _index;
    std::unique_ptr<FrameCutter> _cutter;
    std::array<std::uint8_t, 65536> _readBuffer{};
    std::deque<PendingWrite> _writes;  // the front one is being written
    bool _closed = false;
    bool _readWaiting = false;  // a read was due while reading was held
};

void LoopbackListener::Impl::Start(std::uint16_t port) {
    if (_ioThread.joinable()) throw std::logic_error(_owner + " already started");
    const asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
    _acceptor.open(endpoint.protocol());
    _acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    _acceptor.bind(endpoint);
    _acceptor.listen();
    _port = _acceptor.local_endpoint().port();
    Accept();
    _ioThread = std::thread([this] { _io.run(); });
}

void LoopbackListener::Impl::Stop() {
    if (!_ioThread.joinable()) return;
    asio::post(_io, [this] {
        std::error_code ignored;
        _acceptor.close(ignored);
        for (auto& connection : std::vector(_connections)) connection->CloseNow();
        _connections.clear();
        _io.stop();
    });
    _ioThread.join();
}

void LoopbackListener::Impl::Accept() {
    _acceptor.async_accept([this](const std::error_code& error, asio::ip::tcp::socket socket) {
        if (error) return;  // closed by Stop
        std::error_code ignored;
        socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        OnConnected(std::make_shared<Socket>(*this, std::move(socket), ++_accepted));
        Accept();
    });
}

void LoopbackListener::Impl::OnConnected(std::shared_ptr<Socket> connection) {
    std::erase_if(_connections, [](const auto& open) { return open->IsClosed(); });
    if (_accepting == Accepting::ReplaceOlder) {
        for (auto& older : std::vector(_connections)) older->CloseNow();
        _connections.clear();
    }
    _connections.push_back(connection);
    if (_handlers.Connected) _handlers.Connected(*connection);
    connection->StartReading();
    if (_handlers.ReadingStarted) _handlers.ReadingStarted(*connection);
}

void LoopbackListener::Impl::Write(std::vector<Bytes> pieces, bool closeAfter) {
    asio::post(_io, [this, pieces = std::move(pieces), closeAfter] {
        std::shared_ptr<Socket> newest;
        for (const auto& open : _connections) {
            if (!open->IsClosed()) newest = open;
        }
        if (!newest) return;
        for (const auto& piece : pieces) newest->Enqueue(piece, false);
        if (closeAfter) newest->Enqueue({}, true);
    });
}

void LoopbackListener::Impl::WriteTo(std::size_t index, std::vector<Bytes> pieces) {
    asio::post(_io, [this, index, pieces = std::move(pieces)] {
        for (const auto& open : _connections) {
            if (open->Index() != index || open->IsClosed()) continue;
            for (const auto& piece : pieces) open->Enqueue(piece, false);
        }
    });
}

void LoopbackListener::Impl::HoldReading(bool hold) {
    asio::post(_io, [this, hold] {
        _readingHeld = hold;
        if (hold) return;
        for (const auto& open : std::vector(_connections)) open->ReleaseRead();
    });
}

LoopbackListener::LoopbackListener(std::string owner, Handlers handlers, Accepting accepting)
    : _impl(std::make_unique<Impl>(std::move(owner), std::move(handlers), accepting)) {}

LoopbackListener::~LoopbackListener() { Stop(); }

void LoopbackListener::Start(std::uint16_t port) { _impl->Start(port); }
void LoopbackListener::Stop() { _impl->Stop(); }
void LoopbackListener::HoldReading(bool hold) { _impl->HoldReading(hold); }
bool LoopbackListener::IsStarted() const { return _impl->_ioThread.joinable(); }
std::uint16_t LoopbackListener::Port() const { return _impl->_port; }
void LoopbackListener::Write(std::vector<Bytes> pieces, bool closeAfter) { _impl->Write(std::move(pieces), closeAfter); }
void LoopbackListener::WriteTo(std::size_t index, std::vector<Bytes> pieces) { _impl->WriteTo(index, std::move(pieces)); }

} // namespace QuenTools::Peer
