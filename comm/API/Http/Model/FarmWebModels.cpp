/*
 * Formats a vegetable's configuration as one line of text; a missing name prints as empty.
 */
#include "comm/API/Http/Model/FarmWebModels.h"

#include "framework/Utils/Format.h"

namespace QuenFramework::API::Http::Model {

std::string VegetableWebConfigItem::ToString() const {
    // Placeholders go by argument position: {0} is VegID and {6} is GrowUpSec.
    return Utils::Format("veg_id={0}, VegName={1}, StolenTimestamp={2}, GrowTimestamp={3}, RewardStarCount={4}, CostStarCount={5}, GrowUpSec={6}",
                         VegID, VegName.value_or(""), StolenTimestamp, GrowTimestamp, RewardStarCount, CostStarCount, GrowUpSec);
}

} // namespace QuenFramework::API::Http::Model
