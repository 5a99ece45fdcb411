// The receiving half of the bridge proxy: decodes the host's envelopes on the codec thread, finds
// their handlers, decodes the payloads, and queues each handler call on the main thread behind
// the initialization gate. Kept apart from the link so the whole path runs without a socket.
//
//   BridgeDispatcher dispatcher(handlerClasses);
//   codecLoop.Run([&] { dispatcher.OnBridgeDataReceived(3, R"({"op_name":"initServerEnv","data":"2"})"); });
//   engine.Step();   // the handler runs in the main thread's next pass
#pragma once

#include "comm/Bridge/BridgeDataHandler.h"
#include "comm/Bridge/BridgeDataHandlerHolder.h"
#include "comm/Bridge/Model/CppResponse.h"
#include "comm/Bridge/Model/FromNativeOp.h"

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace QuenFramework::Bridge {

class BridgeDispatcher final {
public:
    static constexpr const char* CppResponseNamespace = "API.CppResponse";
    static constexpr const char* FromNativeNamespace = "API.FromNative";

    // Builds both registries; a duplicate name in one group throws ArgumentException.
    explicit BridgeDispatcher(const std::vector<BridgeDataClass>& handlerClasses);

    // Codec thread. An envelope that does not decode, or names no handler key, throws; the
    // codec loop logs it and goes on. The text is taken (moved in) and freed once decoded.
    void OnBridgeDataReceived(int type, std::string data) const;
    void DispatchCppResponse(const Model::CppResponse& response) const;
    void DispatchFromNativeOp(const Model::FromNativeOp& nativeOp) const;
    [[nodiscard]] std::any ParseFromNativeDataObject(const std::optional<std::string>& data, const ParameterInfo& targetType) const;

private:
    void InitSupportedFromNativeDataType();
    // Queues the handler call, gated by the application state at the moment it runs.
    void QueueGatedCall(const BridgeDataHandler& handler, int32_t result, std::any payload) const;

    BridgeDataHandlerHolder _cppRespHandlerHolder;
    BridgeDataHandlerHolder _nativeOpHandlerHolder;
    std::unordered_set<std::type_index> _supportedFromNativeDataTypes;
    std::type_index _invokableDuringInitializingType;
};

} // namespace QuenFramework::Bridge
