// The masked ball's web service as the web peer plays it: the wine offers of the room's bar, one
// per wine the room's configuration file describes (beer, mojito, margarita).
//
//     QuenTools::Web::ServeBallWineList(peer);
//
// Answers (GET):
//   /masked_ball/wine_config_list   {"code": 0, "list": [{"wine_id", "wine_name", "wine_price",
//                                     "reward_charm", "reward_point", "play_action_cnt"}, ...]}
// Answers (POST, multipart with the image as its part "file"):
//   /tessel_user_avatar_upload      {"code": the scenario's code, "file_name": the stored name}
#pragma once

#include "tools/web_peer/WebPeer.h"

#include <nlohmann/json.hpp>

#include <string>

namespace QuenTools::Web {

inline constexpr const char* BallWineListPath = "/masked_ball/wine_config_list";

// The bar's offers; a test may change them before serving.
[[nodiscard]] nlohmann::json BallWineOffers();
void ServeBallWineList(WebPeer& peer, const nlohmann::json& offers = BallWineOffers());

inline constexpr const char* BallAvatarUploadPath = "/tessel_user_avatar_upload";
// The upload service stores the image as fileName (code 0) or refuses it with its code (-1000 a
// picture that may not be used, -5 a user who may not upload). The first route of a path answers,
// so a peer run serves one answer.
void ServeBallAvatarUpload(WebPeer& peer, int code, const std::string& fileName);

} // namespace QuenTools::Web
