// The land effects over the link: each host answer plays its effect at the right lands for its
// time, the spray kills the pests and completes once, the shovel asks for the lands when it ends;
// the home page's fertilizer and pesticide buttons show them over the lands the farm host keeps.
#include "tests/farm/support/FarmHomeFixture.h"
#include "tests/farm/support/FarmWorld.h"

#include "framework/Modules/EventMsgTypes.h"
#include "tests/support/Wait.h"

#include <algorithm>
#include <vector>

using namespace QuenFarmTest;
using TesselEngine::GameObject;
using TesselEngine::Vector3;
using Effects = ::Modules::Farm::FarmEffectManager;

namespace {

// Land statuses as LandJson takes them. The tests treat 2 and above as unlocked; 0 and 1 get no
// fertilizer effect.
constexpr int Locked = 0;
constexpr int Empty = 2;
constexpr int Planting = 3;
constexpr int PesticidesOpen = QuenFramework::Modules::EventMsgTypes::Farm::OnPesticidesViewOpen;

// The effects of that template now playing, in the order they started.
std::vector<GameObject*> Playing(const char* name) {
    // Objects already marked for destruction are skipped, since they stay among the root's
    // children until they are really removed and would count an ended effect as playing. The
    // pointers are raw, so ask again after advancing time instead of keeping the list.
    std::vector<GameObject*> found;
    const auto* root = Effects::Get().EffectRoot();
    if (root == nullptr) return found;
    for (const auto& child : root->children()) {
        auto* object = child.get();
        if (object->name() == name && !object->IsDestroyPending()) found.push_back(object);
    }
    return found;
}

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

Vector3 PlotPosition(int32_t landID) { return Plot(landID)->transform()->position(); }

// Takes the land by value, so the caller's JSON stays as it was and the call can be nested inside
// a list.
Json WithPest(Json land) {
    land["_pestState"] = 1;
    return land;
}

} // namespace

class FarmEffectTest : public FarmSceneTest {
protected:
    void AdvanceFor(double seconds) { Advance(seconds, 0.05); }
};

class FarmEffectHomeTest : public FarmHomeTest {};

TEST_F(FarmEffectTest, UnlockingALandHoesItForSevenTenthsOfASecond) {
    ASSERT_TRUE(OpenFarm());
    // No request precedes this answer: the effect must follow from the host's message alone.
    Answer("onUnlockLand", LandJson(4, Empty));
    auto hoes = Playing("farm_land_action_eradicate");
    ASSERT_EQ(hoes.size(), 1u);
    EXPECT_TRUE(Near(hoes.front()->transform()->position(), PlotPosition(4)));
    EXPECT_EQ(Playing("farm_crop_action_fertilize").size(), 0u);
    // 0.65 s and then 0.75 s in all bracket the 0.7 s length, leaving one 0.05 s step of slack on
    // either side.
    AdvanceFor(0.65);
    EXPECT_EQ(Playing("farm_land_action_eradicate").size(), 1u);
    AdvanceFor(0.1);
    EXPECT_EQ(Playing("farm_land_action_eradicate").size(), 0u);
    // The manager's own count must drop too, not only the objects under its root.
    EXPECT_EQ(Effects::Get().PlayingCount(), 0u);
}

TEST_F(FarmEffectTest, FertilizerShowsOverEveryUnlockedLandUntilItsAnimationEnds) {
    ASSERT_TRUE(OpenFarm());
    // Keeps the host from answering with its own land list, which would replace the lands given
    // below.
    Unanswered({"getFarmlandList"});
    Json lands = Json::array({LandJson(1, Empty), LandJson(2, Planting, 0, 90), LandJson(3, 4)});
    // Land 4 gets status 1 and lands 5 to 9 get 0, so of the nine only lands 1 to 3 may show the
    // effect.
    for (int id = 4; id <= 9; ++id) lands.push_back(LandJson(id, id == 4 ? 1 : Locked));
    Answer("onGetFarmlandList", LandList(Master, lands));
    Answer("onApplyFertilizer", {{"_farmID", Master}, {"_speedLeftDT", 60}, {"_speedStatus", 2}});
    const auto shown = Playing("farm_crop_action_fertilize");
    ASSERT_EQ(shown.size(), 3u);
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Near(shown[static_cast<size_t>(id - 1)]->transform()->position(), PlotPosition(id) + Vector3{-0.5f, 0.6f, -0.3f}));
        // Euler angles read back in the range 0 to 360, so a turn of -42.529 degrees appears as
        // 317.471.
        EXPECT_NEAR(shown[static_cast<size_t>(id - 1)]->transform()->eulerAngles().y, 360 - 42.529f, 0.01f);
    }
    // The effect must still play after 1.4 s and be gone after 1.6 s.
    AdvanceFor(1.4);
    EXPECT_EQ(Playing("farm_crop_action_fertilize").size(), 3u);
    AdvanceFor(0.2);
    EXPECT_EQ(Playing("farm_crop_action_fertilize").size(), 0u) << "they end with their animation";
}

