// One line of the room's chat as the chat list holds it; reporting a line sends these values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace QuenFramework::Modules::MaskedBall {

struct SmsMessage {
    int32_t SenderID = 0;
    std::optional<std::string> Content;
    int32_t SeqID = 0;
    int64_t SendDt = 0;  // Unix seconds
};

} // namespace QuenFramework::Modules::MaskedBall
