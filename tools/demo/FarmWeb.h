// The farm's side of the demo's web peer: the farm web service's routes from a web peer scenario
// (the vegetable config, the shop's products, notices, star records, backpack items).
//
//     QuenTools::Web::ServeAssetBundles(web, QUEN_REMOTE_ASSET_BUNDLES_DIR);
//     QuenDemo::AddFarmWebRoutes(web, QUEN_DEMO_WEB_SCENARIO);
#pragma once

#include "tools/web_peer/WebPeer.h"

#include <string>

namespace QuenDemo {

// Throws std::runtime_error when the scenario cannot be read.
void AddFarmWebRoutes(QuenTools::Web::WebPeer& web, const std::string& farmScenario);

} // namespace QuenDemo
