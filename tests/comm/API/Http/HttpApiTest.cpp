// The HTTP APIs against the web peer: each operation's path and parameters as sent, the common
// parameters, replies decoded into their models, and the URL builders.
#include "tests/comm/support/HttpTestSupport.h"

#include "comm/API/Http/AssetBundleAPI.h"
#include "comm/API/Http/BubbleHttpAPI.h"
#include "comm/API/Http/CharacterHttpAPI.h"
#include "comm/API/Http/FarmHttpAPI.h"
#include "comm/API/Http/GiftHttpAPI.h"
#include "comm/API/Http/LogHttpAPI.h"
#include "comm/API/Http/MaskedBallHttpAPI.h"
#include "comm/API/Http/OrnamentHttpAPI.h"
#include "comm/API/Http/ParamsBuilder.h"
#include "comm/API/Http/PetHttpAPI.h"
#include "comm/API/Http/UserHttpAPI.h"
#include "engine/Platform/Application.h"
#include "framework/Core/Exceptions.h"
#include "framework/DeviceInfo.h"
#include "support/LogCapture.h"
#include "tests/comm/support/ConfigTableTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using namespace QuenFramework;
using namespace QuenFramework::API::Http;
using QuenTest::Ran;
using QuenTools::Web::CapturedRequest;
using QuenTools::Web::Route;

namespace {

// Drives the HTTP API classes against a local web peer and checks what goes out and what comes
// back. The fixture signs in a user, a test adds routes to the peer, calls an API and steps the
// engine until the reply arrives, then reads the captured request or the decoded model. URL
// builders are checked without any traffic. `Common` is the text of the shared parameters for that
// user; its closing brace is left off so that a case can append either "}" or its own parameters.
const std::string Common = R"({"user_id":7,"session_id":"sess 1","auth_key":"","ver":12,"c_type":1,"p_type":1)";

class HttpApiTest : public QuenTest::HttpFixture {
protected:
    // The base fixture is set up first, and the state and user are then laid over it. The
    // arguments of SetMaster reappear in the requests: 7 as "user_id", "sess 1" as "session_id",
    // 12 as "ver" and 2 as the "gender" of the random name call. The space in the session id is
    // there to exercise query escaping.
    void SetUp() override {
        HttpFixture::SetUp();
        // While the state is Initializing or Unloading the common parameters are zeros, so a later
        // state is needed for user 7 to be sent.
        App::Current().SetState(App::AppState::BridgeInitialized);
        SetMaster(7, "sess 1", 12, 2);
    }

    // Waits for a request whose path matches exactly; the path excludes the query, which is why
    // "/farm/shop" matches whatever its parameters. The result is empty if none arrives within the
    // wait, so callers assert on it before use.
    std::optional<CapturedRequest> Sent(const std::string& path) {
        return peer.WaitForRequest([&](const CapturedRequest& r) { return r.Path == path; }, QuenTest::HttpPeerWait);
    }
};

// Counts a reply and where it ran; any reply type.
struct Seen {
    int calls = 0;
    // Starts as Nowhere so that a check for the main thread can't pass when no reply came.
    Ran where = Ran::Nowhere;
    bool successful = false;
    // Arguments after the success flag are accepted and ignored, which lets one counter serve
    // callbacks of different shapes.
    template <class... A>
    void operator()(bool ok, A&&...) {
        ++calls;
        successful = ok;
        where = QuenTest::CurrentThreadKind();
    }
};

} // namespace

