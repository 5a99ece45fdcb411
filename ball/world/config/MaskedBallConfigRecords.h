// The rows of the room's configuration tables, as the room's managers and screens read them.
#pragma once

#include "comm/UI/RecyclerView/ItemData.h"
#include "engine/Objects/Vector.h"

#include <cstdint>
#include <string>

namespace Modules::MaskedBall {

struct AudioInfo final {
    int32_t ID = 0;
    std::string Name;  // the clip the room's audio sources play
};

struct ActionInfo final : QuenFramework::UI::RecyclerView::ItemData {
    uint16_t ID = 0;
    std::string Name;
    std::string Image;      // the action panel's icon; empty hides the action from the panel
    std::string Animaiton;  // animator state
    std::string Sms;        // chat-line format, filled with two names
    int32_t Gender = 0;     // 0 everyone, else 1 male or 2 female
    bool ShowInSit = false;
};

struct FlowerInfo final : QuenFramework::UI::RecyclerView::ItemData {
    int32_t ID = 0;  // the gift's product id
    int32_t Price = 0;
    std::string Name;
    std::string Image;   // sprite under the config's image folder
    std::string Models;  // "Flower/" + model template name
    std::string Effect;  // "Flower/" + effect template name
    std::string Color;
};

struct PositionInfo final {
    int32_t SeatID = 0;
    TesselEngine::Vector3 Position;  // metres
    TesselEngine::Vector3 Rotation;  // Euler angles, degrees
};

struct SeatInfo final {
    uint32_t ID = 0;
    std::string Name;  // the seat's object in the scene
    std::string SitAnimaiton;
    std::string KeepAnimaiton;
    std::string StandAnimaiton;
    TesselEngine::Vector3 Position;
    TesselEngine::Vector3 Rotation;
};

struct DiceSeatInfo final {
    int32_t ID = 0;      // a seats row that belongs to a dice table
    int32_t SeatID = 0;  // that seat's number in the dice game
};

struct InteractActionInfo final : QuenFramework::UI::RecyclerView::ItemData {
    uint16_t ID = 0;
    uint16_t PeerId = 0;  // the action the partner plays
    std::string AnimName;
};

} // namespace Modules::MaskedBall
