// The outfit requests, including dressing by outfit id through the scene's character
// configuration.
#include "comm/API/CppRequest/CharacterCppRequest.h"
#include "comm/API/Handlers/ICharacterConfigManager.h"
#include "engine/Engine.h"
#include "support/LogCapture.h"
#include "tests/comm/support/HostCallTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using QuenFramework::API::Handlers::FeatureRegistry;
using QuenFramework::API::CppRequest::CharacterCppRequest;
using QuenFramework::API::Handlers::ICharacterConfigManager;
using QuenFramework::API::Handlers::OutfitConfigEntry;
using namespace HostCallTest;

namespace {

// A catalogue record as the character feature holds it; only its id travels.
struct CatalogueOutfit {
    int32_t OutfitID = 0;
    // Filled in by the tests so that a price leaking into the request would change the expected
    // text.
    int32_t OutfitPrice = 0;
};

// The character scene's configuration with a fixed catalogue.
class Catalogue final : public ICharacterConfigManager {
public:
    // Registers itself as the scene's configuration for as long as it lives, so a builder called
    // meanwhile can find it through the registry.
    explicit Catalogue(std::map<int32_t, OutfitConfigEntry> entries) : _entries(std::move(entries)) {
        FeatureRegistry<ICharacterConfigManager>::Register(this);
    }
    ~Catalogue() override { FeatureRegistry<ICharacterConfigManager>::Unregister(this); }
    // The registry is given this object's address. A copy would never be registered, yet its
    // destructor would still unregister.
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // An unknown id returns false and leaves config untouched, so the result must be checked
    // before config is used.
    bool TryGetOutfitConfig(int32_t outfitID, OutfitConfigEntry& config) const override {
        auto it = _entries.find(outfitID);
        if (it == _entries.end()) return false;
        config = it->second;
        return true;
    }

private:
    std::map<int32_t, OutfitConfigEntry> _entries;
};

} // namespace

// Buying sends ids only, in the order given, under the signed-in user's id 1001, and an empty
// purchase still carries an empty _list. Setting takes type, part and id straight from the
// records, so it needs no catalogue, and a part of 0 is sent like any other.
TEST(HostRequestCharacter, EachRequestCarriesItsKeysInOrder) {
    SignedIn user;
    const std::vector<CatalogueOutfit> bought{{501, 30}, {77, 10}};
    const std::vector<CharacterCppRequest::OutfitInfo> worn{{1, 2, 501}, {3, 0, 77}};
    ExpectCalls({
        {"buyCharacterOutfit", CharacterCppRequest::BuildBuyCharacterOutfit(bought),
         R"({"_peerID":1001,"_list":[{"_outfitID":501},{"_outfitID":77}]})"},
        {"buyCharacterOutfit", CharacterCppRequest::BuildBuyCharacterOutfit(std::vector<CatalogueOutfit>{}), R"({"_peerID":1001,"_list":[]})"},
        {"getCharacterOutfitList", CharacterCppRequest::BuildGetCharacterOutfitList(42), R"({"_beQueryID":42})"},
        {"queryCurCharacterOutfit", CharacterCppRequest::BuildQueryCurCharacterOutfit(42), R"({"_beQueryID":42})"},
        {"setCharacterOutfit", CharacterCppRequest::BuildSetCharacterOutfit(worn),
         R"({"_list":[{"_outfitType":1,"_outfitPart":2,"_outfitID":501},{"_outfitType":3,"_outfitPart":0,"_outfitID":77}]})"},
    });
}

// Each id gains the type and part of its entry: 501 maps to {1, 2} and goes out as _outfitType 1
// and _outfitPart 2. Id 9 sits between two known ones to show that it is skipped with a log line
// while the id after it is still handled.
TEST(HostRequestCharacter, DressingByIdLooksEachIdUpAndLeavesOutTheUnknown) {
    TesselEngine::Engine engine;  // the registry's places live with it
    Catalogue catalogue({{501, {1, 2}}, {77, {3, 0}}});
    QuenTest::LogCapture log;

    const auto call = CharacterCppRequest::BuildSetCharacterOutfit(std::vector<int32_t>{77, 9, 501});
    EXPECT_EQ(call.Name, "setCharacterOutfit");
    EXPECT_EQ(ParamsText(call), R"({"_list":[{"_outfitType":3,"_outfitPart":0,"_outfitID":77},{"_outfitType":1,"_outfitPart":2,"_outfitID":501}]})");
    EXPECT_TRUE(log.Contains("Character set config=9 get fail"));
    EXPECT_FALSE(log.Contains("Character set config=77 get fail"));

    // Nothing known still dresses: with an empty list.
    EXPECT_EQ(ParamsText(CharacterCppRequest::BuildSetCharacterOutfit(std::vector<int32_t>{9, 10})), R"({"_list":[]})");
    EXPECT_TRUE(log.Contains("Character set config=10 get fail"));
}

// No Catalogue is built here, so 501, known in the test above, fails its lookup like an unknown
// id: logged and left out, with the request still built.
TEST(HostRequestCharacter, DressingByIdWithoutACharacterSceneSendsAnEmptyList) {
    QuenTest::LogCapture log;
    EXPECT_EQ(ParamsText(CharacterCppRequest::BuildSetCharacterOutfit(std::vector<int32_t>{501})), R"({"_list":[]})");
    EXPECT_TRUE(log.Contains("Character set config=501 get fail"));
}
