// A room member's body built from the room's skeleton and dressed from the outfit cache on the
// web peer: placement and naming, the one merge of the body meshes after the awaited clothes,
// heel heights, and answers that arrive after the member left.
#include "ball/world/player/PlayerDressUp.h"
#include "character/avatar/AvatarPartTypes.h"
#include "engine/Kits/MeshCombine/SkinnedMeshCombiner.h"
#include "engine/Objects/Transform.h"
#include "engine/Rendering/Renderer.h"
#include "support/LogCapture.h"
#include "tests/ball_world/support/RoomAvatarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace QuenTest;
using TesselEngine::GameObject;
using TesselEngine::Kits::SkinnedMeshCombiner;

// Builds a PlayerDressUp from a member record, lets the web peer answer for its outfits while the
// engine steps, then inspects the result. The evidence comes from the skeleton's child objects,
// the combiner's running count and the captured log. Outfits arrive only while the engine runs, so
// tests that need them wait on OutfitsAnswered before they look at parts or meshes. EnterRoom
// precedes the first dressing, and the tests destroy the skeletons they create themselves.
class PlayerDressUpTest : public RoomAvatarFixture {
protected:
    // Null while no merge has been attempted. The object alone does not prove a successful merge:
    // it is also there after one that threw, so callers check for the CombinedSkinnedMesh
    // component as well.
    [[nodiscard]] static GameObject* CombineBody(const PlayerDressUp& dressUp) {
        auto* found = dressUp.Skeleton()->transform()->Find("CombineBody");
        return found != nullptr ? found->gameObject() : nullptr;
    }
    // Looks at direct children only. A Body that has moved below CombineBody therefore no longer
    // counts for the skeleton, which is how the tests tell a merged body from an unmerged one.
    [[nodiscard]] static int BodiesUnder(const GameObject& object) {
        int count = 0;
        auto* transform = object.transform();
        for (int i = 0; i < transform->childCount(); ++i) count += transform->GetChild(i)->gameObject()->name() == "Body";
        return count;
    }
    // Counts messages equal to the whole line, so a longer message that merely contains the text
    // is not included.
    [[nodiscard]] static int Count(const LogCapture& log, const std::string& line) {
        const auto messages = log.Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), line));
    }
};

TEST_F(PlayerDressUpTest, TheSkeletonStandsAtTheSpawnPoseNamedTaggedAndOnThePlayersLayer) {
    EnterRoom();
    for (int32_t gender : {Male, Female}) {
        SCOPED_TRACE(gender);
        auto info = Member(40 + gender, gender, 3);
        PlayerDressUp dressUp(info);
        GameObject* skeleton = dressUp.Skeleton();
        ASSERT_NE(skeleton, nullptr);
        // The masked name is followed by the id in brackets: member 9 would be "mask9(9)", and
        // without a name only "(9)" remains.
        EXPECT_EQ(skeleton->name(), "mask" + std::to_string(40 + gender) + "(" + std::to_string(40 + gender) + ")");
        EXPECT_EQ(skeleton->tag(), "Player");
        EXPECT_EQ(skeleton->layer(), 17);
        EXPECT_NEAR(skeleton->transform()->position().x, 3, 1e-5);
        EXPECT_NEAR(skeleton->transform()->position().z, 2, 1e-5);
        EXPECT_NEAR(skeleton->transform()->eulerAngles().y, 90, 1e-3);
        EXPECT_EQ(dressUp.Avatar()->CharacterID(), gender);
        EXPECT_NE(skeleton->GetComponent<Modules::MaskedBall::PlayerBehavior>(), nullptr);
        TesselEngine::Object::DestroyImmediate(skeleton);
    }
    // A member without a masked name keeps the brackets of its id.
    auto nameless = Member(9, Female, 1);
    // Must happen before the dressing is built, since the skeleton is already named when the
    // constructor returns.
    nameless->MakedBallName.reset();
    PlayerDressUp dressUp(nameless);
    EXPECT_EQ(dressUp.Skeleton()->name(), "(9)");
    TesselEngine::Object::DestroyImmediate(dressUp.Skeleton());
}

