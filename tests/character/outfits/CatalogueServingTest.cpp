// The web peer playing the character web service from the packed catalogue, as the module's
// requests reach it: the outfit and face-suit lists by gender, one outfit's config by id, and
// every outfit's bundle and every preview image the lists name, byte for byte.
#include "engine/Engine.h"
#include "engine/Web/WebRequest.h"
#include "engine/Web/WebRequestAsyncOperation.h"
#include "support/Wait.h"
#include "tools/web_peer/CharacterServer.h"
#include "tools/web_peer/WebPeer.h"
#include "PackedAssetsDirs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

using TesselEngine::WebRequest;
namespace Web = QuenTools::Web;

// Fetches lists, bundles and images over HTTP from a web peer that runs inside the test, and
// compares the answers with the catalogue in memory and the files in its folder. The fixture loads
// the catalogue, attaches it to the peer and starts the peer before a test body runs. Requests
// advance only while the engine is stepped, which the fixture's getter does until the answer is
// there. A file that cannot be opened reads as empty text, so callers have to rule out emptiness
// themselves.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// "json=" and the URL-encoded object, as the module's requests carry their fields.
std::string Query(const nlohmann::json& fields) {
    // {"character_id":1} becomes ?json=%7B%22character_id%22%3A1%7D.
    std::string out = "?json=";
    // The bytes are taken as unsigned char because isalnum is undefined for negative values, and
    // because c >> 4 must stay within 0 to 15 to index the hex digits.
    for (unsigned char c : fields.dump()) {
        if (std::isalnum(c) || c == '_' || c == '-' || c == '.') {
            out.push_back(static_cast<char>(c));
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += {'%', hex[c >> 4], hex[c & 15]};
        }
    }
    return out;
}

class CatalogueServing : public ::testing::Test {
protected:
    CatalogueServing() {
        // The catalogue is attached before the peer starts, so no request can arrive ahead of it.
        Web::ServeCharacterCatalogue(peer, catalogue);
        peer.Start();
    }

    struct Answer {
        long status = 0;
        std::string body;
    };
    // Blocks by stepping the engine. If the wait fails, the expectation is recorded and the answer
    // is still read, so the caller's status check reports as well.
    Answer Get(const std::string& target) {
        auto request = WebRequest::Get(peer.BaseUrl() + target);
        auto operation = request->SendWebRequest();
        EXPECT_TRUE(QuenTest::StepUntil(engine, [&] { return operation->isDone(); })) << target;
        return {request->responseCode(), request->downloadHandler().text()};
    }
    nlohmann::json List(const std::string& target) {
        const auto answer = Get(target);
        EXPECT_EQ(answer.status, 200) << target;
        // A reply without "list" gives an empty array, so to the callers a missing key and an
        // empty list look the same.
        return nlohmann::json::parse(answer.body).value("list", nlohmann::json::array());
    }

    // Declared first and so destroyed last, after the peer that was given it.
    Web::CharacterCatalogue catalogue = Web::CharacterCatalogue::Load(QUEN_CHARACTER_OUTFITS_DIR);
    Web::WebPeer peer;  // outlives the engine, whose connections close first
    TesselEngine::Engine engine;
};

TEST_F(CatalogueServing, ListsFollowTheGenderAndOneConfigItsId) {
    for (const int gender : {1, 2}) {
        SCOPED_TRACE(gender);
        const auto outfits = List(std::string(Web::OutfitConfigListPath) + Query({{"character_id", gender}}));
        // Without this an empty list would pass the loop below unchecked.
        ASSERT_FALSE(outfits.empty());
        // A record without character_id reads as 0, which is neither gender, and fails.
        for (const auto& outfit : outfits) EXPECT_EQ(outfit.value("character_id", 0), gender) << outfit.dump();
        const auto suits = List(std::string(Web::FaceSuitConfigListPath) + Query({{"character_id", gender}}));
        ASSERT_FALSE(suits.empty());
        for (const auto& suit : suits) EXPECT_EQ(suit.value("character_id", 0), gender) << suit.dump();
    }
    EXPECT_TRUE(List(std::string(Web::OutfitConfigListPath) + Query({{"character_id", 3}})).empty()) << "a gender the service lacks";

    const auto& tops = catalogue.FirstOutfit(2, 1, 1);
    const int32_t id = tops.value("outfit_id", 0);
    // The id travels inside an array even when only one is asked for.
    const auto item = List(std::string(Web::OutfitConfigItemPath) + Query({{"outfit_id", nlohmann::json::array({id})}}));
    ASSERT_EQ(item.size(), 1u);
    EXPECT_EQ(item[0], tops);
    // An unknown id is answered with status 200 and an empty list, since List also expects the
    // 200.
    EXPECT_TRUE(List(std::string(Web::OutfitConfigItemPath) + Query({{"outfit_id", nlohmann::json::array({999999})}})).empty());
}

TEST_F(CatalogueServing, EveryBundleAndPreviewTheListsNameIsServed) {
    // Sets, because several records may name the same file, which is then fetched once.
    std::set<std::string> bundles, images, suitImages;
    for (const auto& outfit : catalogue.Outfits) {
        // A record that lacks the field adds an empty name, which the check in the loop below
        // turns into a failure.
        bundles.insert(outfit.value("android_asset_bundle_filename", ""));
        images.insert(outfit.value("image_filename_s", ""));
    }
    for (const auto& suit : catalogue.FaceSuits) suitImages.insert(suit.value("image_filename_s", ""));
    struct Served {
        const char* prefix;
        const char* folder;
        // Refers to the sets above, which live until the test ends.
        const std::set<std::string>& names;
    };
    for (const Served& served : {Served{Web::OutfitBundlePrefix, "asset", bundles}, Served{Web::OutfitImagePrefix, "image", images},
                                 Served{Web::SuitImagePrefix, "suit_image", suitImages}}) {
        SCOPED_TRACE(served.prefix);
        ASSERT_FALSE(served.names.empty());
        for (const auto& name : served.names) {
            SCOPED_TRACE(name);
            ASSERT_FALSE(name.empty());
            const auto answer = Get(std::string(served.prefix) + "/" + name);
            EXPECT_EQ(answer.status, 200);
            const std::string expected = FileText(catalogue.Folder + "/" + served.folder + "/" + name);
            // Two empty texts would compare equal, so a file missing on disk has to be caught
            // here.
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(answer.body, expected);
        }
    }
}

} // namespace