TEST_F(HttpApiTest, EachOperationSendsItsPathAndParameters) {
    struct Case {
        const char* name;
        std::function<void(Seen&)> call;
        std::string path;
        // The complete expected text of the "json" parameter, compared character by character.
        std::string json;
    };
    // Turns a Seen into the four-argument callback the APIs take. The arguments are generic
    // because the model type differs between operations. Seen is held by reference, so it must
    // stay alive until the reply has been delivered.
    const auto cb = [](Seen& seen) { return [&seen](bool ok, const auto&, auto, auto) { seen(ok); }; };
    // The entries differ in more than their paths. The vegetables call sends "{}" with no common
    // parameters, and a single outfit id travels as an array, [9]. Enum arguments go out as
    // numbers: MagicBox as 212 and FrameRate as 2. The last id 1234567890123 doesn't fit in 32
    // bits, so it must not be narrowed on the way. No path appears twice, so a lookup by path
    // can't find the request of an earlier case.
    const Case cases[] = {
        {"asset bundles", [&](Seen& s) { AssetBundleAPI::GetAssetBundleServerConfigs(cb(s)); }, "/asset/asset_bundle_cfg", Common + "}"},
        {"bubble", [&](Seen& s) { BubbleHttpAPI::GetBubbleItemInfo(5, cb(s)); }, "/bubble/item_info", Common + R"(,"bubble_id":5,"scale":3})"},
        {"outfit by id", [&](Seen& s) { CharacterHttpAPI::GetOutfitConfigByID(9, cb(s)); }, "/character/outfit_config_item",
         Common + R"(,"outfit_id":[9]})"},
        {"outfit styles", [&](Seen& s) { CharacterHttpAPI::GetOutfitStyleConfigList(cb(s)); }, "/character/outfit_style_config_list",
         Common + "}"},
        {"outfits", [&](Seen& s) { CharacterHttpAPI::GetOutfitConfigList(2, cb(s)); }, "/character/outfit_config_list",
         Common + R"(,"character_id":2})"},
        {"face suits", [&](Seen& s) { CharacterHttpAPI::GetFaceSuitConfig(1, cb(s)); }, "/character/face_suit_config_list",
         Common + R"(,"character_id":1})"},
        {"vegetables", [&](Seen& s) { FarmHttpAPI::GetFarmVegetablesConfigs(cb(s)); }, "/farm/vegetables", "{}"},
        {"stars", [&](Seen& s) { FarmHttpAPI::GetStarDetail(3, cb(s)); }, "/farm/star_detail", Common + R"(,"last_id":3})"},
        {"notices", [&](Seen& s) { FarmHttpAPI::GetNoticeDetail(4, cb(s)); }, "/farm/event", Common + R"(,"last_id":4})"},
        {"shop", [&](Seen& s) { FarmHttpAPI::GetShopList(cb(s)); }, "/farm/shop", Common + "}"},
        {"backpack", [&](Seen& s) { FarmHttpAPI::GetBackpackConfig(cb(s)); }, "/farm/backpack_item_config", Common + "}"},
        {"gift", [&](Seen& s) { GiftHttpAPI::GetGiftItemInfo(11, cb(s)); }, "/gift/item_info", Common + R"(,"product_id":11})"},
        {"log tag", [&](Seen& s) { LogHttpAPI::TempWithTagID(LogType::MagicBox, cb(s)); }, "/trace/temp", Common + R"(,"tag_id":212})"},
        {"log setting", [&](Seen& s) { LogHttpAPI::RecordSetting(RecordSettingType::FrameRate, 60, cb(s)); },
         "/trace/3d_masked_ball_setting", Common + R"(,"action_type":2,"action_value":60})"},
        {"random name", [&](Seen& s) { MaskedBallHttpAPI::GetRandomName(1234567890123, cb(s)); }, "/user/tessel_rand_nickname",
         Common + R"(,"gender":2,"last_id":1234567890123})"},
        {"wine list", [&](Seen& s) { MaskedBallHttpAPI::WineConfigList(cb(s)); }, "/masked_ball/wine_config_list", Common + "}"},
        {"ornament", [&](Seen& s) { OrnamentHttpAPI::GetOrnamentInfo(8, cb(s)); }, "/ornament/item_info",
         Common + R"(,"ornament_id":8,"scale":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reply holds nothing but a code, so the callbacks must also report success when a
        // model's other keys are absent.
        peer.AddRoute(Route::Json(c.path, {{"code", 0}}));
        Seen seen;
        c.call(seen);
        // Replies are delivered while the engine steps; blocking here without stepping would keep
        // a main-thread callback from running.
        ASSERT_TRUE(StepUntil([&] { return seen.calls > 0; }));
        const auto sent = Sent(c.path);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->Method, "GET");
        // Param gives the unescaped value. Since it is compared as text, the order of the keys
        // matters: the common ones first, then those of the operation.
        EXPECT_EQ(sent->Param("json"), c.json);
        // Everything travels inside "json"; a second query parameter would fail here.
        EXPECT_EQ(sent->Params.size(), 1u);
        EXPECT_TRUE(seen.successful);
        EXPECT_EQ(seen.where, Ran::Main);
    }
    // The escaped query, once in full: space as "+".
    const auto vegetables = Sent("/farm/vegetables");
    ASSERT_TRUE(vegetables);
    // %7B and %7D are the two braces of the empty object.
    EXPECT_EQ(vegetables->Target, "/farm/vegetables?json=%7B%7D");
    const auto shop = Sent("/farm/shop");
    ASSERT_TRUE(shop);
    // Quotes become %22, colons %3A and commas %2C, so "ver":12 is sent as %22ver%22%3A12.
    EXPECT_EQ(shop->Target, "/farm/shop?json=%7B%22user_id%22%3A7%2C%22session_id%22%3A%22sess+1%22%2C%22auth_key%22%3A%22%22%2C%22ver%22%"
                            "3A12%2C%22c_type%22%3A1%2C%22p_type%22%3A1%7D");
}

