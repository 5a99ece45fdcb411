// Packs the character outfits: one bundle per outfit of the catalogue, and the outfit, face-suit
// and style lists the web server answers with, so that the lists always match the files.
//
// Source, <assets>/Bundles/Character/Outfits/:
//   catalogue.json  {"outfits": [{<outfit config fields>, "sources": ["BodyPart/Female/Tops/Tops_02101"]}],
//                    "face_suits": [{"suit_id", "character_id", "suit_name", "image_filename_s", "is_new",
//                                    "outfit_ids": [...]}],
//                    "styles": {"face_style_list": [...], "wear_style_list": [...]}}
//   <sources>       files or folders below Outfits/; each file is the entry
//                   "Assets/Bundles/Character/" + its path below Outfits/
//   Images/         the outfits' preview images; SuitImages/ the face suits'
//
// Written below <remote>/character/ (nothing without a catalogue):
//   asset/<android_asset_bundle_filename>  each outfit's bundle, compressed as shipped
//   image/, suit_image/                     the preview images
//   outfit_config_list.json                 {"code": 0, "list": [configs with "android_asset_bundle_md5"]}
//   face_suit_config_list.json              {"code": 0, "list": [suits with their "suit_outfit_list"]}
//   outfit_style_config_list.json           {"code": 0, "face_style_list", "wear_style_list"}
#pragma once

#include "tools/bundle_pack/Packer.h"

#include <filesystem>
#include <vector>

namespace BundlePack {

inline constexpr const char* OutfitSourceFolder = "Bundles/Character/Outfits";
inline constexpr const char* OutfitOutputFolder = "character";

// Throws PackError: a bad catalogue, an outfit bundle name that is not one plain path component,
// a source outside Outfits/, duplicate outfit ids or bundle names, a suit naming an unknown outfit.
std::vector<PackedBundle> PackCharacterOutfits(const std::filesystem::path& assets, const std::filesystem::path& remote);

} // namespace BundlePack
