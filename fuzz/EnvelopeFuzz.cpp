// The host's envelope texts: decoding never crashes, a decoded envelope survives being written
// and read back unchanged, and the log mask copes with any text.
#include "comm/Bridge/Model/EnvelopeJson.h"
#include "comm/Bridge/SessionMask.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<Model::CppResponse>(text, Model::CppResponseFromJson);
    RoundTrip<Model::FromNativeOp>(text, Model::FromNativeOpFromJson);
    (void)MaskSessionValues(text);
    return 0;
}
