/*
 * Builds the replies of the ball's web service and adds them to a peer as routes. Each function
 * only appends routes, and because the first match answers, the order of the calls and of the
 * routes within one call decides the outcome.
 */
#include "tools/web_peer/BallServer.h"

namespace QuenTools::Web {

nlohmann::json BallWineOffers() {
    auto offer = [](int id, const char* name, int price, int charm, int point, int actions) {
        return nlohmann::json{{"wine_id", id},         {"wine_name", name},     {"wine_price", price},
                              {"reward_charm", charm}, {"reward_point", point}, {"play_action_cnt", actions}};
    };
    // Dearer wines play more drinking actions, as the room's drink times give them.
    return nlohmann::json::array({offer(1, "Beer", 10, 1, 1, 1), offer(2, "Mojito", 30, 3, 3, 2), offer(3, "Margarita", 60, 6, 6, 3)});
}

void ServeBallWineList(WebPeer& peer, const nlohmann::json& offers) {
    peer.AddRoute(Route::Json(BallWineListPath, {{"code", 0}, {"list", offers}}));
}

void ServeBallAvatarUpload(WebPeer& peer, int code, const std::string& fileName) {
    // A refusal carries the code alone; only code 0 comes with a file name.
    auto route = Route::Json(BallAvatarUploadPath, code == 0 ? nlohmann::json{{"code", 0}, {"file_name", fileName}} : nlohmann::json{{"code", code}});
    route.Method = "POST";
    peer.AddRoute(std::move(route));
}

void ServeBallRandomNames(WebPeer& peer, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto route = Route::Json(BallRandomNamePath, {{"code", 0}, {"nickname", names[i]}, {"last_id", BallRandomNameCursor(i + 1)}});
        // With two names, cursor 0 gives the first and 7001, and 7001 gives the second and 7002.
        route.JsonMatch = nlohmann::json{{"last_id", BallRandomNameCursor(i)}};
        peer.AddRoute(std::move(route));
    }
    // Matches without conditions, so it must stay behind the cursor routes.
    peer.AddRoute(Route::Json(BallRandomNamePath, {{"code", 1}}));
}

} // namespace QuenTools::Web
