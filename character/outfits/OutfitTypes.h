// The outfit vocabulary of the character feature: the gender that serves as character id, and
// the outfit enumerations the catalogue's HTTP models already carry.
#pragma once

#include "comm/API/Http/Model/OutfitTypes.h"

#include <cstdint>

namespace Modules::Character {

using OutfitType = QuenFramework::API::Http::Model::OutfitType;
using FacePartType = QuenFramework::API::Http::Model::FacePartType;
using WearPartType = QuenFramework::API::Http::Model::WearPartType;

// A user's gender, which is also the character id of an outfit and of the avatar showing them.
inline constexpr int32_t MaleCharacterID = 1;
inline constexpr int32_t FemaleCharacterID = 2;

} // namespace Modules::Character
