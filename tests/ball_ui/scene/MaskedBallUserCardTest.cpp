// The own masked card over the peers: an edit without a new picture goes straight to the ball
// host, one with a new picture is uploaded to the web peer first, refusals of the upload service
// and of the host end in their toasts and results, the host's card answers refresh the own name
// plate, other members' card changes reach their plates, the photo picker hands its file on,
// and a member's avatar picture is shown from its address or as the placeholder.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerController.h"
#include "comm/API/CppRequest/MaskedBallCppRequest.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "ball/world/room/MaskedBallManager.h"
#include "comm/API/Http/MaskedBallHttpAPI.h"
#include "engine/Kits/Toast/Toast.h"
#include "engine/UI/Text.h"
#include "framework/Core/IEventMessageHandler.h"
#include "framework/EventBus.h"
#include "framework/Localization/LocalizedString.h"
#include "framework/Modules/EventMsgTypes.h"
#include "framework/QuenGame/PathUtils.h"
#include "framework/UI/BuiltinSprite.h"
#include "framework/UI/IUriImage.h"
#include "support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <optional>

namespace QuenBallTest {
namespace {

using Events = QuenFramework::Modules::EventMsgTypes::MaskedBall;
using ::Modules::MaskedBall::MaskedBallUserCardManager;
using ::Modules::MaskedBall::PlayerController;
using Result = MaskedBallUserCardManager::Result;

// Masked ids of the two members the tests address beside Master. The ids 30003 and 40004 used
// further down stand for people who are not in the room.
constexpr int32_t Rose = 20001;
constexpr int32_t Fox = 20002;

// The card events posted while it lives.
class CardEvents final : public QuenFramework::Core::IEventMessageHandler {
public:
    // Only these two event types are registered, so Count of any other type would stay 0 whatever
    // the module posts.
    CardEvents() {
        for (int32_t id : {Events::OnQueryMaskedBallUserCard, Events::OnMemberMaskedBallUserCardChg}) App::Current().EventBus()->Register(id, this);
    }
    // The bus knows the recorder by its address, so the recorder has to leave before it dies. The
    // bus is looked up again and checked because it can be null by then.
    ~CardEvents() override {
        if (auto* bus = App::Current().EventBus()) bus->Unregister(this);
    }
    // A copy would not be registered on the bus, yet its destructor would still unregister it.
    CardEvents(const CardEvents&) = delete;
    CardEvents& operator=(const CardEvents&) = delete;
    // Messages are copied in the order they arrive, so messages.back() is the latest one and its
    // Data stays readable after the post has ended.
    void HandleEventMessage(const QuenFramework::Core::EventMessage& message) override { messages.push_back(message); }
    [[nodiscard]] int Count(int32_t type) const {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](const auto& m) { return m.Type == type; }));
    }
    std::vector<QuenFramework::Core::EventMessage> messages;
};

// An image slot of a screen.
class Slot final : public QuenFramework::UI::IUriImage {
public:
    [[nodiscard]] const std::any& CustomTag() const override { return _tag; }
    void SetCustomTag(std::any tag) override { _tag = std::move(tag); }
    [[nodiscard]] const std::string& Uri() const override { return _uri; }
    // The setters only store what they get and load nothing, so a test reads back exactly what
    // DisplayAvatar assigned: an address, a sprite, or neither.
    void SetUri(std::string uri) override { _uri = std::move(uri); }
    [[nodiscard]] std::shared_ptr<TesselEngine::Sprite> Sprite() const override { return _sprite; }
    void SetSprite(std::shared_ptr<TesselEngine::Sprite> sprite) override { _sprite = std::move(sprite); }

private:
    std::any _tag;
    std::string _uri;
    std::shared_ptr<TesselEngine::Sprite> _sprite;
};