// The body meshes are merged once, after the last awaited suit, tops, pants or socks part, and
// never while one of them failed.
TEST_F(PlayerDressUpTest, TheBodyIsMergedOnceAfterTheAwaitedPartsAndNeverWhileOneFailed) {
    // Male outfits of the catalogue: suit 1091, tops 1101 / 1102, pants 1111, socks 1121, shoes
    // 1131 / 1132. The bundles of 1102 and 1131 fail to download.
    struct Case {
        const char* name;
        std::vector<Outfit> outfits;
        bool combined;
        int failures;  // "MaskedBall OnGetOutfitResource Failure" lines
    };
    // The first argument of Wear is the part: 0 suit, 1 tops, 2 pants, 3 socks, 4 shoes. Failing
    // tops block the merge even though the pants arrive, while failing shoes cost one log line and
    // the merge still happens.
    const Case cases[] = {
        {"no outfit at all", {}, true, 0},
        {"tops, pants, socks and shoes", {Wear(1, 1101), Wear(2, 1111), Wear(3, 1121), Wear(4, 1132)}, true, 0},
        {"a suit", {Wear(0, 1091)}, true, 0},
        {"shoes only: requested, not awaited", {Wear(4, 1132)}, true, 0},
        {"the awaited tops fail", {Wear(1, 1102), Wear(2, 1111), Wear(4, 1132)}, false, 1},
        {"shoes fail, nothing awaited fails", {Wear(1, 1101), Wear(4, 1131)}, true, 1},
    };
    const std::vector<int32_t> failing{1102, 1131};
    for (int32_t id : failing) FailBundle(id);
    EnterRoom();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // The combiner is shared and its count keeps growing from case to case, so only the
        // difference says what this dressing did.
        const int combinesBefore = SkinnedMeshCombiner::Current().CombineCount();
        PlayerDressUp dressUp(Member(5, Male, 1, c.outfits));
        std::vector<int32_t> ids;
        for (const auto& outfit : c.outfits) ids.push_back(outfit.OutfitID);
        ASSERT_TRUE(OutfitsAnswered(ids));
        engine->RunFrames(2);

        EXPECT_EQ(dressUp.IsCombined(), c.combined);
        EXPECT_EQ(SkinnedMeshCombiner::Current().CombineCount() - combinesBefore, c.combined ? 1 : 0);
        EXPECT_EQ(Count(log, "MaskedBall OnGetOutfitResource Failure"), c.failures);
        GameObject* body = CombineBody(dressUp);
        if (c.combined) {
            ASSERT_NE(body, nullptr);
            // A merge leaves the Body under CombineBody and none directly under the skeleton;
            // without one the Body stays where it was and CombineBody does not exist.
            EXPECT_EQ(BodiesUnder(*body), 1);
            EXPECT_EQ(BodiesUnder(*dressUp.Skeleton()), 0);
            EXPECT_NE(body->GetComponent<TesselEngine::Kits::CombinedSkinnedMesh>(), nullptr);
        } else {
            EXPECT_EQ(body, nullptr);
            EXPECT_EQ(BodiesUnder(*dressUp.Skeleton()), 1);
        }
        // Every part that arrived is on; a failed one stays off.
        for (const auto& outfit : c.outfits) {
            // The part object exists either way; a failed download shows as outfit id 0 in it, not
            // as a missing part.
            const bool failed = std::find(failing.begin(), failing.end(), outfit.OutfitID) != failing.end();
            const auto* part = dressUp.Avatar()->FindParts(Modules::Character::ChangeClothesUtils::WearPartName(outfit.OutfitPart));
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->OutfitID, failed ? 0 : outfit.OutfitID) << outfit.OutfitID;
        }
        TesselEngine::Object::DestroyImmediate(dressUp.Skeleton());
    }
}

