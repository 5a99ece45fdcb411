// What cuts one connection's byte stream into frames, so that the listener can serve links
// whose frames are counted differently.
#pragma once

#include "tools/peer_common/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace QuenTools::Peer {

class FrameCutter {
public:
    virtual ~FrameCutter() = default;
    virtual void Append(const std::uint8_t* data, std::size_t size) = 0;
    // The next whole frame; empty until one has fully arrived.
    [[nodiscard]] virtual std::optional<Bytes> NextFrame() = 0;
    // Why no frame can be cut any more; empty while the stream is sound.
    [[nodiscard]] virtual std::string Broken() const = 0;
};

// Any stream class with Append and NextFrame (and, where it can break, Broken) as a FrameCutter.
template <typename Stream>
class StreamCutter final : public FrameCutter {
public:
    void Append(const std::uint8_t* data, std::size_t size) override { _stream.Append(data, size); }
    [[nodiscard]] std::optional<Bytes> NextFrame() override { return _stream.NextFrame(); }
    [[nodiscard]] std::string Broken() const override {
        if constexpr (requires(const Stream& stream) { stream.Broken(); }) {
            return _stream.Broken();
        } else {
            return {};
        }
    }

private:
    Stream _stream;
};

template <typename Stream>
[[nodiscard]] std::unique_ptr<FrameCutter> MakeCutter() {
    return std::make_unique<StreamCutter<Stream>>();
}

} // namespace QuenTools::Peer