// Every test calls Joined() before it touches the card manager, because events is null until then
// and Member() finds people only once the room has filled. Tests that need the upload route set it
// up on the web peer before joining.
class UserCardTest : public BallSceneTest {
protected:
    bool Joined() {
        if (!OpenRoom()) return false;
        // Three members are Master, Rose and Fox. Without this wait Member() could still return
        // null, and most tests use its result without a check.
        if (!StepUntil([] { return MaskedBallManager::Get().MemberCount() == 3; })) return false;
        // The room asks for the card as it opens; its answer has been applied once it posted.
        if (!WaitForRequests("queryMaskedBallUserCard", 1)) return false;
        // Events posted before this point are not recorded, so Count starts from zero here and the
        // tests' expected counts cover only what they cause after joining.
        events = std::make_unique<CardEvents>();
        return true;
    }
    static MaskedBallUserCardManager& Cards() { return MaskedBallUserCardManager::Get(); }
    // Gives null for an id the room does not know. Callers that dereference the result directly
    // must pass the id of somebody seated.
    static PlayerController* Member(int32_t maskedID) {
        PlayerController* member = nullptr;
        return MaskedBallManager::Get().TryGetGameObjectWithMaskID(maskedID, member) ? member : nullptr;
    }
    // The member's name plate shows the text.
    static bool PlateShows(int32_t maskedID, const std::string& name) {
        auto* member = Member(maskedID);
        if (member == nullptr || member->PlayerBehavior() == nullptr) return false;
        for (auto* text : member->PlayerBehavior()->gameObject()->GetComponentsInChildren<TesselEngine::Text>(true)) {
            // A match anywhere in any of the avatar's texts is enough. PlateShows(Rose, "Rose")
            // would also hold for a plate reading "Rose in Red", so a check for a rename has to
            // look for a part that only the new name has.
            if (text->text().find(name) != std::string::npos) return true;
        }
        return false;
    }
    // The card edit the host received, read from its "_property" text.
    [[nodiscard]] Json EditSent(size_t index) const {
        // "_property" is JSON text inside the JSON request, hence the second parse. A missing edit
        // gives null and unreadable text gives a discarded value instead of an exception; neither
        // equals an expected object, so the caller's comparison simply fails.
        const auto edits = Requests("updMaskedBallUserCard");
        if (index >= edits.size() || !edits[index].contains("_property") || !edits[index]["_property"].is_string()) return nullptr;
        return Json::parse(edits[index]["_property"].get<std::string>(), nullptr, false);
    }
    std::string PictureFile(const std::string& name) const {
        // The folder is made once per process and shared by all tests, so each test picks its own
        // file name; a repeated name would overwrite the earlier file.
        static const auto folder = [] {
            auto made = QuenTest::ProcessScratchFolder("ball_card");
            std::filesystem::create_directories(made);
            return made;
        }();
        const auto path = folder / name;
        // The space after the last \xFF ends the hex escape; a hex digit in its place would be
        // taken into it. The content is 11 bytes, three escapes and eight characters, and binary
        // mode writes them unchanged. The temporary stream closes at the end of this statement, so
        // the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << "\xFF\xD8\xFF picture";
        return path.string();
    }
    // Everything the module sent before now has reached the host: a later request arrives.
    bool Flush() {
        // The count is read before the query goes out: with one query already received, this waits
        // for the second. The flush thereby adds one query itself, which tests that compare query
        // counts must allow for.
        const size_t queries = Requests("queryMaskedBallUserCard").size();
        QuenFramework::API::CppRequest::MaskedBallCppRequest::QueryMaskedBallUserCard();
        return WaitForRequests("queryMaskedBallUserCard", queries + 1);
    }
    [[nodiscard]] static size_t Toasts() { return TesselEngine::Kits::Toast::Current().Shown().size(); }
    // At least one toast must have been shown, since back() on an empty list is undefined.
    [[nodiscard]] static std::string LastToast() { return TesselEngine::Kits::Toast::Current().Shown().back(); }

    std::unique_ptr<CardEvents> events;
    // Empty until the callback has run, which keeps "not called yet" apart from every Result
    // value. The callbacks write here through a captured this, so they rely on the fixture still
    // being alive.
    std::optional<Result> result;
};

