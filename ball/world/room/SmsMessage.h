// One line of the room's chat as the chat views show it: a member's message or a system line,
// its text in the chat markup that MaskedBallSmsManager writes and the chat cell reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Modules::MaskedBall {

enum class SmsType : int32_t { Text = 0, System = 1 };

// The chat cell's layout for the line; Greet, Elope and CallOffElope split the content at "//".
enum class ChatType : int32_t { None = 0, Greet = 1, Elope = 2, CallOffElope = 3, PrivateChat = 4 };

// The separator of the split layouts' segments.
inline constexpr const char* SmsSegmentSeparator = "//";

struct SmsMessage final {
    int32_t SeqID = 0;
    SmsType Type = SmsType::Text;
    int32_t SenderID = 0;  // the writer's masked id; 0 for system lines
    int64_t SendDt = 0;    // Unix seconds
    std::string Content;
    int32_t PeerID = 0;  // a private line's other party as the reader sees it
    std::string AvatarImageName;
    std::string RoleName;
    int32_t Gender = 0;
    int32_t PeerGender = 0;
    ::Modules::MaskedBall::ChatType ChatType = ::Modules::MaskedBall::ChatType::None;
    std::optional<std::vector<int32_t>> Ids;  // the members a system line shows, in display order
};

} // namespace Modules::MaskedBall
