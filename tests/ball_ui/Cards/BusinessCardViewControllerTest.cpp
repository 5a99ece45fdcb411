// The own masked card over the peers, by taps: a tapped member opens the own card only for the
// signed-in user, the card and its editing page, the save button's state and colours, saving
// with and without free edits, the random names from the web peer's cursor, the photo picker,
// answers that come after the card closed, and the edit button leaving the room for the
// character scene.
#include "tests/ball_ui/support/CardsFixture.h"

#include "ball/ui/Cards/BusinessCardViewController.h"
#include "ball/ui/Cards/EditingMaterialsView.h"
#include "ball/ui/Cards/IBusinessCardView.h"
#include "ball/ui/Cards/MaskedBallUserDataViewController.h"
#include "ball/ui/Cards/MemberCardOpener.h"
#include "ball/world/props/MaskedBallUserCardManager.h"
#include "character/scene/CharacterDataPreloader.h"
#include "character/scene/CharacterScene.h"
#include "character/scene/CharacterSceneController.h"
#include "engine/UI/InputField.h"
#include "framework/Utils/Format.h"
#include "tools/web_peer/BallServer.h"
#include "uikit/UI/UIImage/RoundedImage.h"

#include <gtest/gtest.h>

namespace QuenBallTest {
namespace {

using QuenFramework::LocalizedString;
using QuenFramework::Scenes::MaskedBall::BusinessCard::BusinessCardViewController;
using QuenFramework::Scenes::MaskedBall::UserData::MaskedBallUserDataViewController;

// Taps through the signed-in user's card, from opening it to saving, random names, the photo
// picker and the way out to the character scene. One controller holds both the card and its
// editing page, and the helpers find it anew as the top screen at each call, so they may be used
// only while it is on top. Requests are checked at the host and web peers, and the tests wait by
// stepping the engine until an answer has shown its effect. Tests that depend on the free edits
// start with JoinedWithCard, which waits for the host's card answer.
class BusinessCardTest : public CardsTest {
protected:
    void TearDown() override {
        CardsTest::TearDown();
        // The registry is reached through static calls and would keep the entry beyond this test.
        // Only the last test registers the scene, but the removal runs after each one.
        SceneFeatureRegistry::Unregister(SceneType::Character);
    }
    BusinessCardViewController* OpenOwnCard() { return Open<BusinessCardViewController>(InfoOf(Master)); }
    static BusinessCardViewController* Card() { return Top<BusinessCardViewController>(); }
    static TesselEngine::InputField* NameField() { return Card()->EditingView()->SetNameInputField.Get(); }
    static bool SaveEnabled() { return Card()->EditingView()->SaveBtn->enabled(); }
    static TesselEngine::Color SaveColor() { return Card()->EditingView()->SaveImage->color(); }
    // The card's first answer from the host is in: the free edits are known.
    bool JoinedWithCard() { return Joined() && WaitForRequests("queryMaskedBallUserCard", 1) && Flush(); }
};

TEST_F(BusinessCardTest, ATappedMemberOpensTheOwnCardOnlyForTheSignedInUser) {
    ASSERT_TRUE(Joined());
    auto& root = Stack().Peek();
    QuenFramework::Scenes::MaskedBall::MemberCards::OpenMemberCard(root, InfoOf(Master));
    engine->Step(0);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Top<MaskedBallUserDataViewController>(), nullptr);
    Card()->Close();
    engine->Step(0);

