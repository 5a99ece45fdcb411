// The room's start: what the scene controller hands the managers from the preloader and what it
// asks the host for once the scene is in.
#include "tests/ball_ui/support/BallSceneFixture.h"

#include "engine/Objects/GameObject.h"
#include "engine/Rendering/Shader.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <set>

namespace QuenBallTest {
namespace {

TEST_F(BallSceneTest, TheRoomJoinsWithTheWornOutfitsAndKnowsBothGendersConfigs) {
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(WaitForRequests("joinMaskedBall", 1));
    ASSERT_TRUE(WaitForRequests("queryMaskedBallUserCard", 1));

    // The join carries what the character host says the user wears, in its order.
    Json worn = Json::array();
    const auto scenario = Host::Scenario::Load(E2E_HOST_SCENARIO);
    for (const auto& user : scenario.Character->at("users")) {
        if (user["user_id"] == Master) worn = user["current"];
    }
    ASSERT_FALSE(worn.empty());
    const Json join = Requests("joinMaskedBall").front();
    ASSERT_TRUE(join.contains("_curOutfitList")) << join.dump();
    ASSERT_EQ(join["_curOutfitList"].size(), worn.size());
    for (size_t i = 0; i < worn.size(); ++i) EXPECT_EQ(join["_curOutfitList"][i]["_outfitID"], worn[i]["_outfitID"]) << i;

    // Either gender's avatar can be dressed: every catalogue outfit of both has its config.
    std::set<int32_t> genders;
    for (const auto& outfit : catalogue.Outfits) {
        ::Modules::Character::OutfitConfig config;
        const int32_t id = outfit["outfit_id"];
        EXPECT_TRUE(::Modules::Character::CharacterConfigManager::Get<MaskedBallSceneController>().TryGetOutfitConfig(id, config)) << id;
        genders.insert(outfit["character_id"].get<int32_t>());
    }
    EXPECT_EQ(genders, (std::set<int32_t>{1, 2}));
    EXPECT_EQ(TesselEngine::Shader::GetGlobalFloat("_CharactorScene"), 0.0F);
    EXPECT_EQ(host.Ball()->Snapshot().Members.size(), 3u);  // the host seated the user beside the two members
}

TEST_F(BallSceneTest, TheRoomSceneHoldsItsControlsUnderOneRoot) {
    ASSERT_TRUE(OpenRoom());
    auto* root = TesselEngine::GameObject::Find("MaskedBallScene");
    ASSERT_NE(root, nullptr);
    for (const char* path : {"Floor", "RoomNavMesh", "CameraControl", "CameraControl/Main Camera", "ControlCanvas/Joystick"}) {
        EXPECT_NE(root->transform()->Find(path), nullptr) << path;
    }
    EXPECT_NE(TesselEngine::GameObject::Find("Joystick"), nullptr);
}

} // namespace
} // namespace QuenBallTest
