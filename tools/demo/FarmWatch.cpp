/*
 * Turns the farm's state into short lines of text and prints a line only when it differs from the
 * one last printed. Each frame builds the role line and a description of each land, then compares
 * them with the strings kept from earlier frames. Toasts are tracked by a count instead, since
 * they are read as a growing list.
 */
#include "tools/demo/FarmWatch.h"

#include "engine/Kits/Toast/Toast.h"
#include "farm/Modules/Farm/FarmLandManager.h"
#include "farm/QuenGame/Farm/FarmManager.h"
#include "farm/QuenGame/Farm/FarmSceneController.h"
#include "framework/Scenes/SceneControllerManager.h"

#include <cstdio>

namespace QuenDemo {

namespace {

using Item = Modules::Farm::FarmLandItem;

const char* StatusName(Item::Status status) {
    switch (status) {
    case Item::Status::Locked: return "locked";
    case Item::Status::EnableUnlocked: return "can be unlocked";
    case Item::Status::Empty: return "empty";
    case Item::Status::Planting: return "planted";
    case Item::Status::Protected: return "protected";
    }
    return "?";
}

const char* PlantName(Item::LandPlantStatus status) {
    switch (status) {
    case Item::LandPlantStatus::Growing: return "growing";
    case Item::LandPlantStatus::Mature: return "ripe";
    case Item::LandPlantStatus::Stolen: return "ripe, stolen from";
    case Item::LandPlantStatus::EnableCollected: return "ripe for a helper";
    case Item::LandPlantStatus::CPCollected: return "ripe for the couple";
    }
    return "?";
}

// Crop details are added only for a planted land, so changes in the plant fields of a land in
// another state print nothing.
std::string Describe(const Item& land) {
    std::string text = StatusName(land.LandStatus);
    if (land.LandStatus != Item::Status::Planting) return text;
    text += std::string(", vegetable ") + std::to_string(land.VegID) + " " + PlantName(land.PlantStatus);
    if (land.PestState == Item::LandPestState::Pest) text += ", pests";
    return text;
}

} // namespace

void FarmWatch::Frame() {
    auto* controller = QuenFramework::Scenes::SceneControllerManager::Get<QuenGame::Farm::FarmSceneController>();
    if (controller == nullptr) return;
    try {
        const auto& farm = QuenGame::Farm::FarmManager::Get();
        const std::string role = farm.IsOwner() ? "own farm" : (farm.ISVisitor() ? "visiting" : "friend's farm");
        const std::string line = "user " + std::to_string(farm.UserID()) + " (" + role + ")";
        if (line != _farm) std::printf("  farm  shows %s\n", line.c_str());
        _farm = line;
        for (const auto& land : Modules::Farm::FarmLandManager::Get().LandData()) {
            // The id indexes _lands, which has ten slots with slot 0 unused; any other id would
            // reach outside the array.
            if (land->LandID < 1 || land->LandID > 9) continue;
            const std::string now = Describe(*land);
            auto& last = _lands[land->LandID];
            if (now == last) continue;
            // The countdown stays out of the compared text, or a growing crop would print again
            // whenever its seconds changed. A land first seen with 120 s left prints "ripe in 120
            // s" once, then stays quiet until its state changes.
            std::string countdown;
            if (land->LandStatus == Item::Status::Planting && land->PlantStatus == Item::LandPlantStatus::Growing) {
                countdown = ", ripe in " + std::to_string(land->ShowMatureLeftDT) + " s";
            }
            std::printf("  farm  land %d: %s%s\n", land->LandID, now.c_str(), countdown.c_str());
            last = now;
        }
    } catch (const std::exception&) {
        return;  // between the farm's stages: its managers are not reachable yet
    }
    // With two toasts printed and four in the list, indexes 2 and 3 print now. The count also
    // carries over frames that returned early above.
    const auto& shown = TesselEngine::Kits::Toast::Current().Shown();
    for (; _toasts < shown.size(); ++_toasts) std::printf("  toast %s\n", shown[_toasts].c_str());
}

} // namespace QuenDemo