TEST_F(PlayerDressUpTest, BackgroundsAreNeverRequestedAndEmptySlotsAreSkipped) {
    EnterRoom();
    const int32_t tops = CatalogueWear(Female, 1);
    // Three entries but one expected lookup: the first is the background, the second a pants slot
    // with outfit id 0, and only the tops name something to fetch.
    const std::vector<Outfit> outfits{{2, 0, 7}, Wear(2, 0), Wear(1, tops)};
    // Read before the constructor, which may already send requests, and after EnterRoom, whose own
    // requests must not be counted.
    const auto before = peer.Requests().size();
    PlayerDressUp dressUp(Member(6, Female, 2, outfits));
    ASSERT_TRUE(OutfitsAnswered({tops}));
    engine->RunFrames(2);
    std::size_t configLookups = 0;
    const auto requests = peer.Requests();
    for (std::size_t i = before; i < requests.size(); ++i) configLookups += requests[i].Path == QuenTools::Web::OutfitConfigItemPath;
    EXPECT_EQ(configLookups, 1u);  // the tops only
    EXPECT_TRUE(dressUp.IsCombined());
    TesselEngine::Object::DestroyImmediate(dressUp.Skeleton());
}

TEST_F(PlayerDressUpTest, AMergeThatThrowsIsLoggedAndLeavesTheBodyUnmerged) {
    EnterRoom();
    // Armed before the dressing exists: a member without outfits has nothing to wait for, so the
    // merge runs inside the constructor and the log is checked without stepping a frame.
    SkinnedMeshCombiner::Current().FailNextCombine("no bones");
    LogCapture log;
    PlayerDressUp dressUp(Member(8, Female, 1));
    EXPECT_TRUE(log.Contains("MaskedBall CombineMeshes Error=no bones"));
    // CombineBody is still there after the throw; the missing combined mesh component is what
    // shows that the merge failed.
    GameObject* body = CombineBody(dressUp);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetComponent<TesselEngine::Kits::CombinedSkinnedMesh>(), nullptr);
    // IsCombined reports that the merge was attempted, not that it succeeded.
    EXPECT_TRUE(dressUp.IsCombined());  // tried once; never again
    TesselEngine::Object::DestroyImmediate(dressUp.Skeleton());
}

// A member who leaves before its outfits arrive: each late answer is logged and changes nothing,
// whether the dressing itself is still held or gone with its controller.
TEST_F(PlayerDressUpTest, AnswersAfterTheMemberLeftAreLoggedAndDropped) {
    struct Case {
        const char* name;
        int32_t held;  // the outfit whose bundle is held back until the member left
        bool dressingGone;
    };
    const Case cases[] = {{"the avatar object is gone", 1101, false}, {"the dressing is gone too", 1111, true}};
    EnterRoom();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The route is held before the dressing is built, so the bundle cannot arrive ahead of the
        // member's departure.
        peer.HoldRoute(BundleUrlPath(c.held));
        LogCapture log;
        auto dressUp = std::make_unique<PlayerDressUp>(Member(11, Male, 4, std::vector{Wear(1, c.held)}));
        // Polls with a zero timeout because the engine has to keep stepping for the request to go
        // out. Going on before the request is held would test a member who left before asking.
        ASSERT_TRUE(StepUntil([&] { return peer.WaitUntilHeld(BundleUrlPath(c.held), 1, std::chrono::milliseconds(0)); }));
        TesselEngine::Object::DestroyImmediate(dressUp->Skeleton());
        dressUp->Unload();
        // Done before the release, so in this case the late answer finds no dressing object at
        // all.
        if (c.dressingGone) dressUp.reset();
        peer.Release(BundleUrlPath(c.held));
        ASSERT_TRUE(OutfitsAnswered({c.held}));
        // The bundle itself downloads well, so the answer is logged as having no character and not
        // as a failure. Once the dressing is gone, these log lines are the only evidence left to
        // check.
        EXPECT_EQ(Count(log, "MaskedBall OnGetOutfitResource _character = NULL"), 1);
        EXPECT_EQ(Count(log, "MaskedBall OnGetOutfitResource Failure"), 0);
        if (dressUp != nullptr) {
            EXPECT_FALSE(dressUp->IsCombined());
        }
    }
}