TEST_F(UserCardTest, AnEditWithoutANewPictureKeepsTheOldOneAndRefreshesTheOwnPlate) {
    ASSERT_TRUE(Joined());
    // Opening the room already sent a query, so the one that follows the edit can only be
    // recognised by counting from here.
    const size_t queries = Requests("queryMaskedBallUserCard").size();
    // The picked path is not meant to name an existing file, so the third argument, the current
    // picture's name, is what should reach the host.
    Cards().ModifyUserCard("Masked Lion", "/nowhere/picked.jpg", "leo.jpg", [this](Result r) { result = r; });
    ASSERT_TRUE(WaitForRequests("updMaskedBallUserCard", 1));
    EXPECT_EQ(EditSent(0), (Json{{"avatar", "leo.jpg"}, {"name", "Masked Lion"}}));
    // One field in the whole request: EditSent has just read "_property" from it, so nothing else
    // was sent along.
    EXPECT_EQ(Requests("updMaskedBallUserCard")[0].size(), 1u);
    const auto requests = web.Requests();
    EXPECT_TRUE(std::none_of(requests.begin(), requests.end(), [](const auto& r) { return r.Path == Web::BallAvatarUploadPath; }));

    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, Result::Success);
    // The update is followed by a query, whose answer renames the own member and its plate.
    ASSERT_TRUE(WaitForRequests("queryMaskedBallUserCard", queries + 1));
    // FreeCnt, the name and the avatar below come from the query's answer, so they are read only
    // after its event. The result callback alone would be too early.
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnQueryMaskedBallUserCard) == 1; }));
    EXPECT_EQ(Member(Master)->Info()->GetName(), "Masked Lion");
    EXPECT_EQ(Member(Master)->Info()->GetAvatar(), "leo.jpg");
    EXPECT_TRUE(PlateShows(Master, "Masked Lion"));
    EXPECT_EQ(Cards().FreeCnt, 0);
}

TEST_F(UserCardTest, ANewPictureIsUploadedAndItsStoredNameGoesToTheHost) {
    // The stored name differs from both the local "lion.jpg" and the current "leo.jpg", so the
    // edit checked below shows which of the three names was sent.
    Web::ServeBallAvatarUpload(web, 0, "lion_2024.jpg");
    ASSERT_TRUE(Joined());
    const std::string picture = PictureFile("lion.jpg");
    Cards().ModifyUserCard("Masked Lion", picture, "leo.jpg", [this](Result r) { result = r; });
    ASSERT_TRUE(WaitForRequests("updMaskedBallUserCard", 1));
    EXPECT_EQ(EditSent(0), (Json{{"avatar", "lion_2024.jpg"}, {"name", "Masked Lion"}}));
    const auto requests = web.Requests();
    const auto upload = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.Path == Web::BallAvatarUploadPath; });
    // This assertion and the one on Parts stop the test before an end iterator or an empty list is
    // dereferenced.
    ASSERT_NE(upload, requests.end());
    EXPECT_EQ(upload->Method, "POST");
    ASSERT_FALSE(upload->Parts.empty());
    EXPECT_EQ(upload->Parts.back().Name, "file");
    EXPECT_EQ(upload->Parts.back().Content, "\xFF\xD8\xFF picture");
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, Result::Success);
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnQueryMaskedBallUserCard) == 1; }));
    EXPECT_EQ(Member(Master)->Info()->GetAvatar(), "lion_2024.jpg");
}

