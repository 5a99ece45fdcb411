// The masked ball's web service as the web peer plays it: the wine offers of the room's bar, one
// per wine the room's configuration file describes (beer, mojito, margarita).
//
//     QuenTools::Web::ServeBallWineList(peer);
//
// Answers (GET):
//   /masked_ball/wine_config_list   {"code": 0, "list": [{"wine_id", "wine_name", "wine_price",
//                                     "reward_charm", "reward_point", "play_action_cnt"}, ...]}
#pragma once

#include "tools/web_peer/WebPeer.h"

#include <nlohmann/json.hpp>

namespace QuenTools::Web {

inline constexpr const char* BallWineListPath = "/masked_ball/wine_config_list";

// The bar's offers; a test may change them before serving.
[[nodiscard]] nlohmann::json BallWineOffers();
void ServeBallWineList(WebPeer& peer, const nlohmann::json& offers = BallWineOffers());

} // namespace QuenTools::Web