TEST_F(HttpApiTest, CommonParametersAreZeroBeforeTheMasterData) {
    // User 7 is still set from SetUp, yet zeros are sent: the application's state decides, not
    // whether master data exists. The two type parameters keep their values, since they don't
    // depend on the user.
    for (const auto state : {App::AppState::Initializing, App::AppState::Unloading}) {
        App::Current().SetState(state);
        EXPECT_EQ(ParamsBuilder::Build().dump(), R"({"user_id":0,"session_id":"","auth_key":"","ver":0,"c_type":1,"p_type":1})");
    }
    App::Current().SetState(App::AppState::AllInitialized);
    EXPECT_EQ(ParamsBuilder::Build().dump(), Common + "}");
}

TEST_F(HttpApiTest, CommonParametersFollowThePlatform) {
    struct Case {
        TesselEngine::RuntimePlatform platform;
        std::optional<int> cType;  // nothing: "Unsupported platform"
    };
    // The fixture's own platform gives 1, as `Common` shows; these are the other value and two
    // platforms for which building the parameters throws.
    const Case cases[] = {{TesselEngine::RuntimePlatform::IPhonePlayer, 0},
                          {TesselEngine::RuntimePlatform::Editor, std::nullopt},
                          {TesselEngine::RuntimePlatform::LinuxPlayer, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // The old engine must go first. Assigning the new one directly would construct it while
        // the old one was still alive.
        engine.reset();
        TesselEngine::LaunchSettings settings;
        settings.platform = c.platform;
        engine = std::make_unique<TesselEngine::Engine>(settings);
        if (!c.cType) {
            EXPECT_EQ(QuenTest::MessageOf<NotImplementedException>([] { (void)ParamsBuilder::Build(); }), "Unsupported platform");
            continue;
        }
        // Only this key is compared, because no user is set up for the new engine.
        EXPECT_EQ(ParamsBuilder::Build()["c_type"], *c.cType);
    }
}

TEST_F(HttpApiTest, TheTagLogNamesThePhoneOnIos) {
    engine.reset();
    TesselEngine::LaunchSettings settings;
    settings.platform = TesselEngine::RuntimePlatform::IPhonePlayer;
    engine = std::make_unique<TesselEngine::Engine>(settings);
    peer.AddRoute(Route::Json("/trace/temp", {{"code", 0}}));
    // A null callback is accepted, so the test can't wait for a reply and watches the peer's
    // requests instead.
    LogHttpAPI::TempWithTagID(LogType::ToPortrait, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !peer.Requests().empty(); }));
    const auto sent = Sent("/trace/temp");
    ASSERT_TRUE(sent);
    // Parsed and read key by key, not compared as text, because the user parameters aren't set for
    // this engine and don't matter here.
    const auto json = nlohmann::ordered_json::parse(sent->Param("json"));
    EXPECT_EQ(json["c_type"], 0);
    EXPECT_EQ(json["tag_id"], 231);
    // "phone_type" is extra on this platform; the "log tag" case above expects the same operation
    // to be sent without it.
    EXPECT_EQ(json["phone_type"], App::Current().DeviceInfo()->Machine);
}