TEST_F(UserCardTest, AnUploadForAUserWhoMayNotUploadEndsInItsToastAndAsksTheHostNothing) {
    Web::ServeBallAvatarUpload(web, -5, "");
    ASSERT_TRUE(Joined());
    // Taken before the edit, so the check below proves exactly one new toast and not one left from
    // joining.
    const size_t toasts = Toasts();
    Cards().ModifyUserCard("Masked Lion", PictureFile("limited.jpg"), "leo.jpg", [this](Result r) { result = r; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, Result::UploadFileFailure);
    ASSERT_EQ(Toasts(), toasts + 1);
    EXPECT_EQ(LastToast(), QuenFramework::LocalizedString::Get("user_limit_function"));
    // That no edit was sent can only be checked once something sent later has arrived; without the
    // flush, an edit still on its way would go unnoticed.
    ASSERT_TRUE(Flush());
    EXPECT_TRUE(Requests("updMaskedBallUserCard").empty());
    EXPECT_EQ(Member(Master)->Info()->GetName(), "Masked Leo");
}

TEST_F(UserCardTest, AFailedTransferEndsInTheUploadFailedToast) {
    ASSERT_TRUE(Joined());  // the web peer has no upload route: the transfer fails
    QuenTest::LogCapture logs;
    Cards().ModifyUserCard("Masked Lion", PictureFile("lost.jpg"), "leo.jpg", [this](Result r) { result = r; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    // The result is the same as for a refused upload; the toast and the log line tell the two
    // cases apart.
    EXPECT_EQ(*result, Result::UploadFileFailure);
    EXPECT_EQ(LastToast(), QuenFramework::LocalizedString::Get("upload_failed"));
    const auto messages = logs.Messages();
    // rfind with position 0 tests for a prefix only, so the text after "err=" is left open.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](const std::string& m) { return m.rfind("MaskedBall UploadAvatar err=", 0) == 0; }));
    ASSERT_TRUE(Flush());
    EXPECT_TRUE(Requests("updMaskedBallUserCard").empty());
}

TEST_F(UserCardTest, ANameTheHostRefusesEndsInItsToastAndFailure) {
    ASSERT_TRUE(Joined());
    host.Ball()->SetForbiddenWords({"villain"});
    const size_t queries = Requests("queryMaskedBallUserCard").size();
    // The empty path means there is no picture to upload, so the host's refusal of the name is the
    // only thing that can fail here.
    Cards().ModifyUserCard("Masked villain", "", "leo.jpg", [this](Result r) { result = r; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, Result::Failure);
    EXPECT_EQ(LastToast(), QuenFramework::LocalizedString::Get("profile_upload_name_illegal"));
    ASSERT_TRUE(Flush());
    EXPECT_EQ(Requests("queryMaskedBallUserCard").size(), queries + 1);  // only the flush's own
    EXPECT_TRUE(PlateShows(Master, "Masked Leo"));
}

TEST_F(UserCardTest, MembersCardChangesReachTheirPlatesAndAreAlwaysPosted) {
    ASSERT_TRUE(Joined());
    for (const auto& notice : host.Ball()->MemberCardChanges(Rose, "Rose in Red", "rose_red.jpg")) host.SendEnvelope(notice);
    // Sent after Rose's change so that it is the last event recorded, which the check of
    // messages.back() relies on. Nobody with this id is seated: the event must still be posted,
    // but no member may be added.
    for (const auto& notice : host.Ball()->MemberCardChanges(30003, "Gone", "gone.jpg")) host.SendEnvelope(notice);
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnMemberMaskedBallUserCardChg) == 2; }));
    EXPECT_EQ(Member(Rose)->Info()->GetName(), "Rose in Red");
    EXPECT_EQ(Member(Rose)->Info()->GetAvatar(), "rose_red.jpg");
    EXPECT_TRUE(PlateShows(Rose, "Rose in Red"));
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The result
    // points into the recorded messages, so it must not be kept across further steps, where a new
    // message could move them.
    const auto* change = std::any_cast<MaskedBallUserCardManager::MaskedBallUserCardChgInfo>(&events->messages.back().Data);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->UserID, 30003);
    EXPECT_EQ(MaskedBallManager::Get().MemberCount(), 3);
}

// A refused answer carries no card: records, plates and the free edits stay, and nothing is
// posted. The change that follows on the same link shows when both have been handled.
TEST_F(UserCardTest, RefusedCardAnswersChangeNothing) {
    ASSERT_TRUE(Joined());
    const int freeEdits = Cards().FreeCnt;
    // The card is filled in although it must be ignored: if a handler read it, "Hijacked", "x.jpg"
    // or the count 9 would show in the checks below.
    const auto refused = [](const char* name, const Json& card) {
        return Host::OutgoingEnvelope{Host::BridgeType::CppResponse, name, 1600902, Host::DumpCompact(card)};
    };
    host.SendEnvelope(refused("onMemberMaskedBallUserCardChg", {{"_userID", Rose}, {"_name", "Hijacked"}, {"_avatar", "x.jpg"}}));
    host.SendEnvelope(refused("onQueryMaskedBallUserCard", {{"_freeCnt", 9}, {"_name", "Hijacked"}, {"_avatarFileName", "x.jpg"}}));
    for (const auto& notice : host.Ball()->MemberCardChanges(Fox, "Fox", "fox.jpg")) host.SendEnvelope(notice);
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnMemberMaskedBallUserCardChg) == 1; }));
    EXPECT_EQ(events->Count(Events::OnQueryMaskedBallUserCard), 0);
    EXPECT_EQ(Member(Rose)->Info()->GetName(), "Rose");
    EXPECT_FALSE(PlateShows(Rose, "Hijacked"));
    EXPECT_EQ(Member(Master)->Info()->GetName(), "Masked Leo");
    EXPECT_EQ(Cards().FreeCnt, freeEdits);
}

