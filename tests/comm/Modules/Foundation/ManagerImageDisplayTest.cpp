// The managers' image display against the web peer, which serves the catalogues and the images:
// the image address each operation puts into its slot, slots re-bound or destroyed while the
// record is on its way, the avatar's failure sprite, failed catalogue fetches, and the contract.
#include "tests/comm/support/HttpTestSupport.h"
#include "tests/framework/support/UIImageTestSupport.h"

#include "comm/API/Http/BubbleHttpAPI.h"
#include "comm/API/Http/GiftHttpAPI.h"
#include "comm/API/Http/OrnamentHttpAPI.h"
#include "comm/API/Http/UserHttpAPI.h"
#include "comm/Modules/Foundation/BubbleManager.h"
#include "comm/Modules/Foundation/GiftManager.h"
#include "comm/Modules/Foundation/OrnamentManager.h"
#include "comm/Modules/Foundation/UserManager.h"
#include "engine/Objects/GameObject.h"
#include "framework/Core/Exceptions.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/BuiltinSprite.h"
#include "framework/UI/UIImageLoader.h"
#include "framework/UI/UriImage.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

using namespace QuenFramework;
using namespace QuenFramework::Modules::Foundation;
using API::Http::BubbleHttpAPI;
using API::Http::GiftHttpAPI;
using API::Http::OrnamentHttpAPI;
using API::Http::UserHttpAPI;
using QuenTools::Web::Route;
using TesselEngine::GameObject;
using TesselEngine::Object;
using UI::UIImageDisplayOptions;
using UI::UriImage;
using AvatarSize = UserHttpAPI::UserAvatarSize;
using GiftSize = GiftHttpAPI::GiftImageSize;

