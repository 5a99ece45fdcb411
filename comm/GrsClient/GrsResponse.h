// The handler table of the room-server link, written in code: each handler function bound to
// the message code it receives (what a GrsResponse mark says), grouped by handler class.
//
//   void OnRegister(const RegisterPacket& packet);
//   GrsDataClass{"API.GRSResponse", "MaskedBallGrsResponse",
//                {GrsResponse::Of(GrsMsgType::DEF_CLIENT_GRS_REG_RS, "OnRegister", &OnRegister)}}
#pragma once

#include "comm/Bridge/BridgeDataHandler.h"
#include "comm/GrsClient/GrsMsgType.h"
#include "comm/Network/PacketDef/IPacketPayload.h"
#include "framework/Core/Exceptions.h"
#include "framework/Core/TypeName.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace QuenFramework::GrsClient {

// Makes a fresh record of one payload type; the record is handed to the handler in a std::any
// holding std::shared_ptr<IPacketPayload>.
using PayloadFactory = std::function<std::shared_ptr<Network::PacketDef::IPacketPayload>()>;

struct GrsResponse final {
    GrsMsgType MsgType;
    Bridge::MethodInfo Method;
    PayloadFactory CreatePayload;  // empty when the parameter is not a payload record

    // A handler function void(Payload) for the code msgType.
    template <typename Payload>
    [[nodiscard]] static GrsResponse Of(GrsMsgType msgType, std::string name, void (*function)(Payload)) {
        using Value = std::remove_cvref_t<Payload>;
        constexpr bool isPayload =
            std::is_base_of_v<Network::PacketDef::IPacketPayload, Value> && std::is_default_constructible_v<Value>;
        auto invoke = [function](int32_t, std::any& payload) {
            // Without a payload type there is no record to call it with; the dispatch never gets here.
            if constexpr (isPayload) {
                auto& record = *std::any_cast<std::shared_ptr<Network::PacketDef::IPacketPayload>&>(payload);
                function(static_cast<Value&>(record));
            } else {
                (void)function;
                (void)payload;
            }
        };
        Bridge::ParameterInfo parameter{std::type_index(typeid(Value)), Core::TypeName<Value>(), [](const Bridge::Json&) -> std::any {
                                            throw InvalidOperationException("room-server payloads are not read from JSON");
                                        }};
        PayloadFactory factory;
        if constexpr (isPayload) {
            factory = [] { return std::make_shared<Value>(); };
        }
        return GrsResponse{msgType, Bridge::MethodInfo(std::move(name), {std::move(parameter)}, std::move(invoke), {}), std::move(factory)};
    }
};

struct GrsDataClass final {
    std::string Namespace;  // "API.GRSResponse"
    std::string Name;
    std::vector<GrsResponse> Methods;
};

} // namespace QuenFramework::GrsClient