TEST_F(HttpApiTest, TheAvatarUploadCarriesTheParametersTwice) {
    peer.AddRoute(Route::Json("/tessel_user_avatar_upload", {{"code", 0}, {"file_name", "a1.jpg"}}));
    const auto file = std::filesystem::path(TesselEngine::Application::TemporaryCachePath()) / "me.jpg";
    // The temporary stream is closed at the end of this statement, so the four bytes are written
    // out before the upload reads the file.
    std::ofstream(file, std::ios::binary) << "jpeg";
    std::optional<std::string> stored;
    MaskedBallHttpAPI::UploadAvatar(file.string(), [&](bool, const auto&, std::optional<MaskedBallHttpAPI::FileInfo> info, auto) {
        // Either a missing model or a missing name leaves `stored` empty, so the wait below fails
        // instead of accepting an incomplete reply.
        stored = info ? info->FileName : std::nullopt;
    });
    ASSERT_TRUE(StepUntil([&] { return stored.has_value(); }));
    EXPECT_EQ(stored, std::optional<std::string>("a1.jpg"));
    const auto sent = Sent("/tessel_user_avatar_upload");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Method, "POST");
    // The first copy of the parameters is in the query; the second is the form part checked below.
    EXPECT_EQ(sent->Param("json"), Common + "}");
    // An assert, because the following lines index the parts; their order is checked as well as
    // their contents.
    ASSERT_EQ(sent->Parts.size(), 3u);
    EXPECT_EQ(sent->Parts[0].Content, "4");
    EXPECT_EQ(sent->Parts[1].Content, Common + "}");
    // The last part carries the bytes of the file unchanged.
    EXPECT_EQ(sent->Parts[2].Content, "jpeg");
}

