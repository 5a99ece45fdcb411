// The shipped dice box as the dice game drives it: its camera into its own texture, the saucer's
// dice turned to the faces asked for (a short list leaves the rest), its animations never
// restarted by a repeat, and the clip events that vibrate the phone and play the dice sound.
#include "ball/world/dice/DiceBoxGameObject.h"

#include "ball/world/dice/Dice.h"
#include "ball/world/props/AudioSourcesManager.h"
#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Platform/Handheld.h"
#include "engine/Rendering/RenderTexture.h"
#include "tests/ball_world/dice/support/DiceRoomFixture.h"
#include "TestPaths.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace RoomTest {
namespace {

using Modules::MaskedBall::DiceBoxGameObject;
using AnimType = DiceBoxGameObject::DiceBoxAnimType;
using Type = DiceModel::DiceGameActionType;

std::string Shipped(const std::string& relative) {
    std::ifstream file(std::string(QUEN_ASSETS_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What a face looks like whatever the die's random turn about the vertical: the heights of its
// three axes.
Vector3 Face(Quaternion rotation) { return {(rotation * Vector3::up()).y, (rotation * Vector3::right()).y, (rotation * Vector3::forward()).y}; }
Vector3 FaceOf(Vector3 euler) { return Face(Quaternion::Euler(euler)); }

void ExpectFace(const Modules::MaskedBall::Dice& dice, Vector3 euler) {
    const Vector3 seen = Face(dice.transform()->localRotation());
    const Vector3 want = FaceOf(euler);
    EXPECT_NEAR(seen.x, want.x, 1e-4f);
    EXPECT_NEAR(seen.y, want.y, 1e-4f);
    EXPECT_NEAR(seen.z, want.z, 1e-4f);
}

class DiceBoxTest : public DiceRoomFixture {
protected:
    void SetUp() override {
        DiceRoomFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        _template = TesselEngine::TemplateReader::Parse(Shipped("Bundles/MaskedBall/Config/DiceGame/Prefab/DiceBox.prefab"));
        box = std::make_unique<DiceBoxGameObject>(*_template);
    }
    void TearDown() override {
        box.reset();
        DiceRoomFixture::TearDown();
    }
    [[nodiscard]] TesselEngine::Animator* Animator() const {
        return box->GameObject()->transform()->Find("DiceBox")->gameObject()->GetComponent<TesselEngine::Animator>();
    }

    std::unique_ptr<DiceBoxGameObject> box;

private:
    std::unique_ptr<GameObject> _template;
};

TEST_F(DiceBoxTest, TheBoxFilmsIntoItsOwnTextureWithEveryDieOnOne) {
    auto* camera = box->MyCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->enabled());  // the interface switches it on while it shows the box
    ASSERT_NE(camera->targetTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture()->width(), 1024);
    EXPECT_EQ(camera->targetTexture()->height(), 1024);
    EXPECT_EQ(camera->targetTexture()->depth(), 16);
    const auto dices = box->Dices();
    ASSERT_EQ(dices.size(), 5u);
    for (const auto* dice : dices) ExpectFace(*dice, {0, 0, 0});
    for (auto type : {AnimType::None, AnimType::StartDiceBox, AnimType::ShakeDiceBox, AnimType::LookDice, AnimType::StopDiceBox}) {
        EXPECT_TRUE(Animator()->HasState(0, TesselEngine::Animator::StringToHash(DiceBoxGameObject::StateName(type))))
            << DiceBoxGameObject::StateName(type);
    }
}

TEST_F(DiceBoxTest, DiceShowTheListedFacesAndAShortListLeavesTheRest) {
    const auto dices = box->Dices();
    ASSERT_EQ(dices.size(), 5u);
    box->SetDiceDot(6);
    for (const auto* dice : dices) ExpectFace(*dice, {180, 0, 0});
    box->SetDiceDot(-1, {3, 5});
    ExpectFace(*dices[0], {0, 0, 90});
    ExpectFace(*dices[1], {90, 0, 0});
    for (size_t i = 2; i < dices.size(); ++i) ExpectFace(*dices[i], {180, 0, 0});
    // A face the table lacks leaves its die as it was.
    box->SetDiceDot(-1, {9, 2, 4, 1, 2});
    ExpectFace(*dices[0], {0, 0, 90});
    ExpectFace(*dices[1], {-90, 0, 0});
    ExpectFace(*dices[2], {0, 0, -90});
    box->Reset();
    EXPECT_EQ(box->AnimType(), AnimType::None);
    for (const auto* dice : dices) ExpectFace(*dice, {0, 0, 0});
}

TEST_F(DiceBoxTest, AnAnimationAlreadyPlayingIsNotRestarted) {
    box->DiceBoxAnimCtrl(AnimType::StopDiceBox);
    engine->Step(0.2);
    const auto playing = Animator()->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(playing.shortNameHash, TesselEngine::Animator::StringToHash("StopDiceBox"));
    EXPECT_GT(playing.normalizedTime, 0);
    box->DiceBoxAnimCtrl(AnimType::StopDiceBox);
    engine->Step(0);
    EXPECT_FLOAT_EQ(Animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, playing.normalizedTime);
    box->DiceBoxAnimCtrl(AnimType::LookDice);
    engine->Step(0);
    EXPECT_EQ(Animator()->GetCurrentAnimatorStateInfo(0).shortNameHash, TesselEngine::Animator::StringToHash("LookDice"));
}

TEST_F(DiceBoxTest, TheShakeVibratesOnlyWhileTheOwnUserPlaysAndPlaysTheDiceSound) {
    Join(OwnID, 1);
    auto* source = Modules::MaskedBall::AudioSourcesManager::Get().AudioSourceDice();
    ASSERT_NE(source, nullptr);

    Act(Type::Sit, OwnID, 1);  // at the table, not playing
    const auto before = TesselEngine::Handheld::VibrationCount();
    box->DiceBoxAnimCtrl(AnimType::ShakeDiceBox);
    for (int i = 0; i < 10; ++i) engine->Step(0.1);
    EXPECT_EQ(TesselEngine::Handheld::VibrationCount(), before);
    EXPECT_TRUE(source->isPlaying());

    Act(Type::ReadyGame, OwnID, 0, 1);
    Act(Type::StartGame, OwnID);
    ASSERT_TRUE(DiceGameManager::Get().IsInGame(0));
    for (int i = 0; i < 10; ++i) engine->Step(0.1);
    EXPECT_EQ(TesselEngine::Handheld::VibrationCount(), before + 2);  // once per half-second loop

    box->DiceBoxAnimCtrl(AnimType::StopDiceBox);
    engine->Step(0.1);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace RoomTest
