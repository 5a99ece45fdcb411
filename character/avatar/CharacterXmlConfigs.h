// The rows of the avatar's XML configs: animations per outfit, camera stands per gender, shoe
// heights and animations, and outfits that cannot be worn together.
#pragma once

#include "engine/Objects/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Modules::Character {

struct CharacterAnimConfig final {
    std::string AnimAppear;       // base name of the appear states
    std::string AnimKeep;         // base name of the idle states
    std::string AnimAppearCount;  // number of appear variations, as written
    std::string AnimKeepCount;    // number of idle variations, as written
    std::string Mod;              // the face page's pose suffix

    CharacterAnimConfig() = default;
    CharacterAnimConfig(std::string mod, std::string appear, std::string keep, std::string appearCount, std::string keepCount)
        : AnimAppear(std::move(appear)), AnimKeep(std::move(keep)), AnimAppearCount(std::move(appearCount)),
          AnimKeepCount(std::move(keepCount)), Mod(std::move(mod)) {}
};

struct CharacterCameraStandConfig final {
    int32_t Type = 0;  // left 0 by the reader; the table's key holds the type
    TesselEngine::Vector3 Pos;
    TesselEngine::Vector3 MinPos;
    TesselEngine::Vector3 MaxPos;
    int32_t FieldOfView = 0;
};

struct CharacterShoeTypeConfig final {
    int32_t State = 0;
    float Altitude = 0;      // metres the avatar is raised
    std::string LookShoes;   // the state played when these shoes are put on

    CharacterShoeTypeConfig() = default;
    CharacterShoeTypeConfig(int32_t state, float altitude, std::string lookShoes)
        : State(state), Altitude(altitude), LookShoes(std::move(lookShoes)) {}
};

struct CharacterRepelConfig final {
    int32_t OutfitId = 0;
    std::vector<int32_t> RepelIdList;  // outfits that cannot be worn with it

    CharacterRepelConfig() = default;
    CharacterRepelConfig(int32_t outfitId, std::vector<int32_t> repelIdList) : OutfitId(outfitId), RepelIdList(std::move(repelIdList)) {}
};

} // namespace Modules::Character
