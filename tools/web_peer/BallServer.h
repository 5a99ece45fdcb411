// The masked ball's web service as the web peer plays it: the wine offers of the room's bar, one
// per wine the room's configuration file describes (beer, mojito, margarita).
//
//     QuenTools::Web::ServeBallWineList(peer);
//
// Answers (GET):
//   /masked_ball/wine_config_list   {"code": 0, "list": [{"wine_id", "wine_name", "wine_price",
//                                     "reward_charm", "reward_point", "play_action_cnt"}, ...]}
//   /user/tessel_rand_nickname      {"code": 0, "nickname", "last_id"}: the names in order, each
//                                   request going on from the "last_id" it sends
// Answers (POST, multipart with the image as its part "file"):
//   /tessel_user_avatar_upload      {"code": the scenario's code, "file_name": the stored name}
#pragma once

#include "tools/web_peer/WebPeer.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <vector>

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

inline constexpr const char* BallRandomNamePath = "/user/tessel_rand_nickname";
// The random-name service hands out names in order from a cursor: a request with "last_id" 0
// gets the first name and the cursor BallRandomNameCursor(1), one with that cursor the second
// name, and so on. A cursor past the last name, or one never handed out, gets code 1 (no name).
[[nodiscard]] constexpr long long BallRandomNameCursor(std::size_t handedOut) { return handedOut == 0 ? 0 : 7000 + static_cast<long long>(handedOut); }
void ServeBallRandomNames(WebPeer& peer, const std::vector<std::string>& names);

} // namespace QuenTools::Web