TEST_F(UserCardTest, ThePhotoPickerHandsOnThePickedFileOnlyWhenThePickSucceeded) {
    ASSERT_TRUE(Joined());
    std::vector<std::string> picked;
    Cards().OpenPhotoPicker([&](const std::string& path) { picked.push_back(path); });
    // The answers are sent only after the host has seen the request, as a real pick could not come
    // before it.
    ASSERT_TRUE(StepUntil([&] {
        const auto frames = host.Frames();
        return std::any_of(frames.begin(), frames.end(),
                           [](const auto& f) { return f.IsBridgeData(Host::BridgeType::ToNativeOp) && f.Name() == "OpenPhotoPicker"; });
    }));
    const std::string file = PictureFile("picked.jpg");
    // The failed pick goes first. When the second file arrives, the first answer has already been
    // handled, so a list holding just that file proves the failed one was dropped and did not use
    // up the callback.
    host.SendFromNativeOp("onSelectedImageFromPhotoPicker", 1, Json{{"file_path", "/cancelled.jpg"}});
    host.SendFromNativeOp("onSelectedImageFromPhotoPicker", 0, Json{{"file_path", file}});
    ASSERT_TRUE(StepUntil([&] { return !picked.empty(); }));
    EXPECT_EQ(picked, (std::vector<std::string>{file}));
}

TEST_F(UserCardTest, AvatarPicturesComeFromTheirAddressOrThePlaceholder) {
    ASSERT_TRUE(Joined());
    for (const auto& notice : host.Ball()->MemberCardChanges(Rose, "Rose", "")) host.SendEnvelope(notice);
    for (const auto& notice : host.Ball()->MemberCardChanges(Master, "Masked Leo", "../../etc/passwd")) host.SendEnvelope(notice);
    // Both changes must be applied before anything is displayed, or the slots would still be
    // filled from the earlier avatar names.
    ASSERT_TRUE(StepUntil([&] { return events->Count(Events::OnMemberMaskedBallUserCardChg) == 2; }));
    auto* screen = SceneControllerManager::Get<MaskedBallSceneController>()->SceneBehaviour();
    const auto placeholder = QuenFramework::UI::BuiltinSprite::Load(QuenGame::PathUtils::CommonTexture("ui_default_image_placeholder"));
    using Size = MaskedBallUserCardManager::AvatarSize;

    Slot fox;
    Cards().DisplayAvatar(screen, &fox, Fox, Size::Small);
    EXPECT_EQ(fox.Uri(), QuenFramework::API::Http::MaskedBallHttpAPI::BuildAvatarUrl("fox.jpg", Size::Small));

    Slot rose;
    // An empty avatar name leads to the placeholder. No step runs between the call and the check,
    // so the sprite has to be set within DisplayAvatar itself.
    Cards().DisplayAvatar(screen, &rose, Rose, Size::Large);
    ASSERT_NE(rose.Sprite(), nullptr);
    // Compared by name, so the check does not depend on Load returning the same sprite object each
    // time.
    EXPECT_EQ(rose.Sprite()->name, placeholder->name);

    QuenTest::LogCapture logs;
    Slot own;
    // The name holds folder parts, so it must end in a log line and the placeholder, and no
    // address may be built from it: the slot's Uri stays empty.
    EXPECT_NO_THROW(Cards().DisplayAvatar(screen, &own, Master, Size::XSmall));
    EXPECT_TRUE(logs.Contains("MaskedBall DisplayAvatar maskedID=10001 avatar file is not a plain name"));
    ASSERT_NE(own.Sprite(), nullptr);
    EXPECT_EQ(own.Sprite()->name, placeholder->name);
    EXPECT_TRUE(own.Uri().empty());

    Slot stranger;
    // An unknown member is handled differently from an unusable name: the error is logged and the
    // slot is left as it was, without even the placeholder.
    Cards().DisplayAvatar(screen, &stranger, 40004, Size::XXSmall);
    EXPECT_TRUE(logs.Contains("MaskedBall DisplayAvatar maskedID=40004 Error"));
    EXPECT_EQ(stranger.Sprite(), nullptr);
    EXPECT_TRUE(stranger.Uri().empty());
}

} // namespace
} // namespace QuenBallTest
