// The preload and dressing flow as the outside parties see it: every host request and operation
// and every HTTP request the module makes, in its exact form, from the open-scene request to a
// dressed avatar and outfit changes, and a second run that dresses from the outfit cache.
#include "tests/character/support/CharacterSceneFixture.h"

#include <set>

namespace QuenCharacterTest {
namespace {

// The query every web request of the signed-in user carries, URL-encoded, with the extra fields.
std::string Query(const std::string& extra = "") {
    // The closing brace is added after the extra fields, so extra has to start with an encoded
    // comma: "%2C%22character_id%22%3A1" turns the end of the JSON into ,"character_id":1}.
    return "json=%7B%22user_id%22%3A10001%2C%22session_id%22%3A%22s-10001%22%2C%22auth_key%22%3A%22%22%2C%22ver%22%3A1%2C%22c_type%22%3A1%2C%22p_type%22%3A1" +
           extra + "%7D";
}

class CharacterFlowTest : public CharacterSceneTest {
protected:
    // Keeps requests and operations in one list in frame order, so comparing it with a literal
    // list also checks how the two kinds interleave. Other bridge frames are dropped.
    [[nodiscard]] std::vector<std::string> HostTexts() const {
        std::vector<std::string> texts;
        for (const auto& frame : host.Frames()) {
            if (frame.IsBridgeData(Host::BridgeType::CppRequest) || frame.IsBridgeData(Host::BridgeType::ToNativeOp)) texts.push_back(frame.Text);
        }
        return texts;
    }
    // The from index counts raw entries of web.Requests(), before previews are filtered out. Pass
    // an earlier web.Requests().size(), not the length of an earlier WebTargets() result, which
    // may be shorter.
    [[nodiscard]] std::vector<std::string> WebTargets(size_t from = 0) const {
        std::vector<std::string> targets;
        const auto requests = web.Requests();
        for (size_t i = from; i < requests.size(); ++i) {
            // Stands before the filter, so the skipped previews must be GET requests too.
            EXPECT_EQ(requests[i].Method, "GET") << requests[i].Target;
            // The dress-up page's outfit previews are the page's, not the preload's or the dressing's.
            if (requests[i].Path.starts_with(Web::OutfitImagePrefix) || requests[i].Path.starts_with(Web::SuitImagePrefix)) continue;
            targets.push_back(requests[i].Target);
        }
        return targets;
    }
    // For requests whose order is not fixed. A multiset still counts repeats, so a bundle fetched
    // twice fails the comparison where a plain set would hide it.
    static std::multiset<std::string> Set(std::vector<std::string>::const_iterator from, std::vector<std::string>::const_iterator to) {
        return {from, to};
    }
};

TEST_F(CharacterFlowTest, PreloadAndDressingRequestsInTheirExactForm) {
    ASSERT_TRUE(OpenCharacter());
    EXPECT_EQ(HostTexts(), (std::vector<std::string>{
                               R"({"op_name":"syncUserCard","data":"{\"user_id\":10001}"})",
                               R"({"op_name":"syncUserHonor","data":"{\"user_id\":10001}"})",
                               R"({"func":"queryCurCharacterOutfit","json":"{\"_beQueryID\":10001}"})",
                               R"({"func":"getCharacterOutfitList","json":"{\"_beQueryID\":10001}"})",
                           }));

    const auto targets = WebTargets();
    // Has to stop the test on a mismatch, because the iterator offsets below need all 13 entries:
    // 5 in fixed order, 3 for the catalogue and 5 outfit bundles.
    ASSERT_EQ(targets.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(targets.begin(), targets.begin() + 5),
              (std::vector<std::string>{"/asset/asset_bundle_cfg?" + Query(), "/assetbundle/1/shaders", "/assetbundle/1/common_avatar",
                                        "/assetbundle/1/virtual_avatar", "/assetbundle/1/character_scene"}));
    // These three may arrive in any order among themselves, but only after the scene bundles and
    // before the first outfit bundle.
    EXPECT_EQ(Set(targets.begin() + 5, targets.begin() + 8),
              (std::multiset<std::string>{"/character/outfit_style_config_list?" + Query(),
                                          "/character/face_suit_config_list?" + Query("%2C%22character_id%22%3A1"),
                                          "/character/outfit_config_list?" + Query("%2C%22character_id%22%3A1")}));
    EXPECT_EQ(Set(targets.begin() + 8, targets.end()),
              (std::multiset<std::string>{"/character/asset/1/male_hair_01021", "/character/asset/1/male_pants_01111",
                                          "/character/asset/1/male_tops_01101", "/character/asset/1/male_shoes_01131",
                                          "/character/asset/1/male_mouth_01041"}))
        << "each worn outfit's bundle once; its config came with the catalogue";

    // Taken from the raw log because WebTargets() skips by raw index.
    const size_t before = web.Requests().size();
    // 1101 was already fetched while opening, as male_tops_01101, so of the three choices only the
    // first 1102 needs a download.
    ASSERT_TRUE(Choose(1102));
    ASSERT_TRUE(Choose(1101));
    ASSERT_TRUE(Choose(1102));
    EXPECT_EQ(WebTargets(before), (std::vector<std::string>{"/character/asset/1/male_tops_01102"})) << "a loaded outfit is not fetched again";
    EXPECT_EQ(HostTexts().size(), 4u) << "dressing asks the host nothing";
}

TEST_F(CharacterFlowTest, ASecondRunDressesFromTheOutfitCache) {
    ASSERT_TRUE(OpenCharacter());
    // The first run has to be fully over, application unloaded and link ended, before the records
    // are cleared. Its own five outfit downloads would otherwise fail the check on asset targets
    // below.
    App::Current().Unload();
    ASSERT_TRUE(StepUntil([] { return App::Current().State() == App::AppState::Unloaded; }));
    ASSERT_TRUE(StepUntilLinkEnded());
    web.ClearRequests();
    log.Clear();
    ASSERT_TRUE(OpenCharacter());
    for (const auto& target : WebTargets()) EXPECT_FALSE(target.starts_with("/character/asset/")) << target;
    EXPECT_EQ(PartOutfit("Tops"), 1101);
    // One hit for each bundle the first run downloaded: hair, pants, tops, shoes and mouth.
    EXPECT_EQ(Matching("==Character== Outfit cache hit: ").size(), 5u);
}

} // namespace
} // namespace QuenCharacterTest