namespace {

// These four look their manager up on each call, so no reference is kept from one test to the
// next.
UserManager& Users() { return GlobalManagerCenter::Get<UserManager>(); }
GiftManager& Gifts() { return GlobalManagerCenter::Get<GiftManager>(); }
OrnamentManager& Ornaments() { return GlobalManagerCenter::Get<OrnamentManager>(); }
BubbleManager& Bubbles() { return GlobalManagerCenter::Get<BubbleManager>(); }

// Sets only the id and the avatar's file name, the two card values from which the tests build an
// avatar address; the other fields keep their defaults.
UserManager::UserCard Card(int32_t userID, std::string avatar) {
    UserManager::UserCard card;
    card.UserID = userID;
    card.AvatarFileName = std::move(avatar);
    return card;
}

// The catalogue answer for one id, matched by the id the request names.
Route CatalogueRoute(const std::string& path, const char* key, int32_t id, nlohmann::json reply) {
    Route route = Route::Json(path, reply);
    // The match lets several routes stand on one path: the requests for gifts 11 and 12 both go to
    // /gift/item_info and differ only in product_id.
    route.JsonMatch = nlohmann::json{{key, id}};
    return route;
}

int32_t TagOf(const UriImage& slot) {
    // The pointer form of any_cast gives null for an empty tag or one of another type, where the
    // reference form would throw. The tag has to be stored as exactly int32_t to be found; -1
    // stands for no such tag and is none of the ids used here.
    const auto* tag = std::any_cast<int32_t>(&slot.CustomTag());
    return tag != nullptr ? *tag : -1;
}

class ManagerImageDisplay : public QuenTest::HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        App::Current().SetState(App::AppState::AllInitialized);
        SetMaster(7, "sess", 12, 1);
        // The loader is reached through the App, so an image kept from an earlier test could be
        // shown here without a request. Emptying the cache rules that out.
        Loader().ClearCache();
        // The three sizes have different versions, 55, 77 and 99, so the address in the slot tells
        // which one was used.
        peer.AddRoute(CatalogueRoute("/gift/item_info", "product_id", 11,
                                     {{"code", 0}, {"product_info", {{"product_id", 11}, {"static_s_ts", 55}, {"static_m_ts", 77}, {"static_l_ts", 99}}}}));
        peer.AddRoute(CatalogueRoute("/gift/item_info", "product_id", 12, {{"code", 0}, {"product_info", {{"product_id", 12}, {"static_s_ts", 56}}}}));
        // The preview has version 31 and image n has version 40 + n, for n from 1 to 4. There is
        // none for a fifth image, which one of the display cases relies on.
        peer.AddRoute(CatalogueRoute("/ornament/item_info", "ornament_id", 21,
                                     {{"code", 0},
                                      {"ornament_id", 21},
                                      {"preview_timestamp", 31},
                                      {"image_timestamp", 41},
                                      {"image_timestamp_2", 42},
                                      {"image_timestamp_3", 43},
                                      {"image_timestamp_4", 44}}));
        peer.AddRoute(CatalogueRoute("/ornament/item_info", "ornament_id", 22, {{"code", 0}, {"ornament_id", 22}, {"preview_timestamp", 32}}));
        peer.AddRoute(CatalogueRoute("/bubble/item_info", "bubble_id", 31, {{"code", 0}, {"bubble_id", 31}, {"preview_timestamp", 3}}));
        peer.AddRoute(CatalogueRoute("/bubble/item_info", "bubble_id", 32, {{"code", 0}, {"bubble_id", 32}, {"preview_timestamp", 4}}));
        screen = NewScreen();
    }

    // Removes the disk files kept for the served addresses, so that a later run cannot find them.
    // The loader is needed to name the files, so this comes before the base class takes its set-up
    // down. Removing a file that was never written is no error.
    void TearDown() override {
        for (const auto& url : _servedUrls) std::filesystem::remove(Loader().GetLocalCachePath(url));
        HttpFixture::TearDown();
    }

    static UI::UIImageLoader& Loader() { return *App::Current().UIImageLoader(); }
    // The returned pointers do not own anything: screen and slot are components of their
    // GameObject and end with it.
    static QuenTest::ImageScreen* NewScreen() { return GameObject::Create("screen")->AddComponent<QuenTest::ImageScreen>(); }
    static UriImage* NewSlot() { return GameObject::Create("slot")->AddComponent<UriImage>(); }

    [[nodiscard]] std::string PathOf(const std::string& url) const {
        // Searching backwards from position 0 can only match at the very start, so 0 means that
        // the address begins with the peer's base. A mismatch is reported but does not stop the
        // function.
        EXPECT_EQ(url.rfind(peer.BaseUrl(), 0), 0U) << url;
        return url.substr(peer.BaseUrl().size());
    }

    // A PNG `width` pixels wide at the address, so that a slot tells which image it shows.
    void ServeImage(const std::string& url, uint32_t width) {
        Route route;
        route.Path = PathOf(url);
        // Every image is one pixel high, so its width alone identifies it.
        route.Body = QuenTest::MakePng(width, 1);
        route.ContentType = "image/png";
        peer.AddRoute(route);
        // Remembered so that TearDown can remove the file cached for this address.
        _servedUrls.push_back(url);
    }

    // Compares the path without the host, so image addresses have to go through PathOf first.
    [[nodiscard]] std::size_t RequestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : peer.Requests()) count += request.Path == path ? 1 : 0;
        return count;
    }

    // Answers false as long as the slot has no sprite or the sprite no texture, so it can be
    // polled from the moment the slot is made.
    static bool Shows(const UriImage& slot, uint32_t width) {
        return slot.Sprite() != nullptr && slot.Sprite()->texture != nullptr && slot.Sprite()->texture->width() == static_cast<int>(width);
    }

    // Waits until the catalogue holds the record: a fetch of its own joins the wait for the answer.
    template <class Get>
    bool StepUntilFetched(Get get) {
        bool fetched = false;
        get([&fetched] { fetched = true; });
        return StepUntil([&] { return fetched; });
    }
    // The result is ignored, since what counts is that the callback ran. Answers go out in call
    // order, so a display operation that asked for the same id earlier has been answered by then
    // too.
    bool GiftFetched(int32_t id) {
        return StepUntilFetched([id](auto done) { Gifts().GetGiftProductInfo(id, [done](int32_t, const auto&) { done(); }); });
    }
    bool OrnamentFetched(int32_t id) {
        return StepUntilFetched([id](auto done) { Ornaments().GetOrnamentInfo(id, [done](int32_t, const auto&) { done(); }); });
    }
    bool BubbleFetched(int32_t id) {
        return StepUntilFetched([id](auto done) { Bubbles().GetBubbleInfo(id, [done](int32_t, const auto&) { done(); }); });
    }

    // One display operation: an id whose record is still on its way (late) and one whose record
    // is already known (early), how a slot is bound, how the late record arrives, the addresses.
    struct Kind {
        const char* name;
        int32_t late;
        int32_t early;
        std::function<void()> prepare;  // makes the early record known, holds the late one
        // Uses the short form without options; the id decides whether the operation has to wait
        // for its record.
        std::function<void(QuenTest::ImageScreen*, UriImage*, int32_t id)> display;
        std::function<bool()> finish;  // the late record arrives; false when it did not
        // Used both to serve the image and to compare with what the slot finally holds, so it has
        // to give the exact address for the late and the early id.
        std::function<std::string(int32_t id)> url;
    };

    // Avatars need no held route, because the test delivers the user card itself through
    // OnSyncUserCard. The other three hold their catalogue path in prepare and release it in
    // finish. Several of the functions capture this, so the kinds must not outlive the fixture.
    std::vector<Kind> Kinds() {
        // Makes the finish step of a catalogue: wait until the late request is held at the peer,
        // release it, then wait for the record. If no request arrives the result is false, which
        // stops the test at its ASSERT.
        auto held = [this](const char* path, std::function<bool()> fetched) {
            return [this, path, fetched] {
                if (!StepUntilHeld(path, 1)) return false;
                peer.Release(path);
                return fetched();
            };
        };
        return {
            {"avatar", 51, 52, [] { Users().OnSyncUserCard(0, Card(52, "face52")); },
             [](auto* context, auto* slot, int32_t id) { Users().DisplayAvatar(context, id, slot, AvatarSize::Small); },
             [] {
                 // The card is handed over by a direct call, so there is nothing to wait for.
                 Users().OnSyncUserCard(0, Card(51, "face51"));
                 return true;
             },
             [](int32_t id) { return UserHttpAPI::BuildUserAvatarUrl(id, "face" + std::to_string(id), AvatarSize::Small); }},
            {"gift", 11, 12,
             [this] {
                 // The early record has to be in before the hold, which covers the whole path and
                 // would stop gift 12 along with gift 11.
                 EXPECT_TRUE(GiftFetched(12));
                 peer.HoldRoute("/gift/item_info");
             },
             [](auto* context, auto* slot, int32_t id) { Gifts().DisplayGiftAvatar(context, id, slot, GiftSize::Small); },
             held("/gift/item_info", [this] { return GiftFetched(11); }),
             [](int32_t id) { return GiftHttpAPI::BuildGiftUrl(id, id == 11 ? 55 : 56, "s"); }},
            {"ornament", 21, 22,
             [this] {
                 EXPECT_TRUE(OrnamentFetched(22));
                 peer.HoldRoute("/ornament/item_info");
             },
             [](auto* context, auto* slot, int32_t id) { Ornaments().DisplayPreview(context, id, slot); },
             held("/ornament/item_info", [this] { return OrnamentFetched(21); }),
             [](int32_t id) { return OrnamentHttpAPI::BuildPreviewUrl(id, 0, id == 21 ? 31 : 32); }},
            {"bubble", 31, 32,
             [this] {
                 EXPECT_TRUE(BubbleFetched(32));
                 peer.HoldRoute("/bubble/item_info");
             },
             [](auto* context, auto* slot, int32_t id) { Bubbles().DisplayPreview(context, id, slot); },
             held("/bubble/item_info", [this] { return BubbleFetched(31); }),
             [](int32_t id) { return BubblePreviewUrl(id); }},
        };
    }

    // Static, so that the lambda in Kinds can call it without capturing this. The versions 3 and 4
    // are the preview_timestamp values SetUp serves for bubbles 31 and 32.
    static std::string BubblePreviewUrl(int32_t id) { return BubbleHttpAPI::BubblePreviewUrl(id, id == 31 ? 3 : 4); }

    QuenTest::ImageScreen* screen = nullptr;

