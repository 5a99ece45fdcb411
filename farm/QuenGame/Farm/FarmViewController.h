// The farm's home screen, the root of the farm scene's screens. It loads the shown farm's data
// when it is created: whose farm, in which role, then the host requests of a first load.
#pragma once

#include "framework/Scenes/UI/SceneViewController.h"

#include <any>
#include <cstdint>

namespace QuenGame::Farm {

class FarmViewController final : public QuenFramework::Scenes::UI::SceneViewController {
public:
    // Shows that user's farm in that role and asks the host for what it shows.
    void ResetFarmer(int32_t userID, bool visitor, bool initMaster);

protected:
    void OnCreate(const std::any& param) override;

private:
    void LoadData(int32_t userID, bool initMaster);
};

} // namespace QuenGame::Farm
