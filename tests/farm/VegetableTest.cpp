// The vegetables: the vegetable file of the crop bundle, the web vegetable config fetched once
// per scene, and the host's seed lists with their cache, sort order and opening position.
#include "farm/support/FarmSceneFixture.h"

#include "farm/Modules/Farm/FarmVegetableConfig.h"
#include "farm/Modules/Farm/FarmVegetableFile.h"
#include "farm/Modules/Farm/FarmVegetableManager.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/Storage/UserSpacePrefs.h"
#include "support/LogCapture.h"

using namespace QuenFarmTest;
using ::Modules::Farm::FarmVegetableConfig;
using ::Modules::Farm::FarmVegetableFile;
using ::Modules::Farm::FarmVegetableManager;
using Ids = QuenFramework::Modules::EventMsgTypes::Farm;
using Order = FarmVegetableManager::FarmVegetableOrderType;
using Item = FarmVegetableManager::FarmVegetableItem;

namespace {

// `more` lands beside the vegetables element, still inside the root, which is where the
// idle-animation list goes. The spelling "vegtables" has to stay: the parser's own log message,
// checked in the first test, names the node that way.
std::string File(const std::string& vegetables, const std::string& more = "") {
    return "<configs><vegtables>" + vegetables + "</vegtables>" + more + "</configs>";
}

// IDs count up from 100 by position, so Seeds({0, 0, 1, 2}) gives seeds 100 to 103, with status 1
// on 102 and status 2 on 103.
Json Seeds(std::vector<int> statuses) {
    Json list = Json::array();
    for (size_t i = 0; i < statuses.size(); ++i) list.push_back({{"_vegID", 100 + static_cast<int>(i)}, {"_vegStatus", statuses[i]}});
    return list;
}

} // namespace