private:
    std::vector<std::string> _servedUrls;
};

} // namespace

// Goes through the sizes, image numbers and option forms in one table. Each address is served with
// an image of its own width, and each slot must take the id as its tag, show that width and hold
// that address.
TEST_F(ManagerImageDisplay, EachOperationShowsItsImageInTheSlot) {
    int completed = 0;
    UIImageDisplayOptions custom;
    // Counts completions across the whole table, so the total shows whether the options passed by
    // the caller were used.
    custom.OnCompleted = [&completed] { ++completed; };
    struct Case {
        const char* name;
        int32_t id;
        // Includes the fallbacks: the gift size 7 gives the suffix s with version 0, not the small
        // version 55, and ornament image 5 gives version 0.
        std::string url;
        std::function<void(UriImage*)> display;
    };
    // Later cases of an id are served from the catalogue the earlier ones filled.
    const Case cases[] = {
        {"avatar", 51, UserHttpAPI::BuildUserAvatarUrl(51, "face51", AvatarSize::Small),
         [&](UriImage* slot) {
             // The slot is bound before the card is there, so this case takes the waiting path.
             // The next avatar case finds the card already known.
             Users().DisplayAvatar(screen, 51, slot, AvatarSize::Small);
             Users().OnSyncUserCard(0, Card(51, "face51"));
         }},
        {"avatar from the cache, own options", 51, UserHttpAPI::BuildUserAvatarUrl(51, "face51", AvatarSize::XXSmall),
         [&](UriImage* slot) { Users().DisplayAvatar(screen, 51, slot, AvatarSize::XXSmall, &custom); }},
        {"gift Large", 11, GiftHttpAPI::BuildGiftUrl(11, 99, "l"),
         [&](UriImage* slot) { Gifts().DisplayGiftAvatar(screen, 11, slot, GiftSize::Large); }},
        {"gift Small", 11, GiftHttpAPI::BuildGiftUrl(11, 55, "s"),
         [&](UriImage* slot) { Gifts().DisplayGiftAvatar(screen, 11, slot, GiftSize::Small); }},
        {"gift Middle, own options", 11, GiftHttpAPI::BuildGiftUrl(11, 77, "m"),
         [&](UriImage* slot) { Gifts().DisplayGiftAvatar(screen, 11, slot, GiftSize::Middle, &custom); }},
        {"gift of an unknown size", 11, GiftHttpAPI::BuildGiftUrl(11, 0, "s"),
         [&](UriImage* slot) { Gifts().DisplayGiftAvatar(screen, 11, slot, static_cast<GiftSize>(7)); }},
        {"ornament preview", 21, OrnamentHttpAPI::BuildPreviewUrl(21, 0, 31),
         [&](UriImage* slot) { Ornaments().DisplayPreview(screen, 21, slot); }},
        {"ornament image 1", 21, OrnamentHttpAPI::BuildPreviewUrl(21, 1, 41),
         [&](UriImage* slot) { Ornaments().DisplayPreview(screen, 21, 1, slot); }},
        {"ornament image 2", 21, OrnamentHttpAPI::BuildPreviewUrl(21, 2, 42),
         [&](UriImage* slot) { Ornaments().DisplayPreview(screen, 21, 2, slot); }},
        {"ornament image 3, own options", 21, OrnamentHttpAPI::BuildPreviewUrl(21, 3, 43),
         [&](UriImage* slot) { Ornaments().DisplayPreview(screen, 21, 3, slot, &custom); }},
        {"ornament image 4", 21, OrnamentHttpAPI::BuildPreviewUrl(21, 4, 44),
         [&](UriImage* slot) { Ornaments().DisplayPreview(screen, 21, 4, slot); }},
        {"ornament image 5 has no version", 21, OrnamentHttpAPI::BuildPreviewUrl(21, 5, 0),
         [&](UriImage* slot) { Ornaments().DisplayPreview(screen, 21, 5, slot); }},
        {"bubble", 31, BubbleHttpAPI::BubblePreviewUrl(31, 3),
         [&](UriImage* slot) { Bubbles().DisplayPreview(screen, 31, slot); }},
        {"bubble, own options", 32, BubbleHttpAPI::BubblePreviewUrl(32, 4),
         [&](UriImage* slot) { Bubbles().DisplayPreview(screen, 32, slot, &custom); }},
    };
    // Wider than the 8-pixel placeholder the short forms show while loading.
    uint32_t width = 20;
    // The 14 cases get the widths 20 to 33 in table order. Both loops count in step, so the third
    // case, gift Large, is served and expected at width 22. Adding a case in the middle needs no
    // other change.
    for (const auto& c : cases) ServeImage(c.url, width++);
    // Starts the count again for the second loop; without it each slot would be checked against a
    // width that was never served.
    width = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UriImage* slot = NewSlot();
        c.display(slot);
        // Checked before any stepping: the tag is set by the call itself and not when the record
        // or the image arrives.
        EXPECT_EQ(TagOf(*slot), c.id);
        const uint32_t expected = width++;
        EXPECT_TRUE(StepUntil([&] { return Shows(*slot, expected); }));
        EXPECT_EQ(slot->Uri(), c.url);
    }
    // The four are the cases that pass custom: the avatar at XXSmall, gift Middle, ornament image
    // 3 and bubble 32.
    EXPECT_EQ(completed, 4) << "the explicit options reach the loader";
}