// Replies decode into their models: keys the model lacks are ignored, absent keys keep defaults,
// and a "code" other than 0 is still a success for the caller to read.
TEST_F(HttpApiTest, RepliesDecodeIntoTheirModels) {
    // "unknown" stands for a key the model lacks. In these nested braces a list of pairs becomes
    // an object, and the extra pair of braces around it makes "list" an array with one item.
    peer.AddRoute(Route::Json("/farm/shop", {{"code", 0}, {"last_id", 9}, {"unknown", 1},
                                             {"list", {{{"id", 3}, {"name", "Hat"}, {"buy_type", 2}, {"type", 7}, {"price", 50},
                                                        {"duration", 0}, {"preview_timestamp", 11}}}}}));
    // Combines a code of 5 with a filled list, to show that the list is still decoded.
    peer.AddRoute(Route::Json("/character/outfit_config_list",
                              {{"code", 5}, {"list", {{{"outfit_id", 1}, {"outfit_type", 1}, {"outfit_pay_type", 1}, {"is_new", true},
                                                        {"android_asset_bundle_filename", "a.ab"}, {"android_asset_bundle_md5", "ff"}}}}}));
    peer.AddRoute(Route::Json("/masked_ball/wine_config_list", {{"code", 0}, {"list", {{{"wine_id", 2}, {"wine_name", "Red"}, {"wine_price", 30}}}}}));
    peer.AddRoute(Route::Json("/gift/item_info", {{"code", 0}, {"product_info", {{"product_id", 11}, {"static_m_ts", 77}}}}));

    // Empty until the matching reply arrives, so these double as the markers the wait below
    // checks.
    std::optional<QuenGame::Farm::Shop::ShopListModel> shop;
    std::optional<Model::OutfitConfigList> outfits;
    std::optional<MaskedBallHttpAPI::WinInfo> wines;
    std::optional<Model::GiftProductInfo> gift;
    FarmHttpAPI::GetShopList([&](bool, const auto&, auto model, auto) { shop = std::move(model); });
    CharacterHttpAPI::GetOutfitConfigList(1, [&](bool, const auto&, auto model, auto) { outfits = std::move(model); });
    MaskedBallHttpAPI::WineConfigList([&](bool, const auto&, auto model, auto) { wines = std::move(model); });
    GiftHttpAPI::GetGiftItemInfo(11, [&](bool, const auto&, auto model, auto) { gift = std::move(model); });
    // The four requests are in flight together and may be answered in any order; the wait ends
    // only when all four have been filled.
    ASSERT_TRUE(StepUntil([&] { return shop && outfits && wines && gift; }));

    EXPECT_EQ(shop->LastID, 9);
    // The list is optional and may be empty, so both are ruled out before the first item is taken.
    ASSERT_TRUE(shop->List);
    ASSERT_EQ(shop->List->size(), 1u);
    const auto& item = shop->List->front();
    EXPECT_EQ(item.ID, 3);
    EXPECT_EQ(item.Name, std::optional<std::string>("Hat"));
    // "buy_type" 2 decodes to Coin, and "type" 7 to Gift on the next line.
    EXPECT_EQ(item.BuyType, QuenGame::Farm::Shop::ShopItemModel::ProductBuyType::Coin);
    EXPECT_EQ(item.Type, QuenGame::Farm::Shop::ShopItemModel::ProductType::Gift);
    // Filled from "preview_timestamp", a key that the field's name doesn't reveal.
    EXPECT_EQ(item.TimeStamp, 11);

    // The code is handed to the caller as received; deciding what 5 means is left to the caller.
    EXPECT_EQ(outfits->Code, 5);
    ASSERT_TRUE(outfits->Configs);
    const auto& outfit = outfits->Configs->front();
    EXPECT_EQ(outfit.Type, Model::OutfitType::Wear);
    EXPECT_EQ(outfit.PayType, Model::OutfitConfig::OutfitPayType::Gold);
    EXPECT_TRUE(outfit.IsNew);
    // The getter takes no platform argument: under the fixture's platform it returns what came in
    // under the "android_" keys, here "a.ab", and the checksum getter does likewise.
    EXPECT_EQ(outfit.GetAssetBundleFileName(), std::optional<std::string>("a.ab"));
    EXPECT_EQ(outfit.GetAssetBundleMd5(), std::optional<std::string>("ff"));
    // The name wasn't in the reply, so it stays absent; it doesn't become an empty string.
    EXPECT_FALSE(outfit.OutfitName);

    ASSERT_TRUE(wines->ListDrinkInfos);
    EXPECT_EQ(wines->ListDrinkInfos->front().WineName, std::optional<std::string>("Red"));
    EXPECT_EQ(wines->ListDrinkInfos->front().WinePrice, 30);

    ASSERT_TRUE(gift->GiftInfo);
    EXPECT_EQ(gift->GiftInfo->ProductID, 11);
    EXPECT_EQ(gift->GiftInfo->Static_m_ts, 77);
}

