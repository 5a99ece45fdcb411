// The sign above the dice table: it turns to the camera, spins while the dice game runs and
// stops when it does not, without restarting its spin each frame, and a tap on its target
// tells the user whether a game runs.
#include "ball/world/props/LookAtScene.h"

#include "ball/world/props/DiceGameStateSource.h"
#include "comm/API/Handlers/FeatureRegistry.h"
#include "engine/Animation/Animator.h"
#include "engine/Kits/Toast/Toast.h"
#include "framework/Localization/LocalizedString.h"
#include "tests/ball_world/support/PropsRoomFixture.h"

#include <gtest/gtest.h>

namespace PropsTest {
namespace {

using Modules::MaskedBall::IDiceGameStateSource;
using Modules::MaskedBall::LookAtScene;
using QuenFramework::API::Handlers::FeatureRegistry;
using TesselEngine::Vector3;

// Builds one sign from a JSON template in the props room, feeds it a settable game state through
// FeatureRegistry, and checks its facing, its spin and its toasts after stepped frames. SetUp
// registers the state before it instantiates the sign, and TearDown unregisters it before the base
// fixture closes down. Tests write dice.value, step the engine, then read the sign's animator or
// the list of shown toasts. The helpers find the children by the names DiceSpin and OnDiceSpin, so
// the template and the helpers have to change together.
constexpr const char* SignTemplate = R"({"name": "DiceSign", "components": [{"type": "Transform", "localPosition": [0, 1.3, 4]},
    {"type": "LookAtScene"}],
  "children": [
    {"name": "DiceSpin", "components": [{"type": "Animator", "controller": {"name": "sign", "layers": [
      {"name": "Base Layer", "default": "None", "states": [
        {"name": "None", "clip": {"name": "None", "length": 1, "loop": true}},
        {"name": "DiceSpin", "clip": {"name": "DiceSpin", "length": 1, "loop": true}}]}]}}]},
    {"name": "OnDiceSpin", "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]})";

// The dice game's state as the game's manager reports it.
class DiceGameState final : public IDiceGameStateSource {
public:
    // Reads the field afresh on each call, so a test changes the game's state by assigning value
    // and stepping a frame.
    [[nodiscard]] int32_t DiceGameStateValue() const override { return value; }
    int32_t value = Default;
};

class LookAtSceneTest : public PropsRoomFixture {
protected:
    void SetUp() override {
        PropsRoomFixture::SetUp();
        // The registry is handed a pointer to a fixture member, which is why TearDown has to
        // unregister it before the fixture is destroyed.
        FeatureRegistry<IDiceGameStateSource>::Register(&dice);
        sign = TesselEngine::TemplateReader::Instantiate(SignTemplate)->GetComponent<LookAtScene>();
        engine->Step(0.02);
    }
    void TearDown() override {
        FeatureRegistry<IDiceGameStateSource>::Unregister(&dice);
        PropsRoomFixture::TearDown();
    }
    [[nodiscard]] TesselEngine::Animator& Spin() const {
        return *sign->transform()->Find("DiceSpin")->gameObject()->GetComponent<TesselEngine::Animator>();
    }
    // Layer 0 is the template's single Base Layer, whose default state is None.
    [[nodiscard]] bool Plays(const char* state) const { return Spin().GetCurrentAnimatorStateInfo(0).IsName(state); }
    void TapTarget() {
        const Vector3 at = sign->transform()->Find("OnDiceSpin")->position();
        // Projecting the target's world position through the main camera puts the tap on the
        // target without fixed pixel numbers, so the template's position can change freely.
        const Vector3 screen = TesselEngine::Camera::main()->WorldToScreenPoint(at);
        TesselEngine::InputScript::Tap({screen.x, screen.y});
        engine->Step(0.02);
        engine->Step(0.02);
    }

    DiceGameState dice;
    LookAtScene* sign = nullptr;
};

TEST_F(LookAtSceneTest, FacesTheCamera) {
    engine->Step(0.02);
    const Vector3 towards = TesselEngine::Camera::main()->transform()->position() - sign->transform()->position();
    const Vector3 forward = sign->transform()->forward();
    // Dividing by the magnitude makes both vectors unit length, so the dot product is the cosine
    // of the angle between them. A tolerance of 1e-4 allows an error of about 0.8 degrees.
    EXPECT_NEAR(Vector3::Dot(forward, towards * (1 / towards.magnitude())), 1, 1e-4);
}

TEST_F(LookAtSceneTest, SpinsOnlyWhileTheDiceGameRuns) {
    EXPECT_EQ(sign->CurrentAnimType(), LookAtScene::AnimType::None);
    dice.value = IDiceGameStateSource::Join;
    engine->Step(0.02);
    EXPECT_TRUE(Plays("None"));

    dice.value = IDiceGameStateSource::Start;
    engine->Step(0.02);
    engine->Step(0.02);
    EXPECT_TRUE(Plays("DiceSpin"));
    EXPECT_EQ(sign->CurrentAnimType(), LookAtScene::AnimType::DiceSpin);

    // Started once: the sign does not play it again on the frames that follow.
    Spin().Play("None");
    // The game is still in Start while the animator was put into None by hand. A sign that called
    // Play on each frame would be back in DiceSpin after these steps.
    engine->Step(0.02);
    engine->Step(0.02);
    EXPECT_TRUE(Plays("None"));

    // Puts the animator back into DiceSpin, because the check above left it in None and the last
    // expectation would otherwise hold without the sign doing anything.
    Spin().Play("DiceSpin");
    dice.value = IDiceGameStateSource::Finish;
    engine->Step(0.02);
    engine->Step(0.02);
    EXPECT_TRUE(Plays("None"));
    EXPECT_EQ(sign->CurrentAnimType(), LookAtScene::AnimType::None);
}

TEST_F(LookAtSceneTest, ATapOnTheTargetSaysWhetherAGameRuns) {
    struct Case { const char* name; int32_t state; const char* toast; };
    const Case cases[] = {{"no game", IDiceGameStateSource::Default, "masked_ball_dice_game_no_start_toast"},
                          {"players join", IDiceGameStateSource::Join, "masked_ball_dice_game_no_start_toast"},
                          {"game runs", IDiceGameStateSource::Start, "masked_ball_dice_game_start_toast"}};
    auto& toasts = TesselEngine::Kits::Toast::Current();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dice.value = c.state;
        // Toasts add up over the cases, so each case counts from its own starting size and expects
        // exactly one more.
        const size_t before = toasts.Shown().size();
        TapTarget();
        ASSERT_EQ(toasts.Shown().size(), before + 1);
        EXPECT_EQ(toasts.Shown().back(), QuenFramework::LocalizedString::Get(c.toast));
    }
}

TEST_F(LookAtSceneTest, TapsElsewhereShowNothing) {
    auto& toasts = TesselEngine::Kits::Toast::Current();
    const size_t before = toasts.Shown().size();
    TesselEngine::InputScript::Tap({5, 5});
    // Two steps, as in TapTarget, give this tap the same time to raise a toast as one that hits.
    engine->Step(0.02);
    engine->Step(0.02);
    EXPECT_EQ(toasts.Shown().size(), before);
}

} // namespace
} // namespace PropsTest