// The slot is bound to the late id and at once to the early one. When the late record finally
// arrives, the slot's image, address and tag must all still be those of the early id.
TEST_F(ManagerImageDisplay, ASlotReboundMeanwhileKeepsTheNewerImage) {
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        // The late image is served as well, so that a wrong request for it would succeed and show
        // width 20 and not fail unnoticed.
        ServeImage(kind.url(kind.late), 20);
        ServeImage(kind.url(kind.early), 21);
        kind.prepare();
        UriImage* slot = NewSlot();
        kind.display(screen, slot, kind.late);
        kind.display(screen, slot, kind.early);
        // The early image has to be in place before finish runs; only then is the late record sure
        // to come last.
        ASSERT_TRUE(StepUntil([&] { return Shows(*slot, 21); }));
        ASSERT_TRUE(kind.finish());
        Settle();
        EXPECT_TRUE(Shows(*slot, 21));
        EXPECT_EQ(slot->Uri(), kind.url(kind.early));
        EXPECT_EQ(TagOf(*slot), kind.early);
        // The late image must not merely stay hidden: it is not even requested once the slot has
        // moved on.
        EXPECT_EQ(RequestsTo(PathOf(kind.url(kind.late))), 0U);
    }
}

// Two bindings wait for the same late record. One loses its slot while its screen lives on, the
// other keeps its slot but loses its context, and neither may lead to an image request.
TEST_F(ManagerImageDisplay, ADestroyedSlotOrContextIsLeftAlone) {
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ServeImage(kind.url(kind.late), 20);
        kind.prepare();
        UriImage* goneSlot = NewSlot();
        UriImage* orphanSlot = NewSlot();
        QuenTest::ImageScreen* goneContext = NewScreen();
        kind.display(screen, goneSlot, kind.late);
        kind.display(goneContext, orphanSlot, kind.late);
        // Destroying the object ends its component at once, so goneSlot must not be read from here
        // on. The checks below therefore look at orphanSlot and at the request count.
        Object::DestroyImmediate(goneSlot->gameObject());
        Object::DestroyImmediate(goneContext->gameObject());
        ASSERT_TRUE(kind.finish());
        Settle();
        // The slot itself still exists, so it could have been filled; it stays empty because the
        // context it was bound with is gone.
        EXPECT_EQ(orphanSlot->Uri(), "");
        EXPECT_EQ(orphanSlot->Sprite(), nullptr);
        EXPECT_EQ(RequestsTo(PathOf(kind.url(kind.late))), 0U);
    }
}

