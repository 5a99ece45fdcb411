// The room's shipped avatar templates as the code expects them: both genders' skeletons with
// their components, children and bones, every animator state on the layers it is played on, the
// member effects that end by themselves, and a model and effect for every flower gift.
#include "ball/world/config/MaskedBallConfigManager.h"
#include "ball/world/player/PlayerBehavior.h"
#include "ball/world/player/PlayerClip.h"
#include "ball/world/player/PlayerComponents.h"
#include "ball/world/player/PlayerFollow.h"
#include "ball/world/player/PlayerTransformCtrl.h"
#include "engine/Animation/Animator.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Engine.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Objects/GameObject.h"
#include "engine/Objects/Transform.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Resources/TextAsset.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateReader.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace Modules::MaskedBall;

// Reads the whole file as raw bytes, with the path taken relative to the assets directory. A file
// that can't be opened raises no error and comes back as an empty string, just like an empty file,
// so callers that care have to test for empty text.
std::string Shipped(const std::string& relative) {
    std::ifstream file(std::string(QUEN_ASSETS_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every state name of the avatar's vocabulary.
const char* const States[] = {
    "mask1_none", "mask_stop_right", "mask_stop_left", "gay_hand_r", "gay_hand_l", "heterosexual_hand_r", "heterosexual_hand_l",
    "gay_hand_l_chance", "gay_hand_r_chance", "heterosexual_hand_l_chance", "heterosexual_hand_r_chance", "idle", "walk", "hi",
    "finger_guessing", "spread_his_hands", "circle", "cool", "dance", "sent_flowers", "invitation", "invitation_idle",
    "high_stool_stand", "high_stool_sit", "high_stool_sit_idle", "stool_stand", "stool_sit", "stool_sit_idle", "drink_beer",
    "drink_mojito", "drink_mojito_cheers", "drink_margarita", "drink_margarita_cheers", "drink_margarita_special", "take_up_beer",
    "take_up_mojito", "take_up_margarita", "dice_keep", "dice_look", "dice_shake", "dice_lay_down", "start_dice", "embrace_normal",
    "embrace_normal_cancel", "embrace_sweet", "embrace_sweet_cancel", "embrace_mutual", "embrace_mutual_cancel", "hold_hands_invite",
    "embrace_invite", "embrace_invite_cancel"};

// gtest builds a new fixture for each test and calls SetUp once its members exist, so the engine
// is already up when the player components are registered, and both come before a test body parses
// any template.
class ShippedSkeletonTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterPlayerComponents(TesselEngine::ComponentRegistry::Current()); }
    TesselEngine::Engine engine;
};

TEST_F(ShippedSkeletonTest, BothSkeletonsCarryTheAvatarsComponentsChildrenAndBones) {
    for (const char* gender : {"Male", "Female"}) {
        SCOPED_TRACE(gender);
        // For "Male" the path becomes
        // Bundles/Character/Avatar/MaskedBall/Male/Prefab/Skeleton.prefab; the gender is a folder
        // name and has to match its spelling.
        const auto skeleton =
            TesselEngine::TemplateReader::Parse(Shipped(std::string("Bundles/Character/Avatar/MaskedBall/") + gender + "/Prefab/Skeleton.prefab"));
        // Fatal because everything below dereferences the skeleton. It leaves the test body, so a
        // failure on the male skeleton means the female one is not checked in that run.
        ASSERT_NE(skeleton, nullptr);
        EXPECT_NE(skeleton->GetComponent<PlayerBehavior>(), nullptr);
        EXPECT_NE(skeleton->GetComponent<PlayerTransformCtrl>(), nullptr);
        EXPECT_NE(skeleton->GetComponent<PlayerFollow>(), nullptr);
        EXPECT_NE(skeleton->GetComponent<TesselEngine::NavMeshAgent>(), nullptr);
        EXPECT_NE(skeleton->GetComponent<TesselEngine::CharacterController>(), nullptr);
        auto* root = skeleton->transform();
        // Paths start at the skeleton's root, with a slash between levels; the spaces belong to
        // the bone names. The two long ones lead to the left hand and the head-top bone, so
        // renaming or moving a bone on the way breaks them too.
        for (const char* child : {"CameraTargetFollow", "HeadIcon", "SelectedEffect", "GiftCharm", "ElopeEffect",
                                  "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand",
                                  "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Bip001 HeadNub"}) {
            EXPECT_NE(root->Find(child), nullptr) << child;
        }
        EXPECT_FALSE(root->Find("CameraTargetFollow")->gameObject()->activeSelf());  // only the own avatar's is switched on

        auto* animator = skeleton->GetComponent<TesselEngine::Animator>();
        ASSERT_NE(animator, nullptr);
        // Pins the number of layers before the loop below asks for states by layer index.
        ASSERT_EQ(animator->layerCount(), 4);
        // Each state is looked up twice, with the flag of GetLayerIndex off and then on for a
        // seated avatar, since the layer is chosen from both the hash and that flag. A state has
        // to exist on whichever layer each call names.
        for (const char* state : States) {
            // The same hash picks the layer and finds the state there, so the readable name
            // survives only in the failure message.
            const int hash = PlayerClip::Hash(state);
            EXPECT_TRUE(animator->HasState(PlayerClip::GetLayerIndex(hash, false), hash)) << state;
            EXPECT_TRUE(animator->HasState(PlayerClip::GetLayerIndex(hash, true), hash)) << state << " seated";
        }
    }
}

TEST_F(ShippedSkeletonTest, EveryFlowerGiftHasItsModelAndEffectAndTheMemberEffectsEndThemselves) {
    MaskedBallConfigManager config;
    // The loader ignores the path it is asked for and hands over the shipped configs.xml for every
    // request.
    config.LoadConfig(
        [](const std::string&) { return std::make_shared<const TesselEngine::TextAsset>("configs", Shipped("Bundles/MaskedBall/Config/configs.xml")); });
    // With no flowers the loop below would run zero times and the test would pass without checking
    // a gift.
    ASSERT_FALSE(config.GetFlowers().empty());
    const std::string effects = "Bundles/MaskedBall/Config/Effect/Prefab/";
    for (const auto& flower : config.GetFlowers()) {
        SCOPED_TRACE(flower.ID);
        // A gift's model and its effect are both looked up by name in the same effects folder.
        for (const auto& name : {flower.Models, flower.Effect}) {
            const std::string text = Shipped(effects + name + ".prefab");
            // Tells a missing or empty prefab apart from one that fails to parse. Being fatal, it
            // also skips the remaining flowers and the member effects.
            ASSERT_FALSE(text.empty()) << name;
            EXPECT_NE(TesselEngine::TemplateReader::Parse(text), nullptr) << name;
        }
    }
    // The names are file names without their extension, so their spelling has to follow the files
    // on disk.
    for (const char* name : {"MemberAppear", "MemerElopeLeave"}) {
        SCOPED_TRACE(name);
        const auto effect = TesselEngine::TemplateReader::Parse(Shipped(effects + name + ".prefab"));
        auto* particles = effect->GetComponent<TesselEngine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        // Both settings are needed for an effect to remove itself: a looping system doesn't finish
        // on its own, and one that finishes without the Destroy action would leave its object
        // behind.
        EXPECT_FALSE(particles->loop());
        EXPECT_EQ(particles->stopAction(), TesselEngine::ParticleSystemStopAction::Destroy);
    }
}

} // namespace
