/*
 * Sends the farm's queries to the Ws address and builds image addresses on WdsCdn and page
 * addresses on Client. The replies come back as models on the main thread, while the address
 * builders return at once without touching the network.
 */
#include "comm/API/Http/FarmHttpAPI.h"

#include "comm/API/Http/HttpApiCall.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "framework/Log/QuenLogger.h"
#include "framework/Utils/Format.h"

namespace QuenFramework::API::Http {

void FarmHttpAPI::GetFarmVegetablesConfigs(HttpResponseCallback<Model::VegetableWebConfig> callback) {
    Log::QuenLogger::Info("GetFarmVegetablesConfigs");
    // Starts from an empty object instead of ParamsBuilder::Build(), so nothing about the user
    // goes into this query.
    Detail::GetModel(Detail::CurrentServer().Ws() + "/farm/vegetables", HttpParams::object(), std::move(callback));
}

void FarmHttpAPI::GetStarDetail(int32_t lastID, HttpResponseCallback<Model::StartDetailListModel> callback) {
    auto params = ParamsBuilder::Build();
    params["last_id"] = lastID;
    Detail::GetModel(Detail::CurrentServer().Ws() + "/farm/star_detail", std::move(params), std::move(callback));
}

void FarmHttpAPI::GetNoticeDetail(int32_t lastID, HttpResponseCallback<QuenGame::Farm::Notice::NoticeDetailListModel> callback) {
    auto params = ParamsBuilder::Build();
    params["last_id"] = lastID;
    // The path says "event" although the method speaks of notices; search for that name when
    // matching server calls.
    Detail::GetModel(Detail::CurrentServer().Ws() + "/farm/event", std::move(params), std::move(callback));
}

void FarmHttpAPI::GetShopList(HttpResponseCallback<QuenGame::Farm::Shop::ShopListModel> callback) {
    Detail::GetModel(Detail::CurrentServer().Ws() + "/farm/shop", ParamsBuilder::Build(), std::move(callback));
}

void FarmHttpAPI::GetBackpackConfig(HttpResponseCallback<QuenGame::Farm::Shop::BackpackConfigInfo> callback) {
    Detail::GetModel(Detail::CurrentServer().Ws() + "/farm/backpack_item_config", ParamsBuilder::Build(), std::move(callback));
}

std::string FarmHttpAPI::BuildVegetablePreviewUrl(int32_t vegID, int32_t timestamp) {
    // Vegetable 12 with timestamp 1700 ends in "/farm/vegetable/1/12/preview/image/ios/3x/1700".
    // The "ios/3x" part is fixed and does not depend on the platform running.
    return Utils::Format("{0}/farm/vegetable/1/{1}/preview/image/ios/3x/{2}", Detail::CurrentServer().WdsCdn(), vegID, timestamp);
}

// A bare page address: no common parameters are attached, here or for the turntable page.
std::string FarmHttpAPI::BuildFarmIntroUrl() { return Detail::CurrentServer().Client() + "/farm/tessel_farm_intro"; }

std::string FarmHttpAPI::BuildFarmTurntableUrl() { return Detail::CurrentServer().Client() + "/farm/lottery_intro"; }

} // namespace QuenFramework::API::Http
