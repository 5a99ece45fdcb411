#include "tools/demo/FarmWeb.h"

#include "tools/web_peer/Scenario.h"

#include <nlohmann/json.hpp>

namespace QuenDemo {

namespace {

nlohmann::json VegetableWebConfig() {
    const char* names[] = {"Carrot", "Cabbage", "Tomato", "Pumpkin", "Corn", "Strawberry", "Eggplant", "Watermelon", "Sunflower"};
    nlohmann::json list = nlohmann::json::array();
    for (int id = 1; id <= 9; ++id) {
        list.push_back({{"veg_id", id}, {"veg_name", names[id - 1]}, {"veg_type", (id + 2) / 3}, {"grow_up_sec", 30 * id},
                        {"unlock_farm_level", (id + 1) / 2}, {"reward_experience", 5 * id}, {"unlock_star_count", 5 * id},
                        {"cost_star_count", id}, {"reward_star_count", 2 * id}});
    }
    return {{"code", 0}, {"list", list}};
}

} // namespace

void AddFarmWebRoutes(QuenTools::Web::WebPeer& web, const std::string& farmScenario) {
    web.AddRoute(QuenTools::Web::Route::Json("/farm/vegetables", VegetableWebConfig()));
    for (auto& route : QuenTools::Web::Scenario::Load(farmScenario).Routes) web.AddRoute(std::move(route));
}

} // namespace QuenDemo