TEST_F(HttpApiTest, VegetableConfigLogsAndFormatsItsItems) {
    QuenTest::LogCapture log;
    peer.AddRoute(Route::Json("/farm/vegetables", {{"code", 0}, {"list", {{{"veg_id", 4}, {"veg_name", "Leek"}, {"veg_type", 3},
                                                                          {"grow_up_sec", 60}, {"cost_star_count", 2},
                                                                          {"reward_star_count", 5}, {"grown_anim_filename_timestamp", 8},
                                                                          {"stolen_anim_filename_timestamp", 9}}}}}));
    std::optional<Model::VegetableWebConfig> config;
    FarmHttpAPI::GetFarmVegetablesConfigs([&](bool, const auto&, auto model, auto) { config = std::move(model); });
    // Checked before any engine step, so the line has to be logged by the call itself and not when
    // the reply arrives.
    EXPECT_TRUE(log.Contains("GetFarmVegetablesConfigs"));
    ASSERT_TRUE(StepUntil([&] { return config.has_value(); }));
    ASSERT_TRUE(config->List);
    const auto& item = config->List->front();
    // "veg_type" 3 decodes to Senior.
    EXPECT_EQ(item.VegType, Model::VegetableWebConfigItem::FarmVegType::Senior);
    // Pins the order and labels of the text, which differ from the keys of the reply. The distinct
    // timestamps, 9 for stolen and 8 for grown, would expose a mix-up. The type isn't part of the
    // text.
    EXPECT_EQ(item.ToString(), "veg_id=4, VegName=Leek, StolenTimestamp=9, GrowTimestamp=8, RewardStarCount=5, CostStarCount=2, GrowUpSec=60");
}

TEST_F(HttpApiTest, NothingIsSentBeforeTheServerEnvironmentIsSet) {
    // Replaces the server chosen by the fixture; SetServer takes the number, hence the cast.
    App::Current().SetServer(static_cast<int>(Server::ServerEnv::Unknown));
    // The exception has to come out of the call itself, on the caller's thread, and not through a
    // callback.
    EXPECT_EQ(QuenTest::MessageOf<UninitializedException>([] { FarmHttpAPI::GetShopList(nullptr); }),
              "Please call after initializing App.Current.ServerEnv");
    // Building an address needs the environment as well, even though nothing is sent.
    EXPECT_EQ(QuenTest::MessageOf<UninitializedException>([] { (void)FarmHttpAPI::BuildFarmIntroUrl(); }),
              "Please call after initializing App.Current.ServerEnv");
    // Gives a request that was queued in spite of the exception a chance to go out; without these
    // frames the check below would prove little.
    engine->RunFrames(3);
    EXPECT_TRUE(peer.Requests().empty());
}

