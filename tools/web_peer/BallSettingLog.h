// The log server's record of the party room's settings, as the web peer plays it: it only
// acknowledges; tests read the captured requests' "action_type" and "action_value".
//
//     QuenTools::Web::ServeBallSettingLog(peer);
#pragma once

#include "tools/web_peer/WebPeer.h"

namespace QuenTools::Web {

inline constexpr const char* BallSettingLogPath = "/trace/3d_masked_ball_setting";

void ServeBallSettingLog(WebPeer& peer);

} // namespace QuenTools::Web