// Rows of the vegetable file; a bad row is logged and left out, a bad file gives no vegetables.
TEST(FarmVegetableFile, ReadsGoodRowsAndSkipsBadOnes) {
    // The capture has to start before the first parse, because the messages are checked only once,
    // after all the cases have run.
    QuenTest::LogCapture log;
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> ids;
        TesselEngine::Vector3 firstRotation;
        std::vector<int> disabled;
    };
    // A lone rotation number goes to x, hence {90, 0, 0}. The bad-row cases put this row after the
    // bad one, so finding ID 1 shows that the parser went on past the row it dropped.
    const std::string carrot = R"(<v vegID="1" vegName="Carrot" resName="carrot" rotation="90"/>)";
    // In the repeated vegID case the rotation tells which row was kept: the first has 90 and the
    // second would give 0, so the first one wins. The idle list, in contrast, keeps its order and
    // its repeats, and a bad entry there costs only that entry.
    const Case cases[] = {
        {"one number", File(carrot), {1}, {90, 0, 0}, {}},
        {"three numbers", File(R"(<v vegID="2" vegName="a" resName="b" rotation="1.5, -2,3"/>)"), {2}, {1.5f, -2, 3}, {}},
        {"empty rotation", File(R"(<v vegID="3" vegName="a" resName="b" rotation=""/>)"), {3}, {0, 0, 0}, {}},
        {"no idle list", File(carrot), {1}, {90, 0, 0}, {}},
        {"idle list with repeats", File(carrot, R"(<growing-random-anim><a id="1"/><a id="4"/><a id="1"/></growing-random-anim>)"), {1}, {90, 0, 0},
         {1, 4, 1}},
        {"repeated vegID", File(carrot + R"(<v vegID="1" vegName="Again" resName="x" rotation=""/>)"), {1}, {90, 0, 0}, {}},
        {"missing attribute", File(R"(<v vegID="5" vegName="a" rotation=""/>)" + carrot), {1}, {90, 0, 0}, {}},
        {"vegID not a number", File(R"(<v vegID="five" vegName="a" resName="b" rotation=""/>)" + carrot), {1}, {90, 0, 0}, {}},
        {"rotation not numbers", File(R"(<v vegID="6" vegName="a" resName="b" rotation="1,x"/>)" + carrot), {1}, {90, 0, 0}, {}},
        {"four rotation parts", File(R"(<v vegID="7" vegName="a" resName="b" rotation="1,2,3,4"/>)" + carrot), {1}, {90, 0, 0}, {}},
        {"bad idle id", File(carrot, R"(<growing-random-anim><a id="x"/><a id="2"/></growing-random-anim>)"), {1}, {90, 0, 0}, {2}},
        {"not XML", "<configs><vegtables>", {}, {}, {}},
        {"wrong root", "<conifgs><vegtables/></conifgs>", {}, {}, {}},
        {"no vegetables element", "<configs/>", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = FarmVegetableFile::Parse(c.text);
        std::vector<int> ids;
        for (const auto& [id, res] : file.vegetables) ids.push_back(id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(file.randomAnimationDisabledIDs, c.disabled);
        // An empty result has no first vegetable, so begin() must not be dereferenced. In the
        // other cases exactly one row is left, and begin() is that row.
        if (c.ids.empty()) continue;
        const auto& rotation = file.vegetables.begin()->second.rotation;
        EXPECT_FLOAT_EQ(rotation.x, c.firstRotation.x);
        EXPECT_FLOAT_EQ(rotation.y, c.firstRotation.y);
        EXPECT_FLOAT_EQ(rotation.z, c.firstRotation.z);
    }
    EXPECT_TRUE(log.Contains("FarmVegetableConfig without root node: <configs></configs>"));
    EXPECT_TRUE(log.Contains("FarmVegetableConfig without root node: vegtables"));
}

// Checks the real bundle file through the lookups the game uses. ID 99 stands for a crop the file
// does not have: it gives a null resource, no disabled animation and an empty icon path.
TEST_F(FarmSceneTest, ShippedVegetableFileDescribesTheCrops) {
    ASSERT_TRUE(OpenFarm());
    const auto& config = FarmVegetableConfig::Get();
    ASSERT_NE(config.GetVegetableRes(3), nullptr);
    EXPECT_EQ(config.GetVegetableRes(3)->resName, "farm_crop_tomato");
    // The angle is expected in y, so this row must carry more than one number; a single number
    // would have gone to x.
    EXPECT_FLOAT_EQ(config.GetVegetableRes(3)->rotation.y, 90);
    EXPECT_EQ(config.GetVegetableRes(99), nullptr);
    EXPECT_TRUE(config.DisableRandomAnimaiton(5));
    EXPECT_FALSE(config.DisableRandomAnimaiton(1));
    EXPECT_FALSE(config.DisableRandomAnimaiton(99));
    EXPECT_EQ(QuenGame::PathUtils::FarmCropIcon(3), "Assets/Bundles/Farm/Crop/Texture/Icon/farm_crop_tomato.png");
    EXPECT_EQ(QuenGame::PathUtils::FarmCropIcon(99), "");
}

// The web config: callers while it is on its way share one request; a failure lets the next
// caller try again; after a success the scene asks no more.
TEST_F(FarmSceneTest, WebVegetableConfigIsAskedForOnceUntilItArrives) {
    const std::string path = "/farm/vegetables";
    QuenTools::Web::Route down;
    down.Path = path;
    down.Status = 500;
    down.Body = "down";
    web.AddRoute(down);
    // The hold must be in place before the farm opens, since opening it sends the first request.
    // While that request is held, the two calls below find it still on its way.
    web.HoldRoute(path);
    ASSERT_TRUE(OpenFarm());
    EventLog events{Ids::OnGetVegetableConfigs};
    auto& seeds = FarmVegetableManager::Get();
    ASSERT_TRUE(web.WaitUntilHeld(path, 1, Guard));
    seeds.GetVegetableConfig();
    seeds.GetVegetableConfig();
    web.Release(path);
    ASSERT_TRUE(Pump([&] { return log.Contains("OnGetFarmVegetablesConfigs:failure"); }));
    // Counts over everything the web peer has recorded, and the count carries on when the scenario
    // is replaced: the failed request and the later good one make 2.
    auto requests = [&] {
        size_t count = 0;
        for (const auto& request : web.Requests()) count += request.Path == path ? 1 : 0;
        return count;
    };
    EXPECT_EQ(requests(), 1u) << "two callers while the first request was out";
    EXPECT_TRUE(seeds.VegetableConfigs().empty());
    EXPECT_TRUE(events.messages.empty());

    web.SetScenario({});
    // Both items have veg_id 1, with 60 and 90 seconds, to show that the last one wins here. In
    // the vegetable file a repeated ID keeps the first row instead.
    web.AddRoute(QuenTools::Web::Route::Json(path, {{"code", 0}, {"list", Json::array({{{"veg_id", 1}, {"veg_name", "Carrot"}, {"grow_up_sec", 60}},
                                                                                       {{"veg_id", 1}, {"veg_name", "Carrot II"}, {"grow_up_sec", 90}}})}}));
    seeds.GetVegetableConfig();
    ASSERT_TRUE(Pump([&] { return !events.messages.empty(); }));
    EXPECT_EQ(requests(), 2u);
    ASSERT_EQ(seeds.VegetableConfigs().count(1), 1u);
    EXPECT_EQ(seeds.VegetableConfigs().at(1).GrowUpSec, 90) << "a later item replaces an earlier one";
    seeds.GetVegetableConfig();
    EXPECT_EQ(requests(), 2u) << "nothing is sent after a success";
}

TEST_F(FarmSceneTest, SeedListsAreCachedWithAClosingTileAndOpenNearTheRememberedSeed) {
    ASSERT_TRUE(OpenFarm());
    // The home page asks for its own list on opening. Waiting for that answer before the event log
    // starts leaves exactly one event to count, the one for the list sent below.
    ASSERT_TRUE(AnsweredRequests("getVegetables", 1));
    auto& seeds = FarmVegetableManager::Get();
    EventLog events{Ids::OnGetVegetables};
    Answer("onGetVegetables", {{"_list", Seeds({0, 0, 1, 2})}, {"_farmID", Master}, {"_orderType", 1}});
    ASSERT_EQ(events.Count(Ids::OnGetVegetables), 1u);
    const auto& list = seeds.GetVegetables(Order::Speed);
    // Four seeds from the host plus the closing tile, which has ID 0 and type Expect.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.back().VegID, 0);
    EXPECT_EQ(list.back().CellType, Item::Type::Expect);
    EXPECT_EQ(QuenFramework::Storage::UserSpacePrefs::Get().GetInt("VegetableOrderType"), 1);
    EXPECT_EQ(seeds.OrderType(), Order::Speed);
    EXPECT_TRUE(seeds.HasWillUnlocked());
    EXPECT_EQ(seeds.GetCacheKey(Order::Speed, false), "Owner_Speed");
    EXPECT_TRUE(seeds.GetVegetables(Order::Default).size() > 0) << "the home page's own list";

    struct Case {
        const char* name;
        std::vector<int> statuses;
        int remembered;  // a seed's index in the list, -1 for none, -2 for one missing from it
        int expected;
    };
    // The list opens a little before the seed of interest and never below 0. A remembered seed at
    // 5 gives 5 - 1 = 4, a locked one at 6 gives 6 - 2 = 4, and with neither, 10 items give 10 - 3
    // = 7. For a seed near the start, or a short list, the result stays at 0.
    const Case cases[] = {
        {"remembered at 5", {0, 0, 0, 0, 0, 0, 0}, 5, 4}, {"remembered first", {0, 0, 0}, 0, 0}, {"remembered, missing", {0, 0, 0}, -2, 0},
        {"locked at 1", {0, 2, 2}, -1, 0},                {"locked at 6", {0, 0, 0, 0, 0, 0, 2}, -1, 4},
        {"10 items, none locked", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, 7},
        {"2 items, none locked", {0, 0}, -1, 0},          {"empty", {}, -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Item> items;
        for (size_t i = 0; i < c.statuses.size(); ++i) {
            Item item;
            item.VegID = 100 + static_cast<int>(i);
            item.VegStatus = static_cast<Item::FarmVegatableStatus>(c.statuses[i]);
            items.push_back(item);
        }
        // The remembered seed is kept by the manager and not passed in, so it has to be set before
        // each call. Index 5 becomes ID 105, 999 is an ID no list here contains, and 0 means none.
        FarmVegetableManager::SetFarmVegetableOrderID(c.remembered >= 0 ? 100 + c.remembered : (c.remembered == -2 ? 999 : 0));
        EXPECT_EQ(seeds.GetScrollToIndex(items), c.expected);
    }

    (void)seeds.GetVegetables(Order::Speed);
    // With the host's answer held back, the emptied cache cannot be filled again before it is
    // checked.
    Unanswered({"getVegetables"});
    // Taken before the unlock notice, so that only a request sent after it counts and the home
    // page's earlier one does not.
    const size_t from = host.FrameCount();
    Answer("onUnlockVegetables", {{"_vegID", 102}});
    EXPECT_FALSE(seeds.NeedScrollTo);
    EXPECT_TRUE(seeds.GetVegetables(Order::Speed).empty()) << "the cache is emptied";
    ASSERT_TRUE(WaitForRequests("getVegetables", 1, from));
    // The new request asks for order 1, the order remembered from the last list, and not for the
    // default order 0.
    EXPECT_EQ(Requests("getVegetables", from).front(), Json({{"_farmID", Master}, {"_orderType", 1}}));
}

TEST_F(FarmSceneTest, AFriendsSeedListsAreKeptApartFromTheOwnOnes) {
    // The scene's owner has to be chosen before the farm opens; the cache keys and the closing
    // tile below depend on whose farm it is.
    OpenSceneFor(Friend, true);
    ASSERT_TRUE(OpenFarm());
    auto& seeds = FarmVegetableManager::Get();
    EXPECT_FALSE(seeds.HasWillUnlocked()) << "no own list has arrived";
    Answer("onGetVegetables", {{"_list", Seeds({1})}, {"_farmID", Friend}, {"_orderType", 0}});
    EXPECT_FALSE(seeds.HasWillUnlocked()) << "the friend's list is not the own one";
    const auto& list = seeds.GetVegetables(Order::Default);
    // One seed plus the closing tile, which on a friend's farm has type Other where the own list
    // has Expect.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.back().CellType, Item::Type::Other);
    // With false the key follows the farm that is open, so the same call gives an "Owner_" key on
    // the own farm and an "Other_" key here. With true it names the own list wherever the user is.
    EXPECT_EQ(seeds.GetCacheKey(Order::Default, false), "Other_Default");
    EXPECT_EQ(seeds.GetCacheKey(Order::Default, true), "Owner_Default");
}
