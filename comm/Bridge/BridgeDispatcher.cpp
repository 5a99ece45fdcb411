/*
 * Takes an envelope received from the host, finds the handler it names and queues that handler for
 * the main thread. The envelope type selects one of two handler groups, responses or host
 * operations, and the payload is decoded to the type the handler declares. Decoding happens on the
 * receiving call, while the app's state is checked later, when the queued call runs. A payload
 * that fails to decode is logged and dropped.
 */
#include "comm/Bridge/BridgeDispatcher.h"

#include "comm/Bridge/BridgeType.h"
#include "comm/Bridge/InvokableDuringInitializing.h"
#include "comm/Bridge/Model/EnvelopeJson.h"
#include "comm/Bridge/PrimitiveText.h"
#include "comm/Bridge/SessionMask.h"
#include "comm/Network/Json/JsonDepth.h"
#include "framework/App.h"
#include "framework/Core/Exceptions.h"
#include "framework/Log/QuenLogger.h"
#include "framework/MainThreadDispatcher.h"

#include <exception>
#include <memory>

namespace QuenFramework::Bridge {

using Log::QuenLogger;

namespace {

// The JSON reader's answer to an absent text. Nesting beyond the host's limit is refused
// before a tree is built.
Json ParseJsonText(const std::optional<std::string>& text) {
    if (!text) throw ArgumentNullException("value");
    // The depth check has to come before the parse, since the parser would already have built the
    // nested tree.
    if (!Network::Json::NestsAtMost(*text)) throw InvalidDataException("Payload refused: " + Network::Json::TooDeepText());
    return Json::parse(*text);
}

// Both dispatch methods call this outside their try blocks, so an envelope without a name throws
// to the caller, unlike a bad payload, which is only logged.
const std::string& HandlerKey(const std::optional<std::string>& name) {
    if (!name) throw ArgumentNullException("key");
    return *name;
}

} // namespace

// The 2 is the parameter count a handler must have to be registered: the integer result and the
// payload.
BridgeDispatcher::BridgeDispatcher(const std::vector<BridgeDataClass>& handlerClasses)
    : _cppRespHandlerHolder(CppResponseNamespace, 2, handlerClasses),
      _nativeOpHandlerHolder(FromNativeNamespace, 2, handlerClasses),
      _invokableDuringInitializingType(typeid(InvokableDuringInitializing)) {
    InitSupportedFromNativeDataType();
}

void BridgeDispatcher::InitSupportedFromNativeDataType() {
    // Payload types listed here are read from plain text; a type left out is decoded as JSON.
    _supportedFromNativeDataTypes = {
        typeid(bool),     typeid(uint8_t),  typeid(int8_t),   typeid(char16_t), typeid(int16_t),
        typeid(uint16_t), typeid(int32_t),  typeid(uint32_t), typeid(int64_t),  typeid(uint64_t),
        typeid(float),    typeid(double),   typeid(std::string),
    };
}

void BridgeDispatcher::OnBridgeDataReceived(int type, std::string data) const {
    // The speaking notices come many times a second while a room talks. Only as much of the
    // text as a log line can hold is masked and formatted, however long the envelope.
    if (data.find("onMemberMaskedBallSpeaking") == std::string::npos) {
        QuenLogger::Info("OnBridgeDataReceived, type={0}, data={1}", type,
                         MaskSessionValues(QuenLogger::CutToBytes(data, QuenLogger::MaxLineBytes)));
    }

    // The envelope's text goes once its members are out, before the payload is decoded.
    const auto release = [&data] { std::string().swap(data); };
    switch (static_cast<BridgeType>(type)) {
    case BridgeType::FromNativeOp: {
        auto nativeOp = Model::FromNativeOpFromJson(data);
        release();
        DispatchFromNativeOp(nativeOp);
        return;
    }
    case BridgeType::CppResponse: {
        auto response = Model::CppResponseFromJson(data);
        release();
        DispatchCppResponse(response);
        return;
    }
    default:
        QuenLogger::Info("OnBridgeDataReceived, unknown type={0}", type);
    }
}

void BridgeDispatcher::DispatchCppResponse(const Model::CppResponse& response) const {
    const std::string& name = HandlerKey(response.Func);
    const BridgeDataHandler* handler = _cppRespHandlerHolder.GetHandler(name);
    if (handler == nullptr) {
        QuenLogger::Error("Unregistered api response handler: {0}", name);
        return;
    }
    std::any payload;
    try {
        // back() is the payload parameter, since the result comes first. A response payload is
        // always JSON, even for a text handler: "hi" needs its quotes here, while a host operation
        // delivers hi bare.
        payload = handler->ParamInfos().back().FromJson(ParseJsonText(response.Json));
    } catch (const std::exception& e) {
        QuenLogger::Error(e.what());
        return;
    }
    QueueGatedCall(*handler, response.Result, std::move(payload));
}

void BridgeDispatcher::DispatchFromNativeOp(const Model::FromNativeOp& nativeOp) const {
    const std::string& name = HandlerKey(nativeOp.OpName);
    const BridgeDataHandler* handler = _nativeOpHandlerHolder.GetHandler(name);
    if (handler == nullptr) {
        QuenLogger::Error("Unregistered from native op handler: {0}", name);
        return;
    }
    std::any payload;
    try {
        payload = ParseFromNativeDataObject(nativeOp.Data, handler->ParamInfos().back());
    } catch (const std::exception& e) {
        QuenLogger::Error(e.what());
        return;
    }
    QueueGatedCall(*handler, nativeOp.Result, std::move(payload));
}

std::any BridgeDispatcher::ParseFromNativeDataObject(const std::optional<std::string>& data, const ParameterInfo& targetType) const {
    // An optional record or dictionary is not in the set and takes this path, so its own FromJson
    // decides what null means.
    if (!_supportedFromNativeDataTypes.contains(targetType.ParameterType)) return targetType.FromJson(ParseJsonText(data));
    // A text payload is the data text itself, not a JSON string.
    if (targetType.ParameterType == std::type_index(typeid(std::string))) return data.value_or(std::string());
    std::any value = ConvertPrimitive(data, targetType.ParameterType);
    // The data text goes into a log line, so no more of it than a line can hold is copied.
    if (!value.has_value()) {
        throw ArgumentException("data=" + std::string(QuenLogger::CutToBytes(data ? std::string_view(*data) : std::string_view(), QuenLogger::MaxLineBytes)) +
                                ", targetType=" + targetType.TypeName);
    }
    return value;
}

void BridgeDispatcher::QueueGatedCall(const BridgeDataHandler& handler, int32_t result, std::any payload) const {
    // The queued call owns its own copy of the method and shares the payload, so it needs neither
    // the handler reference nor this frame when it runs.
    auto method = std::make_shared<MethodInfo>(handler.MethodInfo());
    const bool duringInitializing = method->IsDefined(_invokableDuringInitializingType);
    auto heldPayload = std::make_shared<std::any>(std::move(payload));
    MainThreadDispatcher::Run([method, result, heldPayload, duringInitializing] {
        // Read when the call runs, not when it was queued: a packet that arrives during start-up
        // still goes through if initialization has finished by then.
        const auto state = App::Current().State();
        // Tested before the initialization mark, so even a handler marked as invokable during
        // initializing is dropped once unloading starts.
        if (state == App::AppState::Unloading || state == App::AppState::Unloaded) return;
        // An unmarked handler's packet is discarded here, not kept for later.
        if (state != App::AppState::AllInitialized && !duringInitializing) {
            QuenLogger::Info("Uninitialized, packet interception");
            return;
        }
        // Handlers made by MethodInfo::Of move the value out of the payload, so it is good for one
        // call only.
        method->Invoke(result, *heldPayload);
    });
}

} // namespace QuenFramework::Bridge
