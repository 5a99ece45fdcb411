// The thread path of one of the module's round trips with nothing done on it: the main thread
// hands off to a codec loop, the codec loop to an IO loop, the IO loop writes a request's bytes
// to a loopback peer that answers at once, and the answer goes back through the codec loop to the
// main thread, which steps its engine until it arrives. The loops are the module's own
// EventLoopTaskScheduler and the last hop is MainThreadDispatcher, so each wake-up costs what it
// costs the module; what the module adds on top (encoding, framing, decoding, dispatch) is the
// difference to this.
//
//   QuenBench::BareHandOff bare(35, 36);   // request and answer byte counts
//   for (auto _ : state) bare.RoundTrip(engine);
#pragma once

#include "engine/Engine.h"
#include "framework/Core/EventLoopTaskScheduler.h"
#include "framework/MainThreadDispatcher.h"

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace QuenBench {

class BareHandOff final {
public:
    BareHandOff(size_t requestBytes, size_t answerBytes)
        : _codec("BareCodecThread"), _io("BareIOThread"), _request(requestBytes, 0), _answer(answerBytes, 0) {
        asio::ip::tcp::acceptor acceptor(_listenContext, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0));
        const auto endpoint = acceptor.local_endpoint();
        std::promise<void> connected;
        auto done = connected.get_future();
        _io.Run([&] {
            _socket = std::make_unique<asio::ip::tcp::socket>(_io.IoContext());
            _socket->connect(endpoint);
            _socket->set_option(asio::ip::tcp::no_delay(true));
            connected.set_value();
        });
        asio::ip::tcp::socket peer(_listenContext);
        acceptor.accept(peer);
        done.wait();
        peer.set_option(asio::ip::tcp::no_delay(true));
        // The peer answers each request at once, like the raw ping-pong's server.
        _peer = std::thread([this, peer = std::move(peer), answerBytes, requestBytes]() mutable {
            std::vector<uint8_t> in(requestBytes);
            const std::vector<uint8_t> out(answerBytes, 0);
            asio::error_code error;
            while (!error) {
                asio::read(peer, asio::buffer(in), error);
                if (!error) asio::write(peer, asio::buffer(out), error);
            }
        });
    }
    ~BareHandOff() {
        std::promise<void> closed;
        auto done = closed.get_future();
        _io.Run([&] {
            asio::error_code ignored;
            _socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            _socket->close(ignored);
            _socket.reset();
            closed.set_value();
        });
        done.wait();
        _peer.join();
    }
    BareHandOff(const BareHandOff&) = delete;
    BareHandOff& operator=(const BareHandOff&) = delete;

    // One hand-off there and back; false when the link broke.
    bool RoundTrip(TesselEngine::Engine& engine) {
        const uint64_t before = _arrived;
        _codec.Run([this] { _io.Run([this] { Write(); }); });
        while (_arrived == before) {
            if (_broken) return false;
            engine.Step(0);
        }
        return true;
    }

private:
    void Write() {
        asio::async_write(*_socket, asio::buffer(_request), [this](const asio::error_code& error, size_t) {
            if (error) {
                _broken = true;
                return;
            }
            asio::async_read(*_socket, asio::buffer(_answer), [this](const asio::error_code& readError, size_t) {
                if (readError) {
                    _broken = true;
                    return;
                }
                _codec.Run([this] { QuenFramework::MainThreadDispatcher::Run([this] { ++_arrived; }); });
            });
        });
    }

    QuenFramework::Core::EventLoopTaskScheduler _codec;
    QuenFramework::Core::EventLoopTaskScheduler _io;
    asio::io_context _listenContext;
    std::unique_ptr<asio::ip::tcp::socket> _socket;  // IO loop only
    std::vector<uint8_t> _request;
    std::vector<uint8_t> _answer;
    std::thread _peer;
    uint64_t _arrived = 0;  // main thread only
    std::atomic<bool> _broken{false};
};

} // namespace QuenBench
