// The land records the farm's managers share: the host's records, held once and handed around as
// the same objects, so a countdown or a status change on one is seen by every holder.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmLandModels.h"

#include <memory>
#include <vector>

namespace Modules::Farm {

using FarmLandItem = QuenFramework::API::CppResponse::Model::Farm::FarmLandItem;
using FarmLandItemPtr = std::shared_ptr<FarmLandItem>;
using FarmLandList = std::vector<FarmLandItemPtr>;

} // namespace Modules::Farm
