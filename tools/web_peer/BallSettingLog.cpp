/*
 * Adds one unconditional route that acknowledges a request of any method with code 0.
 */
#include "tools/web_peer/BallSettingLog.h"

#include "tools/web_peer/Scenario.h"

#include <nlohmann/json.hpp>

namespace QuenTools::Web {

void ServeBallSettingLog(WebPeer& peer) { peer.AddRoute(Route::Json(BallSettingLogPath, nlohmann::json{{"code", 0}})); }

} // namespace QuenTools::Web
