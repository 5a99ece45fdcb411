// Turning an outfit id into a loaded bundle over the web peer: shared requests, the disk cache,
// the MD5 check, and one answer for every caller whatever goes wrong.
#include "tests/character/support/OutfitFixture.h"

#include "character/outfits/ChangeClothesUtils.h"
#include "engine/Assets/AssetBundle.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace QuenTest;
using Modules::Character::ChangeClothesUtils;
using Modules::Character::OutfitType;
using State = CharacterConfigManager::State;
using QuenTools::Web::Route;

namespace {

// Puts asking and waiting into one call for the tests that need a single answer. Tests about
// shared or abandoned requests call GetOutfitResource themselves, because they must act between
// the request and its answer.
class OutfitFetch : public OutfitFixture {
public:
    // Asks for the outfit and waits for the answer.
    Answers Fetch(CharacterConfigManager& manager, int32_t outfitID) {
        Answers answers;
        manager.GetOutfitResource(outfitID, answers.Callback());
        // The answer may come inside the call above or many frames later; the wait covers both,
        // since its condition can already hold at the start.
        EXPECT_TRUE(StepUntil([&] { return answers.Count() > 0; })) << "never answered";
        return answers;
    }
};

// An ofstream does not create folders, so the parent path is made first. Binary mode keeps the
// bytes exactly as given, and a file already there is overwritten.
void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string Upper(std::string text) {
    // The parameter is an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

TEST_F(OutfitFetch, TwoAvatarsShareOneRequestOneDownloadAndOneLoad) {
    ServeCatalogue();
    auto& manager = EnterScene();
    const int32_t outfitID = FemaleTops();
    Answers first, second;
    // Both requests are made before the engine takes a step, so the second finds the first still
    // under way and has to join it.
    manager.GetOutfitResource(outfitID, first.Callback());
    manager.GetOutfitResource(outfitID, second.Callback());
    ASSERT_TRUE(StepUntil([&] { return first.Count() > 0 && second.Count() > 0; }));
    // The counts below are read after this, so that a stray second request or a repeated answer
    // has had time to show.
    Settle();

    EXPECT_EQ(ConfigRequests(), 1u);
    EXPECT_EQ(BundleRequests(outfitID), 1u);
    // Comparing with a one-element list checks two things at once: the state is Success, and the
    // callback ran exactly once.
    ASSERT_EQ(first.states, std::vector<State>{State::Success});
    ASSERT_EQ(second.states, std::vector<State>{State::Success});
    EXPECT_EQ(first.infos[0], second.infos[0]) << "one load, one record";
    EXPECT_TRUE(first.onMainThread && second.onMainThread);

    const auto& info = *first.infos[0];
    EXPECT_EQ(info.OutfitID(), outfitID);
    EXPECT_EQ(info.CharacterId(), Gender);
    EXPECT_EQ(info.OutfitType(), 1);
    EXPECT_EQ(info.OutfitPart(), 1);
    EXPECT_EQ(info.OutfitStyle(), catalogue.Outfit(outfitID).value("outfit_style", -1));
    // The expected name comes from the manager's own naming rule. The lambda builds a config with
    // just the type, part and id set, in one expression.
    const std::string fileName = Modules::Character::CharacterConfigManager::GetFileName(
        [&] { Modules::Character::OutfitConfig c; c.Type = OutfitType::Wear; c.OutfitPart = 1; c.OutfitID = outfitID; return c; }());
    EXPECT_EQ(info.FileName(), fileName);
    EXPECT_EQ(info.GetPrefabName(), fileName + ".prefab");
    // The bundle holds the model where the path rules look for it.
    ASSERT_NE(info.AssetBundle(), nullptr);
    EXPECT_NE(info.AssetBundle()->LoadGameObject(ChangeClothesUtils::GetFilePath(Gender, OutfitType::Wear, 1, fileName)), nullptr);
    // Two names are in play: the cached file has the bundle name the server gave, while the
    // download was written under the outfit's own file name in the same cache folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(CachePath(manager, BundleName(outfitID))));
    EXPECT_FALSE(std::filesystem::exists(manager.CacheDir() + "/" + fileName)) << "the download is deleted once recompressed";

    // Loaded: the next caller is answered before the call returns, with the same record.
    Answers third;
    manager.GetOutfitResource(outfitID, third.Callback());
    ASSERT_EQ(third.states, std::vector<State>{State::Success});
    EXPECT_EQ(third.infos[0], first.infos[0]);
    // Still one request in total, so the third answer came from the loaded record.
    EXPECT_EQ(ConfigRequests(), 1u);
}

TEST_F(OutfitFetch, AKnownConfigIsNotAskedForAgainAndTheCacheServesTheNextScene) {
    ServeCatalogue();
    auto& manager = EnterScene();
    const auto& tops = catalogue.Outfit(FemaleTops());
    // Built by hand from the catalogue entry. The bundle name and its MD5 must be the served ones,
    // as the fetch downloads by the first and checks against the second.
    Modules::Character::OutfitConfig config;
    config.OutfitID = tops["outfit_id"];
    config.Type = OutfitType::Wear;
    config.OutfitPart = 1;
    config.CharacterId = Gender;
    config.AndroidAssetBundleFilename = tops["android_asset_bundle_filename"].get<std::string>();
    config.AndroidAssetBundleMd5 = tops["android_asset_bundle_md5"].get<std::string>();
    // Filling the table before the fetch is what makes the config request unnecessary; the count
    // of 0 below depends on this order.
    manager.UpdateAllConfigData({config});
    EXPECT_EQ(Fetch(manager, config.OutfitID).states, std::vector<State>{State::Success});
    EXPECT_EQ(ConfigRequests(), 0u);
    EXPECT_EQ(BundleRequests(config.OutfitID), 1u);

    // A new scene has an empty table: it asks for the config, and loads the bundle from disk.
    LogCapture log;
    // The old manager goes away with its scene, so from here on next is used and the manager
    // reference must not be touched.
    auto& next = ReenterScene();
    EXPECT_FALSE(next.IsLoaded(config.OutfitID));
    EXPECT_EQ(Fetch(next, config.OutfitID).states, std::vector<State>{State::Success});
    // The peer's counts run across both scenes: none in the first and one here make 1 config
    // request, while the bundle count stays at the 1 from the first scene.
    EXPECT_EQ(ConfigRequests(), 1u);
    EXPECT_EQ(BundleRequests(config.OutfitID), 1u) << "no second download";
    EXPECT_TRUE(log.Contains("==Character== Outfit cache hit: " + CachePath(next, config.AndroidAssetBundleFilename.value())));
}

TEST_F(OutfitFetch, AnUpperCaseConfigMd5FailsTheFetch) {
    const int32_t outfitID = FemaleTops();
    auto& outfit = catalogue.Outfit(outfitID);
    // Changed before the catalogue is served, so the config reply carries it. The bundle itself is
    // intact; a digest part such as 3fa becomes 3FA and no longer equals the lower-case one
    // computed from the file.
    outfit["android_asset_bundle_md5"] = Upper(outfit["android_asset_bundle_md5"].get<std::string>());
    ServeCatalogue();
    auto& manager = EnterScene();
    LogCapture log;
    const auto answers = Fetch(manager, outfitID);
    Settle();
    EXPECT_EQ(answers.states, std::vector<State>{State::Failure});
    EXPECT_EQ(answers.infos[0], nullptr);
    // The download did take place, so the failure comes from the check after it, and the next line
    // shows that nothing was left in the cache.
    EXPECT_EQ(BundleRequests(outfitID), 1u);
    EXPECT_FALSE(std::filesystem::exists(CachePath(manager, BundleName(outfitID))));
    EXPECT_TRUE(log.Contains("Character Download assetBundle Failure uriPath=" + peer.BaseUrl() + BundleUrlPath(outfitID)));
}

// Each way a fetch can fail answers every caller once with Failure, on the main thread, and
// the next request starts afresh.
TEST_F(OutfitFetch, EveryFailureAnswersEachCallerOnce) {
    // A case hooks into the common run at three points. Each hook gets the fixture as an argument
    // because the lambdas capture nothing, and the table can then be built once, ahead of the
    // per-case restart.
    struct Case {
        const char* name;
        std::function<void(OutfitFetch&, int32_t id)> arrange;  // before the catalogue is served
        std::function<void(OutfitFetch&, int32_t id)> wait;      // after the two requests
        std::function<void(OutfitFetch&, int32_t id)> finish;    // once answered
    };
    // The empty hook, for cases that need nothing between the requests and the answer or after it.
    const auto step = [](OutfitFetch&, int32_t) {};
    const Case cases[] = {
        {"the config request fails",
         [](OutfitFetch& t, int32_t) {
             auto route = Route::Json(QuenTools::Web::OutfitConfigItemPath, {{"code", -1}});
             // The request fails at the HTTP level here, in contrast to the next two cases, where
             // the reply is well formed but of no use.
             route.Status = 500;
             t.peer.AddRoute(std::move(route));
         },
         step, step},
        {"the config list is empty",
         [](OutfitFetch& t, int32_t id) {
             auto route = Route::Json(QuenTools::Web::OutfitConfigItemPath, {{"code", 0}, {"list", nlohmann::json::array()}});
             // The match ties this route to a request for exactly this one id, so other config
             // requests are not answered by it.
             route.JsonMatch = nlohmann::json{{"outfit_id", nlohmann::json::array({id})}};
             t.peer.AddRoute(std::move(route));
         },
         step, step},
        {"the reply names another outfit",
         [](OutfitFetch& t, int32_t id) {
             // An outfit of part 2 while part 1 was asked for, so the ids differ. The reply
             // succeeds and its list is not empty, yet the wanted id is still not in it, so a
             // non-empty list alone must not count as an answer.
             auto other = t.catalogue.FirstOutfit(Gender, 1, 2);
             auto route = Route::Json(QuenTools::Web::OutfitConfigItemPath, {{"code", 0}, {"list", nlohmann::json::array({other})}});
             route.JsonMatch = nlohmann::json{{"outfit_id", nlohmann::json::array({id})}};
             t.peer.AddRoute(std::move(route));
         },
         step, step},
        {"the bundle is not on the CDN", [](OutfitFetch& t, int32_t id) { t.catalogue.Outfit(id)["android_asset_bundle_filename"] = "missing_bundle"; }, step, step},
        {"the MD5 differs", [](OutfitFetch& t, int32_t id) { t.catalogue.Outfit(id)["android_asset_bundle_md5"] = std::string(32, '0'); }, step, step},
        {"the bundle does not recompress",
         [](OutfitFetch& t, int32_t id) {
             // The whole bundle folder is swapped for a scratch one, so the damaged file can be
             // served without touching the real bundles.
             const auto folder = QuenTest::ProcessScratchFolder("quen_character_cdn");
             std::filesystem::create_directories(folder);
             WriteText((folder / "damaged_bundle").string(), "not a bundle at all");
             t.peer.ServeFolder(QuenTools::Web::OutfitBundlePrefix, folder.string());
             auto& outfit = t.catalogue.Outfit(id);
             outfit["android_asset_bundle_filename"] = "damaged_bundle";
             // The MD5 is taken from the damaged file as served, after it was written and its
             // folder registered. The check therefore passes, and the failure comes from the
             // recompression step.
             outfit["android_asset_bundle_md5"] = t.peer.FileMd5s(QuenTools::Web::OutfitBundlePrefix).at("damaged_bundle");
         },
         step, step},
        {"the bundle name is a path", [](OutfitFetch& t, int32_t id) { t.catalogue.Outfit(id)["android_asset_bundle_filename"] = "../escape"; }, step, step},
        {"the bundle name holds a control character", [](OutfitFetch& t, int32_t id) { t.catalogue.Outfit(id)["android_asset_bundle_filename"] = "tops\n"; }, step, step},
        {"the bundle name is empty", [](OutfitFetch& t, int32_t id) { t.catalogue.Outfit(id)["android_asset_bundle_filename"] = ""; }, step, step},
        {"the config request outlives 15 s",
         [](OutfitFetch& t, int32_t) { t.peer.HoldRoute(QuenTools::Web::OutfitConfigItemPath); },
         [](OutfitFetch& t, int32_t) {
             // The clock may move only once the request has reached the peer. The wait inside is
             // zero milliseconds, a plain poll, because StepUntil has to keep stepping the engine
             // for the request to go out at all.
             ASSERT_TRUE(t.StepUntil([&] { return t.peer.WaitUntilHeld(QuenTools::Web::OutfitConfigItemPath, 1, std::chrono::milliseconds(0)); }));
             // Raises the web service's own limit to 60 s, so that the manager's shorter limit is
             // the one that ends the request.
             QuenFramework::App::Current().Http()->SetWebRequestTimeout(60);
             // Half a second past the limit: with 15 s the wheel moves 15.5 s, well short of the
             // 60 s set above.
             t.AdvanceWheel(CharacterConfigManager::ConfigTimeoutSeconds + 0.5);
         },
         [](OutfitFetch& t, int32_t) {
             // Lets the held reply go after the callers were answered, which tests that a late
             // reply does not answer them again. The default timeout is put back as well.
             t.peer.Release(QuenTools::Web::OutfitConfigItemPath);
             QuenFramework::App::Current().Http()->SetWebRequestTimeout(QuenFramework::TesselHttpService::DefaultWebRequestTimeout);
         }},
        {"the download outlives 30 s",
         [](OutfitFetch& t, int32_t id) { t.peer.HoldRoute(t.BundleUrlPath(id)); },
         [](OutfitFetch& t, int32_t id) {
             // The config request has to pass first, as the bundle's name comes from it; only the
             // bundle route is held.
             ASSERT_TRUE(t.StepUntil([&] { return t.peer.WaitUntilHeld(t.BundleUrlPath(id), 1, std::chrono::milliseconds(0)); }));
             t.AdvanceWheel(CharacterConfigManager::DownloadTimeoutSeconds + 0.5);
         },
         [](OutfitFetch& t, int32_t id) { t.peer.Release(t.BundleUrlPath(id)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh peer, scene and catalogue per case.
        TearDown();
        // The test framework has already run SetUp once and will run TearDown once more at the
        // end, so tearing down first and then setting up keeps the calls in pairs through every
        // case.
        SetUp();
        const int32_t outfitID = FemaleTops();
        // Must come before ServeCatalogue: several cases edit the catalogue entry, and the edit
        // has to be in place when the catalogue is served.
        c.arrange(*this, outfitID);
        ServeCatalogue();
        auto& manager = EnterScene();
        Answers first, second;
        manager.GetOutfitResource(outfitID, first.Callback());
        manager.GetOutfitResource(outfitID, second.Callback());
        c.wait(*this, outfitID);
        ASSERT_TRUE(StepUntil([&] { return first.Count() > 0 && second.Count() > 0; }));
        // Runs before Settle, so that a reply released here still has time to arrive and would be
        // seen if it reached a caller.
        c.finish(*this, outfitID);
        Settle();
        engine->RunFrames(3);
        // A one-element list again: a timeout followed by a late reply would give two entries and
        // fail here.
        EXPECT_EQ(first.states, std::vector<State>{State::Failure});
        EXPECT_EQ(second.states, std::vector<State>{State::Failure});
        EXPECT_EQ(first.infos[0], nullptr);
        EXPECT_TRUE(first.onMainThread && second.onMainThread);
        // At most one, not exactly one, because the cases stop at different stages. After a failed
        // config request, for example, no bundle request is made.
        EXPECT_LE(ConfigRequests(), 1u);
        EXPECT_LE(BundleRequests(outfitID), 1u);
        // The failed outfit must not be left marked as loaded, or a later request would be
        // answered from a record that was never filled.
        EXPECT_FALSE(manager.IsLoaded(outfitID));
    }
}

TEST_F(OutfitFetch, AServerNameThatIsAPathNeverReachesTheDiskOrTheCdn) {
    const int32_t outfitID = FemaleTops();
    // The two leading steps up would leave both the cache folder and the bundle address if the
    // name were joined to them unchecked.
    catalogue.Outfit(outfitID)["android_asset_bundle_filename"] = "../../character/escape";
    ServeCatalogue();
    auto& manager = EnterScene();
    LogCapture log;
    EXPECT_EQ(Fetch(manager, outfitID).states, std::vector<State>{State::Failure});
    Settle();
    // Looks at every request the peer received and not at this outfit's own address, since a
    // resolved path could turn up under a different name.
    for (const auto& request : peer.Requests()) EXPECT_FALSE(request.Path.starts_with("/character/asset")) << request.Path;
    EXPECT_TRUE(log.Contains("==Character== GetOutfitResource outfitID=" + std::to_string(outfitID) +
                             " bad asset bundle file name: ../../character/escape"));
}

TEST_F(OutfitFetch, ADamagedCachedFileIsDeletedAndDownloadedAgain) {
    ServeCatalogue();
    auto& manager = EnterScene();
    const int32_t outfitID = FemaleTops();
    const std::string cached = CachePath(manager, BundleName(outfitID));
    // Placed under the exact cache path before the first fetch, so the manager takes it for an
    // earlier download.
    WriteText(cached, "damaged on disk");
    LogCapture log;
    // A bad cached file costs the caller one failure: the file is deleted, but the same request
    // does not go on to download, as the bundle count of 0 shows.
    EXPECT_EQ(Fetch(manager, outfitID).states, std::vector<State>{State::Failure});
    EXPECT_TRUE(log.Contains("==Character== LoadAssetBundle failure path=" + cached));
    EXPECT_FALSE(std::filesystem::exists(cached));
    EXPECT_EQ(BundleRequests(outfitID), 0u);

    // With the file gone the cache lookup misses, so this second request downloads the bundle and
    // succeeds.
    EXPECT_EQ(Fetch(manager, outfitID).states, std::vector<State>{State::Success});
    EXPECT_EQ(BundleRequests(outfitID), 1u);
    EXPECT_TRUE(manager.IsLoaded(outfitID));
}

TEST_F(OutfitFetch, OutfitZeroFailsAtOnce) {
    ServeCatalogue();
    auto& manager = EnterScene();
    Answers answers;
    manager.GetOutfitResource(0, answers.Callback());
    // No engine step lies between the call and this check, so the failure must be delivered before
    // GetOutfitResource returns.
    EXPECT_EQ(answers.states, std::vector<State>{State::Failure});
    manager.GetOutfitResource(0, nullptr);  // a null callback is allowed
    EXPECT_EQ(ConfigRequests(), 0u);
}

TEST_F(OutfitFetch, ADownloadEndingAfterTheSceneIsGoneIsDropped) {
    ServeCatalogue();
    auto& manager = EnterScene();
    const int32_t outfitID = FemaleTops();
    // Holding the bundle makes sure that the download is still running when the scene changes.
    peer.HoldRoute(BundleUrlPath(outfitID));
    Answers answers;
    manager.GetOutfitResource(outfitID, answers.Callback());
    // Wait for the request to reach the peer; changing the scene earlier would test a download
    // that had not begun.
    ASSERT_TRUE(StepUntil([&] { return peer.WaitUntilHeld(BundleUrlPath(outfitID), 1, std::chrono::milliseconds(0)); }));
    auto& next = ReenterScene();  // the first manager is destroyed
    // Released only now, so the download ends with its manager gone and another one in place.
    peer.Release(BundleUrlPath(outfitID));
    Settle();
    engine->RunFrames(5);
    EXPECT_EQ(answers.Count(), 0u) << "the destroyed scene's caller is not called";
    // The new manager must not pick up the old one's download either.
    EXPECT_FALSE(next.IsLoaded(outfitID));
}

TEST_F(OutfitFetch, ABundleNameIsEscapedInTheCdnAddress) {
    const int32_t outfitID = FemaleTops();
    // Each special character would change the address if left as it is: a space is not allowed, #
    // starts the fragment, ? starts the query and % starts an escape.
    const std::string name = "tops #1?%.bundle";
    const auto folder = QuenTest::ProcessScratchFolder("quen_character_cdn_escape");
    std::filesystem::create_directories(folder);
    // A copy of the real bundle, so the catalogue's MD5 still fits and the name is the one thing
    // that differs from a normal fetch.
    std::filesystem::copy_file(catalogue.BundlePath(outfitID), folder / name, std::filesystem::copy_options::overwrite_existing);
    peer.ServeFolder(QuenTools::Web::OutfitBundlePrefix, folder.string());
    catalogue.Outfit(outfitID)["android_asset_bundle_filename"] = name;
    ServeCatalogue();
    auto& manager = EnterScene();
    EXPECT_EQ(Fetch(manager, outfitID).states, std::vector<State>{State::Success});
    // Zero seconds is enough, because the fetch has already succeeded and its request is on
    // record.
    const auto request = peer.WaitForRequest([](const auto& r) { return r.Path.starts_with("/character/asset/1/"); }, std::chrono::seconds(0));
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->Path, std::string(QuenTools::Web::OutfitBundlePrefix) + "/" + name);
    // Target is the address as sent and Path the decoded one. The space becomes %20, # becomes
    // %23, ? becomes %3F and % becomes %25, while the 1 and the dot stay as they are.
    EXPECT_EQ(request->Target, std::string(QuenTools::Web::OutfitBundlePrefix) + "/tops%20%231%3F%25.bundle");
    // The escaping is for the address alone; on disk the file has the plain name.
    EXPECT_TRUE(std::filesystem::is_regular_file(CachePath(manager, name)));
    std::filesystem::remove_all(folder);
}