// Pests on lands 2 and 6: two sprays, the lands are clear at once, each pest dies when its spray
// ends, and the reward comes once, with the first spray's end.
TEST_F(FarmEffectTest, SprayingKillsEveryPestAndCompletesOnceWithTheFirstSpray) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    EventLog events{PesticidesOpen};
    // Land 6 has a pest but no crop, so the spray has to go by the pest state and not by the
    // planting status.
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty), WithPest(LandJson(2, Planting, 0, 90)), WithPest(LandJson(6, Empty))})));
    ASSERT_NE(PestOf(2), nullptr);
    ASSERT_NE(PestOf(6), nullptr);
    Answer("onSprinklePesticide", {{"_taskID", 3}, {"_rewardCnt", 5}});
    const auto sprays = Playing("farm_crop_action_spray");
    ASSERT_EQ(sprays.size(), 2u);
    EXPECT_TRUE(Near(sprays[0]->transform()->position(), PlotPosition(2) + Vector3{-0.8f, 0, -1.0f}));
    EXPECT_TRUE(Near(sprays[1]->transform()->position(), PlotPosition(6) + Vector3{-0.8f, 0, -1.0f}));
    EXPECT_NEAR(sprays[0]->transform()->eulerAngles().y, 360 - 50.197f, 0.01f);
    // Only the land data is cleared here; the pest objects outlive it until their sprays have
    // ended and their deaths have played.
    EXPECT_FALSE(Lands().HasPest()) << "the lands are clear as soon as the answer is applied";
    EXPECT_EQ(events.Count(PesticidesOpen), 0u);

    // Waits for the event instead of a fixed time, so the checks that follow see the very step in
    // which the sprays end: no spray left, the pest still present and in its death state.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return events.Count(PesticidesOpen) == 1; }, 0.05));
    EXPECT_EQ(Playing("farm_crop_action_spray").size(), 0u);
    ASSERT_NE(PestOf(2), nullptr) << "the pest plays its death first";
    EXPECT_TRUE(PestOf(2)->GetComponent<TesselEngine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Dead"));
    AdvanceFor(0.8);
    EXPECT_EQ(PestOf(2), nullptr);
    EXPECT_EQ(PestOf(6), nullptr);
    // Two sprays have ended by now, so a completion tied to each spray would have counted 2.
    EXPECT_EQ(events.Count(PesticidesOpen), 1u);
}

// With no pest left nothing would end a spray; the reward comes at once, once.
TEST_F(FarmEffectTest, SprayingAFarmWithoutPestsCompletesAtOnce) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    EventLog events{PesticidesOpen};
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(1, Empty)})));
    Answer("onSprinklePesticide", {{"_taskID", 3}});
    EXPECT_EQ(Playing("farm_crop_action_spray").size(), 0u);
    // Checked before any further time is advanced, so a completion that waited for a spray's
    // length would fail here. The two seconds after it would reveal a late second one.
    EXPECT_EQ(events.Count(PesticidesOpen), 1u);
    AdvanceFor(2);
    EXPECT_EQ(events.Count(PesticidesOpen), 1u);
}