// The session id travels in every query; it never appears in a log line.
TEST_F(HttpApiTest, SessionIdsNeverReachTheLog) {
    // Swaps the session id for a marker that can be searched for in the log.
    SetMaster(7, "SECRET-SESSION", 12, 2);
    QuenTest::LogCapture log;
    // Holding the route keeps the shop request unanswered, so that there is something for
    // CancelAll to cancel. The test passes through several outcomes, each of which might log a
    // URL: a cancelled request, a 404 and two downloads.
    peer.HoldRoute("/farm/shop");
    FarmHttpAPI::GetShopList(nullptr);
    FarmHttpAPI::GetStarDetail(1, nullptr);  // no route: 404
    // Cancelling must wait until the request has reached the peer; otherwise it might be dropped
    // before it was sent.
    ASSERT_TRUE(StepUntilHeld("/farm/shop", 1));
    const std::string url = "/large/10";
    // One request object serves both downloads; its parameters include the marked session id.
    const auto request = std::make_shared<HttpRequest>(Url(url), ParamsBuilder::Build());
    int done = 0;
    http->Download(request, (std::filesystem::path(TesselEngine::Application::TemporaryCachePath()) / "d1").string(),
                   [&](const DownloadResponse&) { ++done; }, CallbackSchedule::MainThread);
    http->Download(request, (std::filesystem::path(TesselEngine::Application::TemporaryCachePath()) / "d2").string(),
                   [&](const DownloadResponse&) { ++done; }, CallbackSchedule::MainThread);
    ASSERT_TRUE(StepUntil([&] { return done == 2; }));
    App::Current().Http()->CancelAll();
    // Lets the cancellation be worked through, along with whatever it logs, before the route is
    // released and the log is read.
    engine->RunFrames(3);
    peer.Release("/farm/shop");
    // Searches for the first word only, so a shortened id is found too; its letters look the same
    // after URL escaping.
    for (const auto& line : log.Messages()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(HttpApiTest, UrlBuildersGiveTheirAddresses) {
    // Expected addresses start with the peer's own base URL, so they hold wherever it listens.
    const std::string B = peer.BaseUrl();
    using Avatar = MaskedBallHttpAPI::AvatarSize;
    using UserAvatar = UserHttpAPI::UserAvatarSize;
    struct Case {
        const char* name;
        // Kept as a function so that the builder runs inside the loop, where the trace names the
        // case if it throws.
        std::function<std::string()> build;
        std::string url;
    };
    // File names are escaped as path components: in "a b+c%.bin" the space becomes %20, not "+" as
    // in a query, the plus %2B and the percent sign %25. Sizes outside the enum, 9 and -1 here,
    // fall back to "xxs". A user avatar name that is empty or absent is replaced by "0", so the
    // path keeps its number of components. Argument order isn't always path order: the gift call
    // takes 11, 222, "m" and yields 11/m/222.
    const Case cases[] = {
        {"bundle", [] { return AssetBundleAPI::BuildAssetBundleUrl("b_1.lzma"); }, B + "/assetbundle/1/b_1.lzma"},
        {"bundle escaped", [] { return AssetBundleAPI::BuildAssetBundleUrl("a b+c%.bin"); }, B + "/assetbundle/1/a%20b%2Bc%25.bin"},
        {"bubble", [] { return BubbleHttpAPI::BubblePreviewUrl(5, 1700); }, B + "/bubble/preview/2/5/1700"},
        {"character asset", [] { return CharacterHttpAPI::BuildCharacterDownloadUrl("hair.ab"); }, B + "/character/asset/1/hair.ab"},
        {"suit image", [] { return CharacterHttpAPI::BuildSuitPreviewImage("s.png"); }, B + "/character/suit_image/1/s.png"},
        {"outfit image", [] { return CharacterHttpAPI::BuildOutfitPreviewImage("o.png"); }, B + "/character/image/1/o.png"},
        {"vegetable", [] { return FarmHttpAPI::BuildVegetablePreviewUrl(3, 99); }, B + "/farm/vegetable/1/3/preview/image/ios/3x/99"},
        {"farm intro", [] { return FarmHttpAPI::BuildFarmIntroUrl(); }, B + "/farm/tessel_farm_intro"},
        {"turntable", [] { return FarmHttpAPI::BuildFarmTurntableUrl(); }, B + "/farm/lottery_intro"},
        {"gift", [] { return GiftHttpAPI::BuildGiftUrl(11, 222, "m"); }, B + "/gift/product/1/static/11/m/222"},
        {"avatar l", [] { return MaskedBallHttpAPI::BuildAvatarUrl("f.jpg", Avatar::Large); }, B + "/tessel_user_avatar/user/1/f.jpg/l/jpeg"},
        {"avatar s", [] { return MaskedBallHttpAPI::BuildAvatarUrl("f.jpg", Avatar::Small); }, B + "/tessel_user_avatar/user/1/f.jpg/s/jpeg"},
        {"avatar xs", [] { return MaskedBallHttpAPI::BuildAvatarUrl("f.jpg", Avatar::XSmall); }, B + "/tessel_user_avatar/user/1/f.jpg/xs/jpeg"},
        {"avatar xxs", [] { return MaskedBallHttpAPI::BuildAvatarUrl("f.jpg", Avatar::XXSmall); }, B + "/tessel_user_avatar/user/1/f.jpg/xxs/jpeg"},
        {"avatar other", [] { return MaskedBallHttpAPI::BuildAvatarUrl("f.jpg", static_cast<Avatar>(9)); },
         B + "/tessel_user_avatar/user/1/f.jpg/xxs/jpeg"},
        {"ornament", [] { return OrnamentHttpAPI::BuildPreviewUrl(8, 2, 333); }, B + "/ornament/3/8/2/image/android/xxhdpi/333"},
        {"pet help owner", [] { return PetHttpAPI::BuildPetHelpUrl(123456789012, true); }, B + "/pet/help?is_owner=1&pet_id=123456789012"},
        {"pet help visitor", [] { return PetHttpAPI::BuildPetHelpUrl(5, false); }, B + "/pet/help?is_owner=0&pet_id=5"},
        {"pet avatar", [] { return PetHttpAPI::BuildPetAvatarUrl(4, 7); }, B + "/7041/9/4/0/1/1/7"},
        {"user avatar", [] { return UserHttpAPI::BuildUserAvatarUrl(7, "me.jpg", UserAvatar::Large); }, B + "/avatar/user/2/7/me.jpg/l/jpeg"},
        {"user avatar empty", [] { return UserHttpAPI::BuildUserAvatarUrl(7, "", UserAvatar::Small); }, B + "/avatar/user/2/7/0/s/jpeg"},
        {"user avatar absent", [] { return UserHttpAPI::BuildUserAvatarUrl(7, std::nullopt, static_cast<UserAvatar>(-1)); },
         B + "/avatar/user/2/7/0/xxs/jpeg"},
        {"config tables", [] { return UserHttpAPI::BuildConfigTableUrl(); }, B + "/7029/7/0/12/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.build(), c.url);
    }
}

// Names from servers never reach a URL unless they are one plain path component.
TEST_F(HttpApiTest, UrlBuildersRefuseNamesThatAreNotOnePathComponent) {
    // The literal with \x01 is split because a following b would be read as another hex digit,
    // giving the single character 0x1B. The last name needs its explicit length of 3, since a
    // plain literal would end at the zero byte and leave the acceptable name "a".
    const std::string names[] = {"../x", "a/b", "a\\b", "..", ".", std::string("a\x01" "b"), "a\nb", std::string("a\0b", 3)};
    // The other arguments are fixed, valid-looking values, so the name is the only thing that
    // varies between calls.
    const std::function<void(const std::string&)> builders[] = {
        [](const std::string& n) { (void)AssetBundleAPI::BuildAssetBundleUrl(n); },
        [](const std::string& n) { (void)CharacterHttpAPI::BuildCharacterDownloadUrl(n); },
        [](const std::string& n) { (void)CharacterHttpAPI::BuildSuitPreviewImage(n); },
        [](const std::string& n) { (void)CharacterHttpAPI::BuildOutfitPreviewImage(n); },
        [](const std::string& n) { (void)MaskedBallHttpAPI::BuildAvatarUrl(n, MaskedBallHttpAPI::AvatarSize::Small); },
        [](const std::string& n) { (void)UserHttpAPI::BuildUserAvatarUrl(1, n, UserHttpAPI::UserAvatarSize::Small); },
        [](const std::string& n) { (void)GiftHttpAPI::BuildGiftUrl(1, 2, n); },
    };
    // Tries each name with each builder: 8 names and 7 builders make 56 checks. The empty name
    // isn't among them, because the user avatar builder accepts it.
    for (const auto& name : names) {
        for (const auto& build : builders) {
            SCOPED_TRACE(name);
            // Also satisfied by an exception type derived from ArgumentException.
            EXPECT_THROW(build(name), ArgumentException);
        }
    }
}
