/*
 * Loads a scenario and moves each of its routes into the web peer.
 */
#include "tools/demo/FarmWeb.h"

#include "tools/web_peer/Scenario.h"

namespace QuenDemo {

void AddFarmWebRoutes(QuenTools::Web::WebPeer& web, const std::string& farmScenario) {
    for (auto& route : QuenTools::Web::Scenario::Load(farmScenario).Routes) web.AddRoute(std::move(route));
}

} // namespace QuenDemo