TEST_F(FarmEffectTest, TheShovelAsksForTheLandsWhenItEnds) {
    ASSERT_TRUE(OpenFarm());
    Unanswered({"getFarmlandList"});
    Answer("onGetFarmlandList", LandList(Master, Json::array({LandJson(2, Planting, 0, 90)})));
    // Marks the traffic so far, so that the list request made while opening the farm is not taken
    // for the shovel's.
    const size_t from = host.FrameCount();
    Answer("onCancelPlant", {{"_farmID", Master}, {"_landID", 2}});
    const auto shovels = Playing("farm_crop_action_shovel");
    ASSERT_EQ(shovels.size(), 1u);
    EXPECT_TRUE(Near(shovels.front()->transform()->position(), PlotPosition(2)));
    const auto angles = shovels.front()->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 360 - 18.056f, 0.01f);
    EXPECT_NEAR(angles.y, 360 - 24.478f, 0.01f);
    // Gives a request sent too early the chance to reach the host; without this the empty check
    // could pass merely because nothing had arrived yet.
    Settle();
    EXPECT_TRUE(Requests("getFarmlandList", from).empty());
    // The shovel has to be gone first and the request has to follow, which pins the order as well
    // as the request itself.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return Playing("farm_crop_action_shovel").empty(); }, 0.05));
    ASSERT_TRUE(WaitForRequests("getFarmlandList", 1, from));
    EXPECT_EQ(Requests("getFarmlandList", from).front(), Json({{"_userID", Master}}));
}

// The own farm as the farm host keeps it: the fertilizer button shows the fertilizer over every
// land the host has unlocked, and the pesticide button sprays exactly the lands it keeps pests
// on, whose pests then die, with the reward after the first spray.
TEST_F(FarmEffectHomeTest, TheHomeButtonsFertilizeAndSprayTheLandsTheFarmHostKeeps) {
    ASSERT_TRUE(OpenFarm());
    std::vector<int32_t> unlocked;
    std::vector<int32_t> pests;
    // The expected lands are read from the host's state instead of being written out here, and
    // before any button is tapped, because spraying changes which lands have pests.
    for (const auto& farm : host.Farm()->Snapshot().Farms) {
        if (farm.UserID != Master) continue;
        for (const auto& land : farm.Lands) {
            if (land.Status >= Empty) unlocked.push_back(land.LandID);
            if (land.Pest != 0) pests.push_back(land.LandID);
        }
    }
    // Both conditions keep the test meaningful: without pests the reward would come at once with
    // no spray, and with all nine lands unlocked nothing would show that locked ones are left out.
    ASSERT_FALSE(pests.empty());
    ASSERT_LT(unlocked.size(), 9u) << "the farm host's farm should keep some lands locked";
    // Compares effect i with land i, so the effects must also start in the order of the host's
    // lands. The sizes are compared first, which keeps the indexing in range.
    const auto at = [](const std::vector<GameObject*>& shown, const std::vector<int32_t>& lands, Vector3 offset) {
        if (shown.size() != lands.size()) return false;
        for (size_t i = 0; i < lands.size(); ++i) {
            if (!Near(shown[i]->transform()->position(), PlotPosition(lands[i]) + offset)) return false;
        }
        return true;
    };

    size_t from = host.FrameCount();
    Tap(BottomButton::eFB_BtnFertil);
    // Waits for the answer and not just the request, since the effects start from the answer.
    ASSERT_TRUE(AnsweredRequests("applyFertilizer", 1, from));
    EXPECT_EQ(Requests("applyFertilizer", from).front(), Json({{"_farmID", Master}}));
    EXPECT_TRUE(at(Playing("farm_crop_action_fertilize"), unlocked, {-0.5f, 0.6f, -0.3f})) << Playing("farm_crop_action_fertilize").size();
    // Lets the fertilizer run out before the spray is tested, so the two effects do not overlap.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [] { return Playing("farm_crop_action_fertilize").empty(); }, 0.05));

    EventLog events{PesticidesOpen};
    // Moves the mark forward so that only traffic from the second tap counts.
    from = host.FrameCount();
    Tap(BottomButton::eFB_BtnPestic);
    ASSERT_TRUE(AnsweredRequests("sprinklePesticide", 1, from));
    EXPECT_TRUE(at(Playing("farm_crop_action_spray"), pests, {-0.8f, 0, -1.0f})) << Playing("farm_crop_action_spray").size();
    EXPECT_FALSE(Lands().HasPest());
    EXPECT_EQ(events.Count(PesticidesOpen), 0u);
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return events.Count(PesticidesOpen) == 1; }, 0.05));
    // The reward comes with the first spray, when pests may still be dying, so their removal is
    // awaited separately. The count is read again afterwards to show that the later deaths added
    // no second reward.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return std::all_of(pests.begin(), pests.end(), [](int32_t land) { return PestOf(land) == nullptr; }); }, 0.05));
    EXPECT_EQ(events.Count(PesticidesOpen), 1u);
}
