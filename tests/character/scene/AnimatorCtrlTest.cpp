// The dress-up avatar's animator control over the real scene: which state each request plays
// with and without an animator row, on the face tab, for shoes, the idle variations' timing,
// and the one-physics-step switch-off of the cloth at each change.
#include "engine/Kits/Cloth/ClothSimulation.h"
#include "tests/character/support/CharacterSceneFixture.h"

namespace QuenCharacterTest {
namespace {

// Sets the selection of one type-1 part directly, with no dressing to wait for. Part 0 is the
// suit, 1 the tops and 4 the shoes; an id of 0 means nothing is selected there.
void Select(int32_t part, int32_t id) { CharacterManager::Get().ChangeWearOutfitSelectedData(1, part, id, false); }

TEST_F(CharacterSceneTest, StateNamesFollowTheAnimatorRowsAndTheFaceTab) {
    ASSERT_TRUE(OpenCharacter());
    struct Case {
        const char* name;
        int32_t tops, suit, shoes;
        int tab;
        AnimType request;
        std::vector<std::string> states;  // any of these
    };
    // The outfits are picked for their animator rows: 1101 and 1091 have rows with appear
    // variations, 1102 has none of those variations, and 1092 has no row. Tab 0 is the face tab
    // and tab 1 lies off it.
    const Case cases[] = {
        {"row: appear variation", 1101, 0, 1131, 1, AnimType::Appear, {"appear_1", "appear_2", "appear_3"}},
        {"row: show idles", 1101, 0, 1131, 1, AnimType::Show, {"keep"}},
        {"row: face pose off the face tab", 1101, 0, 1131, 1, AnimType::Face, {"male_face"}},
        {"row: keep", 1101, 0, 1131, 1, AnimType::Keep, {"keep"}},
        {"suit row wins over tops", 1101, 1091, 1131, 1, AnimType::Appear, {"dress_1", "dress_2"}},
        {"no row: appear idles", 0, 1092, 1131, 1, AnimType::Appear, {"keep"}},
        {"no row: face", 0, 1092, 1131, 1, AnimType::Face, {"male_MOD"}},
        {"no appear variations: keep", 1102, 0, 1131, 1, AnimType::Appear, {"keep"}},
        {"face tab with a row", 1101, 0, 1131, 0, AnimType::Appear, {"male_face"}},
        {"face tab without a row", 0, 1092, 1131, 0, AnimType::Keep, {"male_MOD"}},
        {"face tab: show still idles", 1101, 0, 1131, 0, AnimType::Show, {"keep"}},
        {"shoes with a row", 1101, 0, 1132, 1, AnimType::LookShoes, {"look_boots"}},
        {"no shoes: nothing", 1101, 0, 0, 1, AnimType::LookShoes, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three parts are set in each case, zeros included, so no selection is carried over
        // from the case before.
        Select(1, c.tops);
        Select(0, c.suit);
        Select(4, c.shoes);
        Outfits().CurTypeIndex = c.tab;
        const std::string state = Animator().CutAnimName(c.request);
        // Membership is tested, not equality, because an appear request may give any state of its
        // family: for 1101 that is appear_1, appear_2 or appear_3.
        EXPECT_NE(std::find(c.states.begin(), c.states.end(), state), c.states.end()) << state;
    }
    // Clears the tops so that suit 1092, which has no row, decides alone. The count is read after
    // a CutAnimName call, whose returned name does not matter here.
    Select(1, 0);
    Select(0, 1092);
    Outfits().CurTypeIndex = 1;
    (void)Animator().CutAnimName(AnimType::Appear);
    EXPECT_EQ(CharacterAnimatorCtrl::CutKeepAnimationCount(), 2) << "without a row two idle variations";
    EXPECT_EQ(Animator().CutKeepAnimationName(), "keep");
    Select(0, 1091);
    (void)Animator().CutAnimName(AnimType::Show);
    // Suit 1091 has a row, so the count goes from 2 to 3 and the idle state becomes the suit's
    // own.
    EXPECT_EQ(CharacterAnimatorCtrl::CutKeepAnimationCount(), 3);
    EXPECT_EQ(Animator().CutKeepAnimationName(), "dress_keep");
}

TEST_F(CharacterSceneTest, AppearPlaysItsFamilyOnceThenReturnsToIdle) {
    ASSERT_TRUE(OpenCharacter());
    Outfits().CurTypeIndex = 1;
    Select(1, 1101);
    Animator().PlayAnim(AnimType::Appear, 0.02f);
    const std::string first = Animator().CutAnimationName().value_or("");
    // rfind with position 0 can match at the very start only, so this is a prefix test. It is an
    // ASSERT because the rest of the test compares with this name.
    ASSERT_EQ(first.rfind("appear_", 0), 0u) << first;
    Animator().PlayAnim(AnimType::Appear, 0.02f);
    EXPECT_EQ(Animator().CutAnimationName().value_or(""), first) << "another appear variation does not start over the current one";
    // Long enough for the appear clip to run out, so the state read next is the one that follows
    // it.
    engine->RunFor(1.5);
    EXPECT_EQ(Animator().CutAnimationName().value_or(""), "keep") << "the appear clip's end returns to idle";
}

TEST_F(CharacterSceneTest, EveryChangeSwitchesTheClothOffForOnePhysicsStep) {
    ASSERT_TRUE(OpenCharacter());
    auto* skeleton = Avatar().Skeleton();
    // The true asks for components on inactive children as well, so parts of the skeleton that are
    // switched off are checked too.
    const auto cloth = skeleton->GetComponentsInChildren<TesselEngine::Kits::Cloth::BoneCloth>(true);
    const auto colliders = skeleton->GetComponentsInChildren<TesselEngine::Kits::Cloth::ClothCollider>(true);
    ASSERT_FALSE(cloth.empty());
    ASSERT_FALSE(colliders.empty());
    // True when every cloth and every collider has the given state. allEnabled(false) thus means
    // all are off, which is stricter than the opposite of allEnabled(true): with one of two
    // switched off, both calls return false.
    const auto allEnabled = [&](bool enabled) {
        for (auto* c : cloth) {
            if (c->enabled() != enabled) return false;
        }
        for (auto* c : colliders) {
            if (c->enabled() != enabled) return false;
        }
        return true;
    };
    // The first screen's own change may have the cloth off for its physics step: let it pass.
    ASSERT_TRUE(QuenTest::AdvanceUntil(*engine, [&] { return allEnabled(true); }, 0.02));
    Outfits().CurTypeIndex = 1;
    Select(1, 1101);
    Animator().PlayAnim(AnimType::Appear, 0.02f);
    EXPECT_TRUE(allEnabled(false)) << "off at the change";
    // One step of 0.02 s lets one physics step pass, which is when the switch-off has to end.
    engine->Step(0.02);
    EXPECT_TRUE(allEnabled(true)) << "on again after the next physics step";

    Animator().PlayAnim(AnimType::Face, 0.02f);
    // The cloth is off again and no engine step follows, so the switching on checked below can
    // only come from the routines being stopped.
    EXPECT_TRUE(allEnabled(false));
    (void)Animator().CutAnimName(AnimType::Show);  // stops the routines before the step came
    EXPECT_TRUE(allEnabled(true)) << "a switch-off cut short does not leave the cloth off";
}

TEST_F(CharacterSceneTest, IdleVariationsComeNowAndThenWithThreeIdleSecondsBetween) {
    ASSERT_TRUE(OpenCharacter());
    Outfits().CurTypeIndex = 1;
    Select(1, 1101);
    // A selected suit would win over the tops, so it is cleared to let the row of 1101 decide the
    // idle states.
    Select(0, 0);
    Animator().PlayAnim(AnimType::Keep, 0);
    std::vector<std::pair<double, std::string>> changes;  // seconds since the request, state
    std::string last = Animator().CutAnimationName().value_or("");
    // The state is sampled every 0.05 s, so a change is recorded at the first sample after it
    // happens. Two minutes of engine time leave room for several random draws.
    constexpr double Tick = 0.05;
    for (double t = Tick; t < 120; t += Tick) {
        engine->Step(Tick);
        const std::string now = Animator().CutAnimationName().value_or("");
        // Records changes only, so each entry's time is the moment its state began and the next
        // entry's time is when it ended.
        if (now != last) changes.push_back({t, now});
        last = now;
    }
    ASSERT_GE(changes.size(), 4u) << "variations come and go";
    // The small allowance is for rounding, as t is a sum of many 0.05 steps and may land just
    // under 2.
    EXPECT_GE(changes.front().first, 2.0 - 1e-6) << "the first draw comes two seconds after the request";
    for (size_t i = 0; i < changes.size(); ++i) {
        const auto& [at, state] = changes[i];
        SCOPED_TRACE(state);
        const bool variation = state == "keep_1" || state == "keep_2";
        EXPECT_TRUE(variation || state == "keep");
        // A variation needs an idle stretch between it and an earlier variation to be measured.
        // With keep_1 at 2, keep at 4 and keep_2 at 7, entry 2 is compared with the start of keep:
        // 7 - 4 = 3, which just passes.
        if (variation && i >= 2) {
            EXPECT_GE(at - changes[i - 1].first, 3.0 - 1e-6) << "three idle seconds at least";
        }
    }
}

} // namespace
} // namespace QuenCharacterTest