    QuenFramework::Scenes::MaskedBall::MemberCards::OpenMemberCard(Stack().Peek(), InfoOf(Rose));
    engine->Step(0);
    EXPECT_EQ(Card(), nullptr);
    ASSERT_NE(Top<MaskedBallUserDataViewController>(), nullptr);
    // The id is checked as well as the screen type, so a card opened for the wrong member would
    // fail.
    EXPECT_EQ(Top<MaskedBallUserDataViewController>()->UserData()->MaskedID, Rose);
}

TEST_F(BusinessCardTest, TheCardShowsTheOwnNameAndTheEditingPageTheFreeEdits) {
    ASSERT_TRUE(JoinedWithCard());
    ASSERT_NE(OpenOwnCard(), nullptr);
    const auto name = InfoOf(Master)->GetName();
    EXPECT_EQ(Card()->CardView()->UserNameText->text(), name);
    // Blue is expected at 168/255, about 0.659. The tolerance of 0.001 is smaller than one colour
    // step of 1/255, about 0.004, so a neighbouring shade fails.
    EXPECT_NEAR(Card()->CardView()->UserNameText->color().b, 168 / 255.0f, 1e-3);  // the signed-in user is a man
    EXPECT_TRUE(Card()->CardView()->Visibility());
    EXPECT_FALSE(Card()->EditingView()->Visibility());
    EXPECT_EQ(Card()->EditingView()->TitleText->text(), LocalizedString::Get("masked_ball_editingmaterials"));
    // Label and count are joined with nothing between them, so a count of 1 puts the digit 1
    // straight after the label.
    EXPECT_EQ(Card()->EditingView()->HintText->text(),
              QuenFramework::Utils::Format("{0}{1}", LocalizedString::Get("masked_ball_ngumberofedits"), MaskedBallUserCardManager::Get().FreeCnt));

    TapOn("EditingMaterialsBtn");
    // The pages swap visibility within the same controller; nothing is pushed on the stack, so
    // Card() still finds it.
    EXPECT_FALSE(Card()->CardView()->Visibility());
    EXPECT_TRUE(Card()->EditingView()->Visibility());
    EXPECT_EQ(NameField()->text(), name);
    // Both pages have a CloseBtn, so each is tapped through its own view. The editing page's one
    // leads back to the card, the card's one closes the whole screen.
    TapOnWidget(Card()->EditingView()->CloseBtn.Get());
    EXPECT_TRUE(Card()->CardView()->Visibility());
    EXPECT_FALSE(Card()->EditingView()->Visibility());
    TapOnWidget(Card()->CardView()->CloseBtn.Get());
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(BusinessCardTest, TheSaveButtonNeedsANameAndAPicture) {
    ASSERT_TRUE(JoinedWithCard());
    ASSERT_NE(OpenOwnCard(), nullptr);
    TapOn("EditingMaterialsBtn");
    // In steps of 255 the red is 254, 91, 91 and the grey is 190 in each channel. Green therefore
    // tells them apart clearly: 0.357 against 0.745.
    const TesselEngine::Color red{0.99607843f, 0.35686275f, 0.35686275f, 1};
    const TesselEngine::Color grey{0.74509805f, 0.74509805f, 0.74509805f, 1};
    EXPECT_TRUE(SaveEnabled());  // the own avatar file is a picture
    EXPECT_NEAR(SaveColor().g, red.g, 1e-3);
    // Only the name changes here while the picture stays, so the name alone must switch the button
    // off and on.
    NameField()->SetText("");
    EXPECT_FALSE(SaveEnabled());
    EXPECT_NEAR(SaveColor().r, grey.r, 1e-3);
    EXPECT_NEAR(SaveColor().g, grey.g, 1e-3);
    NameField()->SetText("Lion");
    EXPECT_TRUE(SaveEnabled());
    EXPECT_NEAR(SaveColor().r, red.r, 1e-3);
}

TEST_F(BusinessCardTest, SavingSpendsAFreeEditAndWithoutOneOnlyTellsSo) {
    ASSERT_TRUE(JoinedWithCard());
    // Without a free edit the first save would be refused, and the waits below would fail for a
    // reason that has nothing to do with saving.
    ASSERT_GT(MaskedBallUserCardManager::Get().FreeCnt, 0);
    ASSERT_NE(OpenOwnCard(), nullptr);
    TapOn("EditingMaterialsBtn");
    NameField()->SetText("Masked Lion");
    // Taken before the tap, so that only toasts shown from here on can satisfy the wait.
    size_t mark = ToastMark();
    TapOn("SaveBtn");
    ASSERT_TRUE(WaitForRequests("updMaskedBallUserCard", 1));
    ASSERT_TRUE(StepUntil([&] { return ToastSince(mark, LocalizedString::Get("masked_card_save_success")); }));
    EXPECT_TRUE(Card()->CardView()->Visibility());  // back on the card
    // The success toast does not yet prove that the new name and the spent edit have arrived, so
    // both are waited for separately.
    ASSERT_TRUE(StepUntil([] { return InfoOf(Master)->GetName() == "Masked Lion" && MaskedBallUserCardManager::Get().FreeCnt == 0; }));
    // The host's card answer refreshes the open card.
    ASSERT_TRUE(StepUntil([] { return Card()->CardView()->UserNameText->text() == "Masked Lion"; }));
    EXPECT_EQ(Card()->EditingView()->HintText->text(), LocalizedString::Get("masked_ball_ngumberofedits") + "0");

    TapOn("EditingMaterialsBtn");
    NameField()->SetText("Masked Tiger");
    // A count of zero does not disable the button. The refusal comes with the tap, as a toast, and
    // the editing page stays open.
    EXPECT_TRUE(SaveEnabled());
    mark = ToastMark();
    TapOn("SaveBtn");
    EXPECT_TRUE(ToastSince(mark, LocalizedString::Get("masked_ball_free_cnt_0")));
    EXPECT_TRUE(Card()->EditingView()->Visibility());
    ASSERT_TRUE(Flush());
    // Still the one request of the first save. Flush comes before the count so that a second
    // request on its way would not be missed.
    EXPECT_EQ(Requests("updMaskedBallUserCard").size(), 1u);
}

TEST_F(BusinessCardTest, TheRandomNameGoesOnFromTheCursorOfTheLastAnswer) {
    Web::ServeBallRandomNames(web, {"Velvet Fox", "Silent Owl"});
    ASSERT_TRUE(JoinedWithCard());
    ASSERT_NE(OpenOwnCard(), nullptr);
    TapOn("EditingMaterialsBtn");
    // Zero is the cursor before any name was fetched. After the first name it is the cursor of 1,
    // after the second that of 2.
    EXPECT_EQ(Card()->LastID(), 0);
    TapOn("ChangeNameButton");
    ASSERT_TRUE(StepUntil([] { return NameField()->text() == "Velvet Fox"; }));
    EXPECT_EQ(Card()->LastID(), Web::BallRandomNameCursor(1));
    TapOn("ChangeNameButton");
    ASSERT_TRUE(StepUntil([] { return NameField()->text() == "Silent Owl"; }));
    EXPECT_EQ(Card()->LastID(), Web::BallRandomNameCursor(2));

    // The service has no name left: nothing changes.
    const auto before = web.Requests().size();
    TapOn("ChangeNameButton");
    ASSERT_TRUE(StepUntil([&] { return web.Requests().size() > before; }));
    // The wait above ends when the request has reached the server, which is before its answer is
    // handled. These steps give the answer time to do its work, so that an unwanted change would
    // show.
    for (int i = 0; i < 5; ++i) engine->Step(0);
    EXPECT_EQ(NameField()->text(), "Silent Owl");
    EXPECT_EQ(Card()->LastID(), Web::BallRandomNameCursor(2));
}

TEST_F(BusinessCardTest, ARandomNameThatArrivesAfterTheCardClosedIsDropped) {
    Web::ServeBallRandomNames(web, {"Velvet Fox"});
    ASSERT_TRUE(JoinedWithCard());
    ASSERT_NE(OpenOwnCard(), nullptr);
    TapOn("EditingMaterialsBtn");
    // Held before the tap, so the answer cannot arrive while the card is still open.
    web.HoldRoute(Web::BallRandomNamePath);
    const auto before = web.Requests().size();
    TapOn("ChangeNameButton");
    // The card may close only once the request is out; otherwise there would be no late answer to
    // test.
    ASSERT_TRUE(StepUntil([&] { return web.Requests().size() > before; }));
    Card()->Close();
    engine->Step(0);
    web.Release(Web::BallRandomNamePath);
    ASSERT_TRUE(Flush());
    // The released answer is handled in these steps, when its card is already gone. The test
    // passes if that neither crashes nor brings a card back.
    for (int i = 0; i < 5; ++i) engine->Step(0);
    EXPECT_EQ(Card(), nullptr);
}

TEST_F(BusinessCardTest, APickedPhotoShowsOnTheEditingPageAndEnablesSaving) {
    ASSERT_TRUE(JoinedWithCard());
    ASSERT_NE(OpenOwnCard(), nullptr);
    TapOn("EditingMaterialsBtn");
    TapOn("SelectImageBtn");
    // The photo is sent by hand below, so the test first waits until the app has really asked the
    // host for the picker.
    ASSERT_TRUE(StepUntil([&] {
        const auto frames = host.Frames();
        return std::any_of(frames.begin(), frames.end(), [](const auto& f) { return f.IsBridgeData(Host::BridgeType::ToNativeOp) && f.Name() == "OpenPhotoPicker"; });
    }));
    host.SendFromNativeOp("onSelectedImageFromPhotoPicker", 0, Json{{"file_path", "/photos/lion.jpg"}});
    ASSERT_TRUE(StepUntil([] { return Card()->EditingView()->AvatarImage->Uri() == "file:///photos/lion.jpg"; }));
    EXPECT_TRUE(SaveEnabled());
}

TEST_F(BusinessCardTest, TheEditButtonLeavesTheRoomForTheCharacterSceneFromTheSettings) {
    ASSERT_TRUE(JoinedWithCard());
    ::Modules::Character::CharacterScene::Register();
    ASSERT_NE(OpenOwnCard(), nullptr);
    TapOn("PortraitEditorBtn");
    // The card closes before the question appears, so the alert is not stacked over it.
    EXPECT_EQ(Card(), nullptr);
    ASSERT_TRUE(AlertAsks("masked_ball_exit_tips"));
    ASSERT_TRUE(Flush());
    EXPECT_TRUE(Requests("exitMaskedBall").empty());  // nothing before the confirmation

    TapOn("ConfirmButton");
    ASSERT_TRUE(WaitForRequests("exitMaskedBall", 1));
    // The server's list is copied on each try, and the any_of runs over that copy, so begin and
    // end belong to the same list.
    ASSERT_TRUE(StepUntil([&] {
        const auto requests = web.Requests();
        return std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r.Path == "/trace/temp" && r.Param("json").find("\"tag_id\":229") != std::string::npos; });
    }));
    using ::Modules::Character::CharacterSceneController;
    // The controller can be there before its preloader, so both are checked. The parameters are
    // read through both pointers afterwards.
    const auto ready = [] {
        auto* scene = SceneControllerManager::Get<CharacterSceneController>();
        return scene != nullptr && scene->DataPreloader() != nullptr;
    };
    // The dress-up scene's bundles are not on the device yet: the loading screen asks first.
    ASSERT_TRUE(StepUntil([&] { return ready() || QuestionShown(); }));
    // The wait ends on whichever comes first, the ready scene or the question, so the download is
    // confirmed only if it was asked for.
    if (QuestionShown()) ClickDownload();
    ASSERT_TRUE(StepUntil(ready)) << TesselEngine::SceneManager::GetActiveScene().name() << " controller "
                                   << (SceneControllerManager::Get<CharacterSceneController>() != nullptr) << " failure " << FailureShown();
    const auto& params = SceneControllerManager::Get<CharacterSceneController>()->DataPreloader()->Param;
    // The scene must learn that it was opened from the settings, although the tap came from the
    // ball room.
    EXPECT_EQ(params.Module, QuenFramework::API::FromNative::Model::Init::OpenSceneParams::FromModule::Setting);
    EXPECT_EQ(params.Type, SceneType::Character);
}

} // namespace
} // namespace QuenBallTest
