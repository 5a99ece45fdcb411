// The character web service as the web peer plays it: the outfit catalogue that bundle_pack
// wrote (outfit configs of both genders, face suits, style tabs), the outfit bundles on the CDN
// and the preview images. The catalogue is the peer's state: a test may change it (a config's
// MD5, a bundle name) before serving it, as the real service's data could be.
//
//     auto catalogue = QuenTools::Web::CharacterCatalogue::Load(QUEN_CHARACTER_OUTFITS_DIR);
//     QuenTools::Web::ServeCharacterCatalogue(peer, catalogue);
//
// Answers (GET, parameters in the query entry "json"):
//   /character/outfit_config_list      {"code": 0, "list": the outfits of "character_id"}
//   /character/outfit_config_item      {"code": 0, "list": [the outfit of "outfit_id": [id]]}, an empty list for an unknown id
//   /character/face_suit_config_list   {"code": 0, "list": the face suits of "character_id"}
//   /character/outfit_style_config_list  the style tabs
//   /character/asset/1/<name>          an outfit bundle; /character/image/1/ and /character/suit_image/1/ the previews
//   /trace/temp                        the usage log: {"code": 0}
#pragma once

#include "tools/web_peer/WebPeer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace QuenTools::Web {

inline constexpr const char* OutfitConfigListPath = "/character/outfit_config_list";
inline constexpr const char* OutfitConfigItemPath = "/character/outfit_config_item";
inline constexpr const char* FaceSuitConfigListPath = "/character/face_suit_config_list";
inline constexpr const char* OutfitStyleConfigListPath = "/character/outfit_style_config_list";
inline constexpr const char* OutfitBundlePrefix = "/character/asset/1";
inline constexpr const char* OutfitImagePrefix = "/character/image/1";
inline constexpr const char* SuitImagePrefix = "/character/suit_image/1";
inline constexpr const char* TraceTempPath = "/trace/temp";

struct CharacterCatalogue {
    nlohmann::json Outfits = nlohmann::json::array();    // outfit configs, both genders
    nlohmann::json FaceSuits = nlohmann::json::array();  // face suits, each with its "character_id"
    nlohmann::json Styles = nlohmann::json::object();    // the style reply
    std::string Folder;                                  // asset/, image/ and suit_image/ below it

    // Throws std::runtime_error when the folder's lists cannot be read.
    [[nodiscard]] static CharacterCatalogue Load(const std::string& folder);

    // The outfit's config; std::out_of_range for an unknown id.
    [[nodiscard]] nlohmann::json& Outfit(int32_t outfitID);
    [[nodiscard]] const nlohmann::json& Outfit(int32_t outfitID) const;
    // The first outfit of that gender, type and part; std::out_of_range when there is none.
    [[nodiscard]] const nlohmann::json& FirstOutfit(int32_t characterID, int32_t type, int32_t part) const;
    // The path of the outfit's bundle file on disk.
    [[nodiscard]] std::string BundlePath(int32_t outfitID) const;
};

// Adds the routes and file mounts above, answering from the catalogue as it is now.
void ServeCharacterCatalogue(WebPeer& peer, const CharacterCatalogue& catalogue);

} // namespace QuenTools::Web
