// The kinds of outfit and the face and wear parts they dress.
#pragma once

#include <cstdint>

namespace QuenFramework::API::Http::Model {

// The gender value (1 male, 2 female) serves as the character id.
enum class OutfitType : int32_t { None = -1, Face = 0, Wear = 1, Background = 2 };

enum class FacePartType : int32_t {
    Makeup = 0,
    Hair = 1,
    Eyebrow = 2,
    Mouth = 3,
    Mustache = 4,
    Pupil = 5,
    EyeShadow = 6,
    Eyelash = 7,
    Eye = 1000,
};

enum class WearPartType : int32_t {
    All = -1,
    Suit = 0,
    Tops = 1,
    Pants = 2,
    Socks = 3,
    Shoes = 4,
    Glass = 5,
    Headdress = 7,
    Facedress = 8,
    Dressup = 1000,
    WineGlass = 2000,
    DiceBox = 2001,
};

} // namespace QuenFramework::API::Http::Model