TEST_F(PlayerDressUpTest, TheHeelHeightIsTheShoeRowsAltitudeOrTheDefault) {
    EnterRoom();
    struct Case {
        const char* name;
        int32_t gender;
        int32_t shoesID;
        float height;
    };
    // The shoe id goes straight to GetCharacterHeight, so nothing has to be worn or downloaded. Id
    // 0 means bare feet and picks the row by gender, giving 0.02 for a male and 0.015 for a
    // female; 4242 has no row and falls back to the default.
    const Case cases[] = {
        {"male bare feet: row -1", Male, 0, 0.02f},
        {"female bare feet: row -2", Female, 0, 0.015f},
        {"boots", Male, 1132, 0.05f},
        {"shoes without a row", Female, 4242, PlayerDressUp::DefaultHeelHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerDressUp dressUp(Member(12, c.gender, 1));
        EXPECT_FLOAT_EQ(dressUp.GetCharacterHeight(c.shoesID), c.height);
        TesselEngine::Object::DestroyImmediate(dressUp.Skeleton());
    }
}

// The listener hears the current height at once and again when shoes arrive.
TEST_F(PlayerDressUpTest, TheHeightListenerHearsTheBareFeetAndThenTheArrivedShoes) {
    EnterRoom();
    const int32_t boots = 1132;
    PlayerDressUp dressUp(Member(13, Male, 2, std::vector{Wear(4, boots)}));
    std::vector<float> heard;
    // Added before the engine steps again, so the first height heard is that of bare feet although
    // the member's record already lists boots.
    dressUp.AddCharacterHeightListener([&](float height) { heard.push_back(height); });
    ASSERT_TRUE(OutfitsAnswered({boots}));
    ASSERT_FALSE(heard.empty());
    // Only the first and last values are fixed, 0.02 and then 0.05; how many calls come in between
    // is left open.
    EXPECT_FLOAT_EQ(heard.front(), 0.02f);
    EXPECT_FLOAT_EQ(heard.back(), 0.05f);
    TesselEngine::Object::DestroyImmediate(dressUp.Skeleton());
}

TEST_F(PlayerDressUpTest, AGlassLeftWithoutWineForgetsItsWine) {
    EnterRoom();
    struct Case {
        int32_t wineCnt;
        int32_t wineIDAfter;
    };
    // The wine id starts at 3 each time. Counts of 0 and -1 both clear it to 0, while a count of 2
    // leaves it at 3.
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{2, 3}}) {
        SCOPED_TRACE(c.wineCnt);
        auto info = Member(14, Female, 1);
        info->WineID = 3;
        info->WineCnt = c.wineCnt;
        PlayerDressUp dressUp(info);
        dressUp.DetachWineGlass();
        // Read from the record the test passed in: the dressing changes the member's shared info,
        // not a private copy.
        EXPECT_EQ(info->WineID, c.wineIDAfter);
        TesselEngine::Object::DestroyImmediate(dressUp.Skeleton());
    }
}

// Drinking lifts the face-dress mask off and puts it back.
TEST_F(PlayerDressUpTest, TheMaskIsHiddenAndShownOnRequest) {
    EnterRoom();
    PlayerDressUp dressUp(Member(15, Male, 1, std::vector{Wear(8, 1161)}));
    ASSERT_TRUE(OutfitsAnswered({1161}));
    auto* mask = dressUp.Avatar()->GetParts<Modules::Character::FacedressParts>();
    ASSERT_NE(mask, nullptr);
    // With an empty mesh list the loop below would pass without checking anything.
    ASSERT_FALSE(mask->SkinnedMeshs.empty());
    // Hides, shows and hides again, so both changes of state are covered and not just the first
    // call. activeSelf reads each mesh object's own flag, whatever its parents' state.
    for (const bool active : {false, true, false}) {
        SCOPED_TRACE(active);
        dressUp.SetMaskActive(active);
        for (const auto& mesh : mask->SkinnedMeshs) EXPECT_EQ(mesh->gameObject()->activeSelf(), active);
    }
    TesselEngine::Object::DestroyImmediate(dressUp.Skeleton());
}

} // namespace
