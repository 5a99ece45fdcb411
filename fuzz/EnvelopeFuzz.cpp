// The host's envelopes, as texts and as they come off the wire: decoding never crashes, a decoded
// envelope survives being written and read back unchanged, and the log mask copes with any text.
// Each input is also read as a stream of host frames, cut and inflated as the bridge does (the
// inflation cap included), each text decoded as an envelope and its payload as host JSON, so that
// a small input that inflates to long or deeply nested texts is caught by the run's memory limit.
#include "comm/Bridge/BridgeJson.h"
#include "comm/Bridge/Model/EnvelopeJson.h"
#include "comm/Bridge/SessionMask.h"
#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "comm/Network/Json/HostJson.h"
#include "comm/Network/Tcp/LengthFieldBasedFrameDecoder.h"
#include "framework/Core/ByteBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

using namespace QuenFramework;
using namespace QuenFramework::Bridge;

namespace {

template <typename Envelope, typename Decode>
void RoundTrip(std::string_view text, Decode decode) {
    Envelope first;
    try {
        first = decode(text);
    } catch (const std::exception&) {
        return;
    }
    const Envelope second = decode(Model::ToJson(first));
    if (second.Result != first.Result) std::abort();
    if constexpr (requires { first.Func; }) {
        if (second.Func != first.Func || second.Json != first.Json) std::abort();
    } else {
        if (second.OpName != first.OpName || second.Data != first.Data) std::abort();
    }
}

// What the codec thread does with one received text, in the same order.
void Dispatch(int32_t type, const std::string& text) {
    try {
        if (type == 3) {
            const auto op = Model::FromNativeOpFromJson(text);
            if (op.Data) (void)Network::Json::ParseHostJson(*op.Data);
        } else if (type == 2) {
            const auto response = Model::CppResponseFromJson(text);
            if (response.Json) (void)Network::Json::ParseHostJson(*response.Json);
        }
    } catch (const std::exception&) {
    }
}

// The bytes as the link's receive loop meets them: frames cut, BridgeData texts read (gzip ones
// inflated), one frame at a time.
void ReadAsFrames(const uint8_t* data, size_t size) {
    Core::ByteBuffer stream(static_cast<int>(size) + 1);
    stream.Write(std::span<const uint8_t>(data, size), 0, static_cast<int>(size));
    std::vector<Core::ByteBuffer> frames;
    Network::Tcp::LengthFieldBasedFrameDecoder decoder;
    if (!decoder.Decode(stream, frames)) return;
    for (auto& frame : frames) {
        try {
            Network::Codec::DefaultPacketDeserializer reader(frame);
            if (reader.ReadByte() != 3) continue;
            const int32_t type = reader.ReadInt32();
            const std::string text = reader.ReadString(false);
            Dispatch(type, text);
        } catch (const std::exception&) {
            return;  // the link would close here
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<Model::CppResponse>(text, Model::CppResponseFromJson);
    RoundTrip<Model::FromNativeOp>(text, Model::FromNativeOpFromJson);
    (void)MaskSessionValues(text);
    ReadAsFrames(data, size);
    return 0;
}