TEST_F(ManagerImageDisplay, AFailedUserCardShowsTheFailureSprite) {
    // Makes sure the placeholder can be loaded at all, so that a missing texture is reported here
    // and not as a wrong sprite in one of the cases.
    const auto placeholder = UI::BuiltinSprite::Load(QuenGame::PathUtils::CommonTexture("ui_default_image_placeholder"));
    ASSERT_NE(placeholder, nullptr);
    UIImageDisplayOptions custom;
    // Measures 3 by 5 pixels, so it cannot pass for the 8 by 8 placeholder.
    custom.FailureSprite = TesselEngine::Sprite::Create(std::make_shared<TesselEngine::Texture2D>(3, 5), {0, 0, 3, 5}, {0.5f, 0.5f});
    struct Case {
        const char* name;
        int32_t userID;
        const UIImageDisplayOptions* opts;  // null: the short form
        // Handed to OnSyncUserCard as its result. The last case uses 0, so there the failure comes
        // from the avatar name alone.
        int32_t result;
        const char* avatar;
        std::function<bool(const UriImage&)> showsFailure;
    };
    // Knows the placeholder by its size of 8 by 8 pixels, which no other image in this test has.
    // The case with its own options compares the sprite object itself.
    const auto showsPlaceholder = [](const UriImage& slot) {
        return slot.Sprite() != nullptr && slot.Sprite()->texture->width() == 8 && slot.Sprite()->texture->height() == 8;
    };
    const Case cases[] = {
        {"placeholder options", 61, nullptr, UserManager::ResultNoExists, "face", showsPlaceholder},
        {"own options", 62, &custom, UserManager::ResultNoExists, "face", [&](const UriImage& slot) { return slot.Sprite() == custom.FailureSprite; }},
        {"an avatar name that is a path", 63, nullptr, 0, "../face", showsPlaceholder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The image could be had under the plain name, so the zero count at the end means that it
        // was not asked for, not that it was missing.
        ServeImage(UserHttpAPI::BuildUserAvatarUrl(c.userID, "face", AvatarSize::Large), 20);
        UriImage* slot = NewSlot();
        if (c.opts == nullptr) Users().DisplayAvatar(screen, c.userID, slot, AvatarSize::Large);
        else Users().DisplayAvatar(screen, c.userID, slot, AvatarSize::Large, c.opts);
        // Waiting for the card puts nothing into the slot; the failure sprite comes with the
        // failed answer.
        EXPECT_EQ(slot->Sprite(), nullptr);
        Users().OnSyncUserCard(c.result, Card(c.userID, c.avatar));
        // Checked twice. The first check, with no stepping since the answer, shows that the sprite
        // is set inside OnSyncUserCard; the second, after settling, shows that nothing replaces it
        // later.
        EXPECT_TRUE(c.showsFailure(*slot));
        Settle();
        EXPECT_TRUE(c.showsFailure(*slot));
        // A failed avatar leaves no address behind, including the case where the card came with
        // result 0 but its file name held a path.
        EXPECT_EQ(slot->Uri(), "");
        EXPECT_EQ(RequestsTo(PathOf(UserHttpAPI::BuildUserAvatarUrl(c.userID, "face", AvatarSize::Large))), 0U);
    }
}

// A failed catalogue fetch differs from a failed user card: no failure sprite is shown, and the
// slot keeps what it had.
TEST_F(ManagerImageDisplay, AFailedCatalogueFetchLeavesTheSlotAsItWas) {
    struct Case {
        const char* name;
        std::string path;
        const char* key;
        std::function<void(QuenTest::ImageScreen*, UriImage*)> display;
    };
    const Case cases[] = {
        {"gift", "/gift/item_info", "product_id", [](auto* context, auto* slot) { Gifts().DisplayGiftAvatar(context, 40, slot, GiftSize::Large); }},
        {"ornament", "/ornament/item_info", "ornament_id", [](auto* context, auto* slot) { Ornaments().DisplayPreview(context, 40, 1, slot); }},
        {"bubble", "/bubble/item_info", "bubble_id", [](auto* context, auto* slot) { Bubbles().DisplayPreview(context, 40, slot); }},
    };
    // The slot starts with a sprite of its own, because an empty slot could not tell being left
    // alone from being cleared.
    const auto before = TesselEngine::Sprite::Create(std::make_shared<TesselEngine::Texture2D>(3, 3), {0, 0, 3, 3}, {0.5f, 0.5f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has no route for id 40, so this failing answer is the only one that matches the
        // request.
        Route failing = CatalogueRoute(c.path, c.key, 40, {{"code", 1}});
        failing.Status = 500;
        peer.AddRoute(failing);
        UriImage* slot = NewSlot();
        slot->SetSprite(before);
        c.display(screen, slot);
        // Waits for the request to reach the peer; otherwise an unchanged slot could just mean
        // that the fetch had not begun.
        ASSERT_TRUE(StepUntil([&] { return RequestsTo(c.path) == 1; }));
        Settle();
        EXPECT_EQ(slot->Sprite(), before);
        EXPECT_EQ(slot->Uri(), "");
    }
}

// Broken calls are refused before anything is fetched or bound.
TEST_F(ManagerImageDisplay, ContractViolationsAreRefusedBeforeAnythingIsFetched) {
    using Call = std::function<void(QuenTest::ImageScreen*, UriImage*, const UIImageDisplayOptions*)>;
    struct Operation {
        const char* name;
        Call call;
    };
    // Each entry uses the form that takes options, so that a null can be passed for them. The
    // catalogue ids 11, 21 and 31 all have working routes, so a call wrongly let through would be
    // answered and noticed.
    const Operation operations[] = {
        {"avatar", [](auto* context, auto* slot, auto* opts) { Users().DisplayAvatar(context, 71, slot, AvatarSize::Large, opts); }},
        {"gift", [](auto* context, auto* slot, auto* opts) { Gifts().DisplayGiftAvatar(context, 11, slot, GiftSize::Large, opts); }},
        {"ornament", [](auto* context, auto* slot, auto* opts) { Ornaments().DisplayPreview(context, 21, 2, slot, opts); }},
        {"bubble", [](auto* context, auto* slot, auto* opts) { Bubbles().DisplayPreview(context, 31, slot, opts); }},
    };
    const UIImageDisplayOptions options;
    UriImage* slot = NewSlot();
    struct Missing {
        // The name the exception must report, not just a label for the trace.
        const char* parameter;
        QuenTest::ImageScreen* context;
        UriImage* image;
        const UIImageDisplayOptions* opts;
    };
    // Each row leaves out one argument and keeps the other two valid, so the exception can be
    // about that one only.
    const Missing missing[] = {{"context", nullptr, slot, &options}, {"image", screen, nullptr, &options}, {"opts", screen, slot, nullptr}};
    for (const auto& operation : operations) {
        for (const auto& m : missing) {
            SCOPED_TRACE(std::string(operation.name) + " without " + m.parameter);
            try {
                operation.call(m.context, m.image, m.opts);
                // Reached only when the call returned without throwing. An exception of another
                // type is not caught here and fails the test by itself.
                ADD_FAILURE() << "accepted";
            } catch (const ArgumentNullException& e) {
                EXPECT_EQ(e.ParamName(), m.parameter);
            }
        }
        SCOPED_TRACE(std::string(operation.name) + " off the main thread");
        // All arguments are valid this time, which leaves the thread as the only ground for
        // refusal. The worker returns the message as a string, so the comparison takes place on
        // the test's own thread.
        auto refused = std::async(std::launch::async, [&] {
            try {
                operation.call(screen, slot, &options);
            } catch (const InvalidOperationException& e) {
                return std::string(e.what());
            }
            return std::string("accepted");
        });
        ASSERT_EQ(refused.wait_for(QuenTest::HttpPeerWait), std::future_status::ready);
        EXPECT_EQ(refused.get(), "MUST be called from MainThread");
    }
    Settle();
    // The same slot went into every refused call except those without an image, so a single tag
    // set too early in one of them would show here.
    EXPECT_FALSE(slot->CustomTag().has_value());
    for (const char* path : {"/gift/item_info", "/ornament/item_info", "/bubble/item_info"}) EXPECT_EQ(RequestsTo(path), 0U) << path;
    // Avatars use none of the three catalogue paths, so the counts above say nothing about them.
    // Delivering card 71 now would fill the slot if a refused call had left a callback waiting for
    // it.
    Users().OnSyncUserCard(0, Card(71, "face71"));
    Settle();
    EXPECT_EQ(slot->Uri(), "") << "no avatar waited for the card";
}
