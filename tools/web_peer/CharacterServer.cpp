/*
 * Loads the character catalogue from a folder of JSON lists and turns it into routes and file
 * mounts. Loading fills a plain value that a caller may edit; serving then copies its content into
 * route bodies, so edits made after that call do not reach the peer. Specific routes are added
 * before the catch-all ones, because the first match answers.
 */
#include "tools/web_peer/CharacterServer.h"

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace QuenTools::Web {

namespace {

// Parsing runs without exceptions, so broken JSON comes back as a discarded value and ends in the
// same error as a top level that is not an object.
nlohmann::json ReadList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::runtime_error(path + " is not a JSON object");
    return json;
}

nlohmann::json Reply(nlohmann::json list) { return {{"code", 0}, {"list", std::move(list)}}; }

} // namespace

CharacterCatalogue CharacterCatalogue::Load(const std::string& folder) {
    CharacterCatalogue catalogue;
    catalogue.Folder = folder;
    // A file without "list" gives an empty array rather than an error. The styles below keep the
    // whole object, since it is served as the reply itself.
    catalogue.Outfits = ReadList(folder + "/outfit_config_list.json").value("list", nlohmann::json::array());
    catalogue.FaceSuits = ReadList(folder + "/face_suit_config_list.json").value("list", nlohmann::json::array());
    catalogue.Styles = ReadList(folder + "/outfit_style_config_list.json");
    return catalogue;
}

// The reference points into Outfits, so it holds only until that array is changed in size or
// replaced.
nlohmann::json& CharacterCatalogue::Outfit(int32_t outfitID) {
    for (auto& outfit : Outfits) {
        if (outfit.value("outfit_id", 0) == outfitID) return outfit;
    }
    throw std::out_of_range("no outfit " + std::to_string(outfitID));
}

// The cast only reuses the search above, which modifies nothing.
const nlohmann::json& CharacterCatalogue::Outfit(int32_t outfitID) const { return const_cast<CharacterCatalogue&>(*this).Outfit(outfitID); }

const nlohmann::json& CharacterCatalogue::FirstOutfit(int32_t characterID, int32_t type, int32_t part) const {
    for (const auto& outfit : Outfits) {
        // The fallback of -1 keeps an entry that lacks its type or part from matching a search for
        // 0.
        if (outfit.value("character_id", 0) == characterID && outfit.value("outfit_type", -1) == type && outfit.value("outfit_part", -1) == part) {
            return outfit;
        }
    }
    throw std::out_of_range("no outfit of that gender, type and part");
}

std::string CharacterCatalogue::BundlePath(int32_t outfitID) const {
    return Folder + "/asset/" + Outfit(outfitID).value("android_asset_bundle_filename", "");
}

void ServeCharacterCatalogue(WebPeer& peer, const CharacterCatalogue& catalogue) {
    // Collected from both lists, so a gender that has only face suits still gets an outfit route,
    // with an empty list.
    std::set<int32_t> genders;
    for (const auto& outfit : catalogue.Outfits) genders.insert(outfit.value("character_id", 0));
    for (const auto& suit : catalogue.FaceSuits) genders.insert(suit.value("character_id", 0));

    for (const int32_t gender : genders) {
        nlohmann::json outfits = nlohmann::json::array();
        for (const auto& outfit : catalogue.Outfits) {
            if (outfit.value("character_id", 0) == gender) outfits.push_back(outfit);
        }
        Route list = Route::Json(OutfitConfigListPath, Reply(std::move(outfits)));
        list.JsonMatch = nlohmann::json{{"character_id", gender}};
        peer.AddRoute(std::move(list));

        nlohmann::json suits = nlohmann::json::array();
        for (const auto& suit : catalogue.FaceSuits) {
            if (suit.value("character_id", 0) == gender) suits.push_back(suit);
        }
        Route suitList = Route::Json(FaceSuitConfigListPath, Reply(std::move(suits)));
        suitList.JsonMatch = nlohmann::json{{"character_id", gender}};
        peer.AddRoute(std::move(suitList));
    }
    for (const auto& outfit : catalogue.Outfits) {
        Route item = Route::Json(OutfitConfigItemPath, Reply(nlohmann::json::array({outfit})));
        // The id is compared as a one-element array: a request for [7] matches outfit 7, while [7,
        // 8] or a bare 7 falls through to the empty list.
        item.JsonMatch = nlohmann::json{{"outfit_id", nlohmann::json::array({outfit.value("outfit_id", 0)})}};
        peer.AddRoute(std::move(item));
    }
    // The usage log the character pages write to (tag ids in the query); it only acknowledges.
    peer.AddRoute(Route::Json(TraceTempPath, nlohmann::json{{"code", 0}}));
    // What the service answers for a gender or an outfit it does not know.
    peer.AddRoute(Route::Json(OutfitConfigListPath, Reply(nlohmann::json::array())));
    // Like the route before it, this has no condition and would hide the per-gender routes if it
    // were added ahead of them.
    peer.AddRoute(Route::Json(FaceSuitConfigListPath, Reply(nlohmann::json::array())));
    peer.AddRoute(Route::Json(OutfitConfigItemPath, Reply(nlohmann::json::array())));
    peer.AddRoute(Route::Json(OutfitStyleConfigListPath, catalogue.Styles));

    peer.ServeFolder(OutfitBundlePrefix, catalogue.Folder + "/asset");
    peer.ServeFolder(OutfitImagePrefix, catalogue.Folder + "/image");
    peer.ServeFolder(SuitImagePrefix, catalogue.Folder + "/suit_image");
}

} // namespace QuenTools::Web
