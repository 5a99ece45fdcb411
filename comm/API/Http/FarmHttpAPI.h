// The farm's web calls (vegetable configuration, star records, notices, shop, backpack items)
// and its page and image addresses.
#pragma once

#include "comm/API/Http/Model/Farm/NoticeModels.h"
#include "comm/API/Http/Model/Farm/ShopModels.h"
#include "comm/API/Http/Model/FarmWebModels.h"
#include "comm/Network/Http/HttpCallbacks.h"

#include <cstdint>
#include <string>

namespace QuenFramework::API::Http {

class FarmHttpAPI final {
public:
    FarmHttpAPI() = delete;

    // Sends no common parameters: the query is the escaped "{}".
    static void GetFarmVegetablesConfigs(HttpResponseCallback<Model::VegetableWebConfig> callback);
    static void GetStarDetail(int32_t lastID, HttpResponseCallback<Model::StartDetailListModel> callback);
    static void GetNoticeDetail(int32_t lastID, HttpResponseCallback<QuenGame::Farm::Notice::NoticeDetailListModel> callback);
    static void GetShopList(HttpResponseCallback<QuenGame::Farm::Shop::ShopListModel> callback);
    static void GetBackpackConfig(HttpResponseCallback<QuenGame::Farm::Shop::BackpackConfigInfo> callback);

    [[nodiscard]] static std::string BuildVegetablePreviewUrl(int32_t vegID, int32_t timestamp);
    [[nodiscard]] static std::string BuildFarmIntroUrl();
    [[nodiscard]] static std::string BuildFarmTurntableUrl();
};

} // namespace QuenFramework::API::Http
