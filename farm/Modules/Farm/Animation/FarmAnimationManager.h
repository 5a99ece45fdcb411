// Stand-in of the farm's reward fly-to animations until they join: a task or pesticide reward
// flies nothing and its completion runs at once.
#pragma once

#include "comm/API/CppResponse/Model/Farm/FarmTaskModels.h"
#include "engine/Objects/Vector.h"

#include <functional>

namespace Modules::Farm {

class FarmAnimationManager final {
public:
    using FarmTaskReward = QuenFramework::API::CppResponse::Model::Farm::FarmTaskReward;

    void PesticidesAward(TesselEngine::Vector3, const FarmTaskReward&, std::function<void()> action) {
        if (action) action();
    }
};

} // namespace Modules::Farm
